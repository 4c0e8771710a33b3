#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

// A graphic field read back from ZPL the way a printer reads it: "^FOx,y^GFA,total,total,perRow,data"
// with the data in plain hexadecimal or in the ZPL ASCII compression.
struct ReadGraphic {
    QPoint origin;
    QImage dots; // Format_Grayscale8: 0 for a black dot, 255 for white
};

// Every graphic field in `zpl`, in order; a field whose data does not fill its rows exactly is
// left out (the test then fails on the count).
QList<ReadGraphic> readGraphicFields(const QString& zpl);
