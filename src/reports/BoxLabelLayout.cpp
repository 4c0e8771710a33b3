/*
 * Places the frame, rules, captions and values of the box label at fixed dot positions. Both box
 * kinds share these positions except for the bar code's start, and long names move left to gain
 * room. Each text passes through text(), which decides whether it goes out as characters or as a
 * picture.
 */
#include "reports/BoxLabelLayout.h"

namespace {

// Where texts must end: inside the frame's right side (x 22, 765 wide, 8 thick) with a margin.
constexpr int kTextRight = 22 + 765 - 8 - 6;

LabelText text(int x, int baseline, int height, int width, const QString& value)
{
    LabelText field{x, baseline, height, width, value, std::nullopt};
    // Only pictures are narrowed to end at kTextRight, 773: one starting at x 385 gets at most 388
    // dots.
    if (!printsInPrinterFont(value))
        field.graphic = drawLabelText(value, x, baseline, height, kTextRight);
    return field;
}

} // namespace

QList<LabelElement> boxLabelLayout(const BoxLabelValues& values, BoxKind kind)
{
    const bool longShippingPart = values.shippingPartNumber.size() >= kLongLabelText;
    // Blanks and brackets count too: "휠 아치 몰딩 (LH)" has 12 characters, so it starts at 210 instead
    // of 385 and its picture may be 563 dots wide.
    const bool longName = values.productName.size() >= kLongLabelText;
    return {
        LabelBox{22, 30, 765, 715, 8},
        text(44, 99, 73, 72, QStringLiteral("ORV CORP")),
        LabelBox{25, 112, 755, 0, 3},
        LabelBox{25, 467, 755, 0, 3},
        LabelBox{25, 522, 755, 0, 3},
        LabelBox{25, 678, 550, 0, 3},
        LabelBox{25, 181, 755, 0, 3},
        text(55, 367, 34, 33, QStringLiteral("NO")),
        text(35, 723, 34, 33, QStringLiteral("QTY / BOX")),
        text(602, 511, 34, 33, QStringLiteral("JUDGMENT")),
        text(165, 511, 34, 33, QStringLiteral("DELIVERY LOT NO")),
        text(39, 316, 34, 33, QStringLiteral("PART")),
        text(35, 163, 34, 33, QStringLiteral("CONTROL NUMBER")),
        LabelBox{123, 184, 0, 286, 3},
        LabelBox{303, 115, 0, 67, 3},
        LabelBox{183, 682, 0, 59, 3},
        LabelBox{575, 470, 0, 267, 3},
        LabelBarcode{kind == BoxKind::Large ? 230 : 270, 380, values.resultNumber},
        text(325, 165, 50, 35, values.partNumber),
        longShippingPart ? text(230, 255, 70, 50, values.shippingPartNumber)
                         : text(290, 255, 80, 60, values.shippingPartNumber),
        longName ? text(210, 450, 80, 35, values.productName) : text(385, 450, 80, 45, values.productName),
        text(95, 630, 90, 50, values.deliveryLot),
        text(335, 720, 35, 35, values.quantityPerBox),
    };
}
