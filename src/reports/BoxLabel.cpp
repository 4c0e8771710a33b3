#include "reports/BoxLabel.h"

#include "data/Database.h"
#include "data/SharedFunctions.h"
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

QString textField(const QString& origin, const QString& value)
{
    return origin + kTextField + zplFieldText(value) + kFieldEnd;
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
    const bool longShippingPart = values.shippingPartNumber.size() >= kLongLabelText;
    const bool longName = values.productName.size() >= kLongLabelText;
    return {
        QChar(16) + QStringLiteral("CT~~CD,~CC^~CT~"),
        QStringLiteral("^XA~TA000~JSN^LT0^MNW^MTT^PON^PMN^LH0,0^JMA^PR2,2~SD15^JUS^LRN^CI0^XZ"),
        QStringLiteral("^XA"),
        QStringLiteral("^MMT"),
        QStringLiteral("^PW799"),
        QStringLiteral("^LL0759"),
        QStringLiteral("^LS0"),
        QStringLiteral("^FO22,30^GB765,715,8^FS"),
        textField(QStringLiteral("^FT44,99^A0N,73,72"), QStringLiteral("ORV CORP")),
        QStringLiteral("^FO25,112^GB755,0,3^FS"),
        QStringLiteral("^FO25,467^GB755,0,3^FS"),
        QStringLiteral("^FO25,522^GB755,0,3^FS"),
        QStringLiteral("^FO25,678^GB550,0,3^FS"),
        QStringLiteral("^FO25,181^GB755,0,3^FS"),
        textField(QStringLiteral("^FT55,367^A0N,34,33"), QStringLiteral("NO")),
        textField(QStringLiteral("^FT35,723^A0N,34,33"), QStringLiteral("QTY / BOX")),
        textField(QStringLiteral("^FT602,511^A0N,34,33"), QStringLiteral("JUDGMENT")),
        textField(QStringLiteral("^FT165,511^A0N,34,33"), QStringLiteral("DELIVERY LOT NO")),
        textField(QStringLiteral("^FT39,316^A0N,34,33"), QStringLiteral("PART")),
        textField(QStringLiteral("^FT35,163^A0N,34,33"), QStringLiteral("CONTROL NUMBER")),
        QStringLiteral("^FO123,184^GB0,286,3^FS"),
        QStringLiteral("^FO303,115^GB0,67,3^FS"),
        QStringLiteral("^FO183,682^GB0,59,3^FS"),
        QStringLiteral("^FO575,470^GB0,267,3^FS"),
        kind == BoxKind::Large ? QStringLiteral("^BY4,3,92^FT230,380^BCN,,N,N")
                               : QStringLiteral("^BY4,3,92^FT270,380^BCN,,N,N"),
        QStringLiteral("^FD>;") + values.resultNumber + kFieldEnd,
        textField(QStringLiteral("^FT325,165^A0N,50,35"), values.partNumber),
        textField(longShippingPart ? QStringLiteral("^FT230,255^A0N,70,50") : QStringLiteral("^FT290,255^A0N,80,60"),
                  values.shippingPartNumber),
        textField(longName ? QStringLiteral("^FT210,450^A0N,80,35") : QStringLiteral("^FT385,450^A0N,80,45"),
                  values.productName),
        textField(QStringLiteral("^FT95,630^A0N,90,50"), values.deliveryLot),
        textField(QStringLiteral("^FT335,720^A0N,35,35"), values.quantityPerBox),
        QStringLiteral("^PQ") + values.printCount + QStringLiteral(",0,1,Y^XZ"),
    };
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
