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

// The very dots the printer gets; its white dots leave what is under them, as on the printer.
void printedDots(QPainter& painter, const LabelGraphic& graphic)
{
    QImage dots = graphic.bits;
    dots.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 0, 0)});
    painter.drawImage(graphic.origin, dots);
}

} // namespace

void drawBoxLabel(QPainter& painter, const QRectF& target, const BoxLabelValues& values, BoxKind kind)
{
    drawBoxLabel(painter, target, boxLabelLayout(values, kind));
}

void drawBoxLabel(QPainter& painter, const QRectF& target, const QList<LabelElement>& layout)
{
    painter.save();
    const double scale = qMin(target.width() / kLabelWidthDots, target.height() / kLabelLengthDots);
    painter.translate(target.center() - QPointF(kLabelWidthDots * scale / 2, kLabelLengthDots * scale / 2));
    painter.scale(scale, scale);
    painter.fillRect(QRect(0, 0, kLabelWidthDots, kLabelLengthDots), Qt::white);
    painter.setPen(Qt::black);
    for (const LabelElement& element : layout) {
        if (const auto* box = std::get_if<LabelBox>(&element)) {
            graphicBox(painter, box->x, box->y, box->width, box->height, box->thickness);
        } else if (const auto* code = std::get_if<LabelBarcode>(&element)) {
            const BarcodeBars bars = encodeBarcode(BarcodeKind::Code128, code->data);
            drawBars(painter,
                     QRectF(code->x, code->baseline - kBarcodeHeightDots, kBarcodeModuleDots * bars.modules,
                            kBarcodeHeightDots),
                     bars);
        } else {
            const auto& text = std::get<LabelText>(element);
            if (text.graphic)
                printedDots(painter, *text.graphic);
            else
                fieldText(painter, text.x, text.baseline, text.height, text.width, text.value);
        }
    }
    painter.restore();
}
