#include "reports/BoxLabelPicture.h"

#include "reports/Barcode.h"

#include <QPainter>

namespace {

// A ZPL box of the label's format: `thickness` drawn inward from the outer rectangle; a box of
// width or height 0 is a rule as long as the other.
void graphicBox(QPainter& painter, int x, int y, int width, int height, int thickness)
{
    const int w = qMax(width, thickness);
    const int h = qMax(height, thickness);
    painter.fillRect(QRect(x, y, w, thickness), Qt::black);
    painter.fillRect(QRect(x, y + h - thickness, w, thickness), Qt::black);
    painter.fillRect(QRect(x, y, thickness, h), Qt::black);
    painter.fillRect(QRect(x + w - thickness, y, thickness, h), Qt::black);
}

// Text of font 0 `height` dots high and `width` dots wide per character, its baseline at x, y. The
// printer's font is condensed: its characters take about three quarters of the asked width.
void fieldText(QPainter& painter, int x, int y, int height, int width, const QString& value)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("NanumGothic")});
    font.setPixelSize(height);
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    painter.translate(x, y);
    painter.scale(0.75 * width / height, 1);
    painter.drawText(QPointF(0, 0), value);
    painter.restore();
}

} // namespace

void drawBoxLabel(QPainter& painter, const QRectF& target, const BoxLabelValues& values, BoxKind kind)
{
    painter.save();
    const double scale = qMin(target.width() / kLabelWidthDots, target.height() / kLabelLengthDots);
    painter.translate(target.center() - QPointF(kLabelWidthDots * scale / 2, kLabelLengthDots * scale / 2));
    painter.scale(scale, scale);
    painter.fillRect(QRect(0, 0, kLabelWidthDots, kLabelLengthDots), Qt::white);
    painter.setPen(Qt::black);

    graphicBox(painter, 22, 30, 765, 715, 8);
    fieldText(painter, 44, 99, 73, 72, QStringLiteral("ORV CORP"));
    for (int y : {112, 467, 522, 181})
        graphicBox(painter, 25, y, 755, 0, 3);
    graphicBox(painter, 25, 678, 550, 0, 3);
    fieldText(painter, 55, 367, 34, 33, QStringLiteral("NO"));
    fieldText(painter, 35, 723, 34, 33, QStringLiteral("QTY / BOX"));
    fieldText(painter, 602, 511, 34, 33, QStringLiteral("JUDGMENT"));
    fieldText(painter, 165, 511, 34, 33, QStringLiteral("DELIVERY LOT NO"));
    fieldText(painter, 39, 316, 34, 33, QStringLiteral("PART"));
    fieldText(painter, 35, 163, 34, 33, QStringLiteral("CONTROL NUMBER"));
    graphicBox(painter, 123, 184, 0, 286, 3);
    graphicBox(painter, 303, 115, 0, 67, 3);
    graphicBox(painter, 183, 682, 0, 59, 3);
    graphicBox(painter, 575, 470, 0, 267, 3);

    // Module width 4 dots, 92 dots high, the baseline at y 380.
    const BarcodeBars code = encodeBarcode(BarcodeKind::Code128, values.resultNumber);
    const int barcodeX = kind == BoxKind::Large ? 230 : 270;
    drawBars(painter, QRectF(barcodeX, 380 - 92, 4 * code.modules, 92), code);

    fieldText(painter, 325, 165, 50, 35, values.partNumber);
    if (values.shippingPartNumber.size() >= kLongLabelText)
        fieldText(painter, 230, 255, 70, 50, values.shippingPartNumber);
    else
        fieldText(painter, 290, 255, 80, 60, values.shippingPartNumber);
    if (values.productName.size() >= kLongLabelText)
        fieldText(painter, 210, 450, 80, 35, values.productName);
    else
        fieldText(painter, 385, 450, 80, 45, values.productName);
    fieldText(painter, 95, 630, 90, 50, values.deliveryLot);
    fieldText(painter, 335, 720, 35, 35, values.quantityPerBox);
    painter.restore();
}
