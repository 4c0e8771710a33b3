#pragma once

#include "reports/BoxLabel.h"

#include <QRectF>

class QPainter;

// The label's size in printer dots (the format's print width and label length).
inline constexpr int kLabelWidthDots = 799;
inline constexpr int kLabelLengthDots = 759;

// Draws the box label as the printer makes it from the same values: the frame, rules, captions,
// texts and the Code 128 bar code, scaled from the printer's dots into `target` (aspect kept).
void drawBoxLabel(QPainter& painter, const QRectF& target, const BoxLabelValues& values, BoxKind kind);
