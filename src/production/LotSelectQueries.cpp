#include "production/LotSelectQueries.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/SharedFunctions.h"

namespace {

const QString kStock = QStringLiteral("SUM(COALESCE(S_PS.ipgo_su, 0)) - SUM(COALESCE(S_PS.culgo_su, 0))");

} // namespace

Statement lotSelectQuery(const SqlDialect& d, const QString& component, const QString& today)
{
    namespace col = lotselectcolumn;
    // The ledger is summed for this component only, before the join.
    return {
        QStringLiteral("SELECT ") +
            d.selectList({{QStringLiteral("A.lot_no"), col::kLotNo},
                          {QStringLiteral("A.ipgo_su - A.culgo_su"), col::kStock},
                          {QStringLiteral("B_MA.product_code"), col::kProductCode},
                          {QStringLiteral("SUBSTRING(A.lot_no, 1, 2)"), col::kLotClass1},
                          {QStringLiteral("CASE WHEN SUBSTRING(A.lot_no, 3, 1) BETWEEN '0' AND '9' THEN 1 ELSE 0 END"),
                           col::kLotClass2},
                          {QStringLiteral("A.first_date"), col::kReceived}}) +
            QStringLiteral(
                " FROM B_PRODUCT_MASTER B_MA"
                " INNER JOIN B_CAR ON B_CAR.car_code = B_MA.car_code"
                " LEFT JOIN (SELECT S_PS.product_code, S_PS.lot_no,"
                " CAST(SUM(COALESCE(S_PS.ipgo_su, 0)) AS DECIMAL(18, 2)) AS ipgo_su,"
                " CAST(SUM(COALESCE(S_PS.culgo_su, 0)) AS DECIMAL(18, 2)) AS culgo_su,"
                " MAX(S_PS.reg_date) AS reg_date, MIN(S_PS.reg_date) AS first_date"
                " FROM S_PRODUCT_STORE S_PS WHERE S_PS.product_code = ? AND S_PS.reg_date <= ?"
                " GROUP BY S_PS.product_code, S_PS.lot_no) A ON A.product_code = B_MA.product_code"
                " LEFT JOIN M_MATERIAL_IPHA M_MI ON M_MI.product_code = A.product_code AND M_MI.lot_no = A.lot_no"
                " WHERE B_MA.use_yn = ? AND B_MA.product_code = ? AND A.reg_date <= ? AND A.lot_no IS NOT NULL"
                " AND A.ipgo_su - A.culgo_su > 0 ORDER BY ") +
            d.alias(col::kLotClass1) + QStringLiteral(", ") + d.alias(col::kLotClass2) + QStringLiteral(", ") +
            d.alias(col::kLotNo),
        {component, today, schema::code::productInUse, component, today}};
}

Statement lotFirstReceiptQuery(const QString& component, const QString& lotNo)
{
    return {QStringLiteral("SELECT MIN(reg_date) AS first_date, MIN(idx) AS first_idx FROM S_PRODUCT_STORE"
                           " WHERE product_code = ? AND lot_no = ?"),
            {component, lotNo}};
}

Statement olderLotQuery(const SqlDialect& d, const QString& component, const QString& orderDate,
                        const QVariant& firstDate, const QVariant& firstIdx)
{
    return {
        QStringLiteral("SELECT ") + d.top(1) +
            QStringLiteral("S_PS.lot_no FROM S_PRODUCT_STORE S_PS WHERE S_PS.product_code = ? AND S_PS.reg_date <= ?"
                           " GROUP BY S_PS.product_code, S_PS.lot_no HAVING (") +
            kStock + QStringLiteral(" = 0 AND S_PS.lot_no IS NULL) OR (") + kStock +
            QStringLiteral(" > 0 AND MIN(S_PS.reg_date) <= ? AND MIN(S_PS.idx) < ?)"
                           " ORDER BY MIN(S_PS.reg_date), MIN(S_PS.idx)") +
            d.limit(1),
        {component, orderDate, firstDate, firstIdx}};
}

Statement lotStockOfQuery(const QString& component, const QString& lotNo, const QString& today)
{
    return {QStringLiteral("SELECT ") + kStock +
                QStringLiteral(" AS stock FROM S_PRODUCT_STORE S_PS"
                               " WHERE S_PS.product_code = ? AND S_PS.lot_no = ? AND S_PS.reg_date <= ?"),
            {component, lotNo, today}};
}

QString olderLotWithStock(Database& db, const QString& component, const QString& lotNo, const QString& orderDate,
                          const QString& location)
{
    const QVariantList first = db.QueryFirstRow(lotFirstReceiptQuery(component, lotNo), location);
    if (first.size() < 2)
        return {};
    return CleanText(
        db.QueryValue(olderLotQuery(db.dialect(), component, orderDate, first.at(0), first.at(1)), location));
}

ScannedLot readLotBarcode(const QString& scanned)
{
    QString text = scanned;
    text.remove(u'*').remove(u'\r');
    return {text.section(u'/', 0, 0), text.section(u'/', 1, 1)};
}
