/*
 * Builds the list of products a machine can make with what is left of today's plan, and turns a
 * chosen product into a saved work order. The two halves meet in the remaining quantity: the list
 * query computes it in SQL, and the insert passes it through orderedQuantity to get the amount to
 * order. Saving takes a number and inserts the row inside one transaction, and the caller sees a
 * number only if that transaction succeeds. The query and insert builders only assemble text and
 * values; saveNewWorkOrder is what touches the database.
 */
#include "workorders/NewWorkOrder.h"

#include "data/DateText.h"
#include "data/Numbering.h"
#include "data/Schema.h"
#include "data/SchemaDefinition.h"
#include "data/SharedFunctions.h"

#include <cmath>

namespace {

// Appended to the work order number to form the new row's seq, so the seq can be derived from
// prod_no without a second numbering step.
const QString kFirstSequence = QStringLiteral("001");

} // namespace

// The production subquery sums the day's quantity per product over every machine and process, so
// the remainder belongs to the product and not to this machine alone. The inner joins drop a
// product that has no master row or no car row.
Statement newWorkOrderProductQuery(const SqlDialect& d, const QString& processCode, const QString& equipmentCode,
                                   const QString& pumbunSearch, QDate today)
{
    namespace col = productcolumn;
    // A fixed identifier of our own ("day_1" ... "day_31"), never a value from outside.
    const QString todaysPlan = schema::S_PRODUCTIONPLAN_TOTAL::dayColumn(today.day());
    // A product without a plan row or without production today reaches this expression as NULL
    // through the left joins, and COALESCE turns that into 0. A plan of 100 with 30 made leaves
    // 70; with 120 made the difference is -20, which the CASE shows as 0.
    const QString remaining = QStringLiteral("COALESCE(S_PT.jisi_su, 0) - COALESCE(P_SM.qty, 0)");
    QString sql =
        QStringLiteral("SELECT ") +
        d.selectList({
            {QStringLiteral("B_PM.car_code"), col::kCarCode},
            {QStringLiteral("B_CAR.car_name"), col::kCarName},
            {QStringLiteral("B_ET.product_code"), col::kProductCode},
            {QStringLiteral("B_PM.pumbun"), col::kPartNo},
            {QStringLiteral("B_PM.product_name"), col::kProductName},
            {QStringLiteral("CASE WHEN ") + remaining + QStringLiteral(" > 0 THEN ") + remaining +
                 QStringLiteral(" ELSE 0 END"),
             col::kRemaining},
        }) +
        QStringLiteral(" FROM B_EQUIPMENT_TIME B_ET"
                       " INNER JOIN B_PRODUCT_MASTER B_PM ON B_PM.product_code = B_ET.product_code"
                       " INNER JOIN B_CAR ON B_CAR.car_code = B_PM.car_code"
                       " LEFT JOIN (SELECT product_code, COALESCE(") +
        todaysPlan +
        QStringLiteral(", 0) AS jisi_su FROM S_PRODUCTIONPLAN_TOTAL WHERE productionplan_month = ?) S_PT"
                       " ON S_PT.product_code = B_ET.product_code"
                       " LEFT JOIN (SELECT product_code, SUM(COALESCE(qty, 0)) AS qty FROM P_SANGSAN_MASTER"
                       " WHERE jakup_date = ? GROUP BY product_code) P_SM ON P_SM.product_code = B_ET.product_code"
                       " WHERE B_ET.process_code = ? AND B_ET.equipment_code = ?");
    // The values follow the order of the question marks in the text: the two subqueries come
    // first, then the process and machine of the WHERE clause. Moving a join means moving its
    // value here too.
    QVariantList values{datetext::month(today), datetext::date(today), processCode, equipmentCode};
    // The search condition goes last in both the text and the values, so that leaving it out does
    // not shift the other placeholders.
    if (!pumbunSearch.isEmpty()) {
        sql += QStringLiteral(" AND ") + d.containsLike(QStringLiteral("B_PM.pumbun"));
        values << d.containsPattern(pumbunSearch);
    }
    return {sql, values};
}

int orderedQuantity(double remaining)
{
    // Truncating before the comparison makes a fraction below one count as nothing: 12.9 orders
    // 12, while 0.6 becomes 0 and so orders 1, as does -3.
    const double whole = std::trunc(remaining);
    return whole > 0 ? int(whole) : 1;
}

// Columns and values are matched by position alone, so a column added to the first list needs its
// value at the same place in the second. The product code is passed twice, once for cproduct_code
// and once for product_code.
Statement newWorkOrderInsert(const NewWorkOrder& order, const QString& prodNo, const QDateTime& now,
                             const QString& userId)
{
    const QString today = datetext::date(now.date());
    return insertStatement(QStringLiteral("B_JAKUPJISI_MASTER"),
                           {QStringLiteral("prod_no"),        QStringLiteral("seq"),
                            QStringLiteral("process_code"),   QStringLiteral("jisi_date"),
                            QStringLiteral("equipment_code"), QStringLiteral("cproduct_code"),
                            QStringLiteral("product_code"),   QStringLiteral("pumbun"),
                            QStringLiteral("palette_code"),   QStringLiteral("Plan_Qty"),
                            QStringLiteral("order_qty"),      QStringLiteral("end_yn"),
                            QStringLiteral("employee_Su"),    QStringLiteral("employee"),
                            QStringLiteral("employee_No"),    QStringLiteral("Bom_Code"),
                            QStringLiteral("juya_gubun"),     QStringLiteral("jisi_time"),
                            QStringLiteral("sunbun"),         QStringLiteral("last_date"),
                            QStringLiteral("last_time"),      QStringLiteral("user_id")},
                           {prodNo,
                            prodNo + kFirstSequence,
                            order.processCode,
                            today,
                            order.equipmentCode.trimmed(),
                            order.productCode,
                            order.productCode,
                            order.pumbun,
                            kEmptyText,
                            0,
                            orderedQuantity(order.remaining),
                            schema::code::orderNotStarted,
                            1,
                            kEmptyText,
                            kEmptyText,
                            kEmptyText,
                            schema::code::shiftDay,
                            kEmptyText,
                            QStringLiteral("1"),
                            today,
                            datetext::audit(now.time()),
                            userId});
}

NewWorkOrderSave saveNewWorkOrder(Database& db, const NewWorkOrder& order, const QDateTime& now, const QString& userId,
                                  const QString& location)
{
    NewWorkOrderSave save;
    // The number and the insert share one transaction, so a number is not taken separately from
    // the order that uses it. The lambda reports failure by returning false.
    save.result = db.RunTransaction(location, [&](Transaction& tx) {
        // Numbered by prefix alone: no filter column.
        const NumberRule rule{QStringLiteral("B_JAKUPJISI_MASTER"),
                              QStringLiteral("prod_no"),
                              datetext::numberPrefix(now.date()),
                              {},
                              {}};
        const std::optional<QString> prodNo = takeNextNumber(tx, rule);
        if (!prodNo)
            return false;
        // Stored before the insert has run, so at this point the number is still provisional.
        save.prodNo = *prodNo;
        return tx.exec(newWorkOrderInsert(order, *prodNo, now, userId), 1);
    });
    // The lambda may already have set the number when the insert or the commit failed; clearing it
    // keeps a caller from showing an order that does not exist.
    if (!save.result)
        save.prodNo.clear();
    return save;
}
