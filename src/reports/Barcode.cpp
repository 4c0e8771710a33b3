#include "reports/Barcode.h"

#include <QPainter>

#include <memory>
#include <zint.h>

BarcodeBars encodeBarcode(BarcodeKind kind, const QString& data)
{
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    symbol->symbology = kind == BarcodeKind::Code39 ? BARCODE_CODE39 : BARCODE_CODE128;
    symbol->show_hrt = 0;
    const QByteArray text = data.toUtf8();
    if (ZBarcode_Encode_and_Buffer_Vector(symbol.get(), reinterpret_cast<const unsigned char*>(text.constData()),
                                          int(text.size()), 0) >= ZINT_ERROR)
        return {};
    // The vector's units are modules times the symbol's scale: bring them back to modules.
    const double unitsPerModule = symbol->vector->width / symbol->width;
    BarcodeBars result;
    result.modules = symbol->width;
    for (const zint_vector_rect* rect = symbol->vector->rectangles; rect; rect = rect->next)
        result.bars.append(QRectF(rect->x / unitsPerModule, 0, rect->width / unitsPerModule, 1));
    return result;
}

void drawBarcode(QPainter& painter, const QRectF& box, BarcodeKind kind, const QString& data)
{
    drawBars(painter, box, encodeBarcode(kind, data));
}

void drawBars(QPainter& painter, const QRectF& box, const BarcodeBars& code)
{
    if (code.modules <= 0)
        return;
    const double module = box.width() / code.modules;
    for (const QRectF& bar : code.bars)
        painter.fillRect(QRectF(box.left() + bar.x() * module, box.top(), bar.width() * module, box.height()),
                         painter.pen().color());
}
