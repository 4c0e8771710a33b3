#include "reports/BoxLabel.h"

#include "data/Database.h"
#include "data/SharedFunctions.h"
#include "reports/BoxLabelLayout.h"
#include "reports/ProductionRecordQueries.h"
#include "reports/ResultRow.h"

namespace {

// The label's text fields take their value between these two.
const QString kTextField = QStringLiteral("^FH\\^FD");
const QString kFieldEnd = QStringLiteral("^FS");

QString orNullWord(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("NULL") : text;
}

QStringList zplPieces(const LabelElement& element)
{
    if (const auto* box = std::get_if<LabelBox>(&element))
        return {QStringLiteral("^FO%1,%2^GB%3,%4,%5^FS")
                    .arg(box->x)
                    .arg(box->y)
                    .arg(box->width)
                    .arg(box->height)
                    .arg(box->thickness)};
    if (const auto* code = std::get_if<LabelBarcode>(&element))
        return {QStringLiteral("^BY%1,3,%2^FT%3,%4^BCN,,N,N")
                    .arg(kBarcodeModuleDots)
                    .arg(kBarcodeHeightDots)
                    .arg(code->x)
                    .arg(code->baseline),
                QStringLiteral("^FD>;") + code->data + kFieldEnd};
    const auto& text = std::get<LabelText>(element);
    if (text.graphic)
        return {zplGraphicField(*text.graphic)};
    return {QStringLiteral("^FT%1,%2^A0N,%3,%4").arg(text.x).arg(text.baseline).arg(text.height).arg(text.width) +
            kTextField + zplFieldText(text.value) + kFieldEnd};
}

} // namespace

QString zplFieldText(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'^' || c == u'~' || c == u'\\')
            escaped += u'\\' + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            escaped += c;
    }
    return escaped;
}

QStringList boxLabelPieces(const BoxLabelValues& values, BoxKind kind)
{
    QStringList pieces{
        QChar(16) + QStringLiteral("CT~~CD,~CC^~CT~"),
        QStringLiteral("^XA~TA000~JSN^LT0^MNW^MTT^PON^PMN^LH0,0^JMA^PR2,2~SD15^JUS^LRN^CI0^XZ"),
        QStringLiteral("^XA"),
        QStringLiteral("^MMT"),
        QStringLiteral("^PW799"),
        QStringLiteral("^LL0759"),
        QStringLiteral("^LS0"),
    };
    for (const LabelElement& element : boxLabelLayout(values, kind))
        pieces += zplPieces(element);
    pieces += QStringLiteral("^PQ") + values.printCount + QStringLiteral(",0,1,Y^XZ");
    return pieces;
}

QList<QByteArray> boxLabelWrites(const BoxLabelValues& values, BoxKind kind)
{
    const QStringList pieces = boxLabelPieces(values, kind);
    QList<QByteArray> writes;
    if (kind == BoxKind::Large) {
        for (const QString& piece : pieces)
            writes.append(piece.toUtf8());
    } else {
        QString joined;
        for (const QString& piece : pieces)
            joined += piece + u'\n';
        writes.append(joined.toUtf8());
    }
    return writes;
}

Statement labelProductQuery(const QString& productCode)
{
    return {QStringLiteral("SELECT B_PM.product_name, B_PM.pumbun, B_PM.culha_pumbun FROM B_PRODUCT_MASTER B_PM "
                           "WHERE B_PM.product_code = ?"),
            {productCode}};
}

std::optional<BoxLabelValues> loadBoxLabel(Database& db, const ResultRow& row, BoxKind kind, const QString& location)
{
    const QVariantList product = db.QueryFirstRow(labelProductQuery(row.productCode), location);
    if (product.size() < 3)
        return std::nullopt;
    BoxLabelValues values;
    values.resultNumber = row.opSeqSub;
    values.quantityPerBox = kind == BoxKind::Large ? row.largeBoxQuantity : row.smallBoxQuantity;
    values.printCount = kind == BoxKind::Large ? row.largeBoxPrints : row.smallBoxPrints;
    values.deliveryLot = CleanText(db.QueryValue(productionLotQuery(row.opSeqSub), location)).trimmed();
    values.productName = orNullWord(CleanText(product.at(0)));
    values.partNumber = orNullWord(CleanText(product.at(1)));
    values.shippingPartNumber = orNullWord(CleanText(product.at(2)));
    return values;
}
