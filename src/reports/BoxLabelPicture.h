#pragma once

#include "reports/BoxLabel.h"
#include "reports/BoxLabelLayout.h"

#include <QRectF>

class QPainter;

// The label's size in printer dots (the format's print width and label length).
inline constexpr int kLabelWidthDots = 799;
inline constexpr int kLabelLengthDots = 759;

// Draws the box label from the layout the printer's ZPL is made from: the frame, rules, captions,
// the Code 128 bar code, the printer-font texts as that font looks and the texts sent as pictures
// with the very dots sent; scaled from the printer's dots into `target` (aspect kept).
void drawBoxLabel(QPainter& painter, const QRectF& target, const BoxLabelValues& values, BoxKind kind);
// The same from a layout made once (its pictures are drawn with the font when it is made).
void drawBoxLabel(QPainter& painter, const QRectF& target, const QList<LabelElement>& layout);
