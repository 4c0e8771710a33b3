#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

// A text the printer's own fonts cannot print (Hangul, any character outside printable ASCII) goes
// to the printer as a picture: drawn here with the terminal's Korean font, one bit a dot.
struct LabelGraphic {
    QPoint origin; // top left, in printer dots
    QImage bits;   // Format_Mono, colour 1 black; what the printer prints and the preview draws
};

// True when font 0 under the USA character set prints `value` as it reads.
bool printsInPrinterFont(const QString& value);

// `value` drawn about `height` dots high with its baseline at `x`, `baseline`, narrowed as needed so
// that it ends at `right` at the latest.
LabelGraphic drawLabelText(const QString& value, int x, int baseline, int height, int right);

// The graphic field printing `graphic`: "^FO" at its origin and "^GFA" with the bits in the ZPL
// ASCII compression (repeat counts, "," for a row's trailing white, ":" for a repeated row), which
// every ZPL II printer reads; a field of Hangul is then 3 to 6 KB, a few seconds at 9600 baud.
QString zplGraphicField(const LabelGraphic& graphic);
