#pragma once

#include "reports/BoxLabel.h"
#include "reports/LabelGraphic.h"

#include <QList>

#include <optional>
#include <variant>

// The box label as elements in printer dots, in the order the printer receives them. The ZPL and the
// preview are both made from it, so the preview shows what prints.
struct LabelBox {
    int x, y, width, height, thickness; // a box of width or height 0 is a rule
};
struct LabelText {
    int x, baseline, height, width; // font 0's cell, in dots
    QString value;
    std::optional<LabelGraphic> graphic; // set when the printer's font cannot print the value
};
struct LabelBarcode {
    int x, baseline;
    QString data; // Code 128, module width 4, 92 dots high
};
using LabelElement = std::variant<LabelBox, LabelText, LabelBarcode>;

inline constexpr int kBarcodeModuleDots = 4;
inline constexpr int kBarcodeHeightDots = 92;

QList<LabelElement> boxLabelLayout(const BoxLabelValues& values, BoxKind kind);
