#include "production/LotQueries.h"

#include "production/LotAllocation.h"

Statement tempLotTableExistsQuery(const SqlDialect& dialect)
{
    return {QStringLiteral("SELECT CASE WHEN ") + dialect.tempLotTableExists() +
                QStringLiteral(" THEN 1 ELSE 0 END AS table_exists"),
            {}};
}

Statement lotGridQuery(const SqlDialect& d, const QString& productCode, const QString& opSeqSub, bool withTempLotTable)
{
    namespace col = lotcolumn;
    const QString lotNo = withTempLotTable ? QStringLiteral("TRT.lot_no") : QStringLiteral("'0'");
    const QString lotStock = withTempLotTable ? QStringLiteral("COALESCE(TRT.lot_su, 0)") : QStringLiteral("0");
    const QString quantity = withTempLotTable ? QStringLiteral("''") : QStringLiteral("0");
    QString sql = QStringLiteral("SELECT DISTINCT ") +
                  d.selectList({{QStringLiteral("B_PM.product_code"), col::kProductCode},
                                {QStringLiteral("B_C.car_name"), col::kCarName},
                                {QStringLiteral("B_PM.type"), col::kKind},
                                {QStringLiteral("B_PM.pumbun"), col::kPartNo},
                                {QStringLiteral("B_PM.eono"), col::kRevision},
                                {QStringLiteral("B_PM.product_name"), col::kProductName},
                                {QStringLiteral("B_BOM2.usage"), col::kUsage},
                                {lotNo, col::kLotNo},
                                {lotStock, col::kLotStock},
                                {quantity, col::kQuantity},
                                {QStringLiteral("B_PM.unit_code"), col::kUnit}}) +
                  QStringLiteral(" FROM B_BOM"
                                 " INNER JOIN B_BOM B_BOM2 ON B_BOM.bom_code = B_BOM2.high_bom_code"
                                 " INNER JOIN B_PRODUCT_MASTER B_PM ON B_PM.product_code = B_BOM2.product_code"
                                 " INNER JOIN B_CAR B_C ON B_C.car_code = B_PM.car_code");
    QVariantList values;
    if (withTempLotTable) {
        sql += QStringLiteral(" LEFT JOIN ") + d.tempLotTable() + QStringLiteral(" TRT ON ") +
               d.tempLotText(QStringLiteral("TRT.product_code")) + QStringLiteral(" = B_PM.product_code AND ") +
               d.tempLotText(QStringLiteral("TRT.op_seq_sub")) + QStringLiteral(" = ?");
        values << opSeqSub;
    }
    // In the same order every time, so that a refill puts each component where it was.
    sql += QStringLiteral(" WHERE B_BOM.product_code = ? ORDER BY B_PM.product_code, B_BOM2.usage");
    values << productCode;
    return {sql, values};
}

Statement lotStockQuery(const QStringList& components, const QString& today)
{
    const QString stock = QStringLiteral("SUM(COALESCE(S_PS.ipgo_su, 0)) - SUM(COALESCE(S_PS.culgo_su, 0))");
    QVariantList values;
    for (const QString& component : components)
        values << component;
    values << today;
    return {QStringLiteral("SELECT S_PS.product_code, S_PS.lot_no, ") + stock +
                QStringLiteral(" AS stock FROM S_PRODUCT_STORE S_PS WHERE S_PS.product_code IN (") +
                valueMarks(components.size()) +
                QStringLiteral(") AND S_PS.reg_date <= ? GROUP BY S_PS.product_code, S_PS.lot_no HAVING ") + stock +
                QStringLiteral(" > 0"),
            values};
}

Statement drawnLotsStockQuery(const QList<ConsumedLot>& lots, const QString& date)
{
    const QStringList components = drawingComponents(lots);
    QStringList lotNumbers;
    for (const ConsumedLot& lot : lots) {
        if (drawsFromALot(lot) && !lotNumbers.contains(lot.lotNo))
            lotNumbers << lot.lotNo;
    }
    QVariantList values{date};
    for (const QString& component : components)
        values << component;
    for (const QString& lotNo : lotNumbers)
        values << lotNo;
    // Both lists as IN, so that every (component, lot) pair is a seek of the index on (product_code,
    // lot_no, ...), which holds the summed columns too; the date is a condition of the sum, not of
    // the rows, for the same reason. A lot number of another of the components comes along and is
    // not asked for.
    return {QStringLiteral("SELECT S_PS.product_code, S_PS.lot_no, SUM(CASE WHEN S_PS.reg_date <= ?"
                           " THEN COALESCE(S_PS.ipgo_su, 0) - COALESCE(S_PS.culgo_su, 0) ELSE 0 END) AS stock"
                           " FROM S_PRODUCT_STORE S_PS WHERE S_PS.product_code IN (") +
                valueMarks(components.size()) + QStringLiteral(") AND S_PS.lot_no IN (") +
                valueMarks(lotNumbers.size()) +
                QStringLiteral(") GROUP BY S_PS.product_code, S_PS.lot_no"),
            values};
}

Statement tempLotDelete(const SqlDialect& dialect, const QString& opSeqSub)
{
    return {QStringLiteral("DELETE FROM ") + dialect.tempLotTable() + QStringLiteral(" WHERE op_seq_sub = ?"),
            {opSeqSub}};
}

Statement lotHistoryDelete(const QString& componentCode, const QString& productCode, const QString& lotNo)
{
    return {QStringLiteral(
                "DELETE FROM PANLE_S_LOT_HISTORY WHERE H_product_code = ? AND S_product_code = ? AND lot_no = ?"),
            {componentCode, productCode, lotNo}};
}
