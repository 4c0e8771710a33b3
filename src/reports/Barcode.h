#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

enum class BarcodeKind { Code39, Code128 };

// The bars of a one-row bar code as zint encodes it, in modules: x and width count modules from the
// first bar; `modules` is the symbol's whole width. Empty when zint refuses the data.
struct BarcodeBars {
    QList<QRectF> bars; // y 0, height 1: the caller stretches them to its height
    double modules = 0;
};
BarcodeBars encodeBarcode(BarcodeKind kind, const QString& data);

// Draws the bars filling `box` (no human-readable line) in the painter's pen colour.
void drawBars(QPainter& painter, const QRectF& box, const BarcodeBars& code);
void drawBarcode(QPainter& painter, const QRectF& box, BarcodeKind kind, const QString& data);
