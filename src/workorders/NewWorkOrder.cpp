#include "workorders/NewWorkOrder.h"

#include "data/DateText.h"
#include "data/Numbering.h"
#include "data/Schema.h"

#include <cmath>

namespace {

const QString kFirstSequence = QStringLiteral("001");
// Written where a column is to be empty: a null text would reach the server as NULL.
const QString kEmptyText = QStringLiteral("");

} // namespace

Statement newWorkOrderProductQuery(const SqlDialect& d, const QString& processCode, const QString& equipmentCode,
                                   const QString& pumbunSearch, QDate today)
{
    namespace ET = schema::B_EQUIPMENT_TIME;
    namespace PM = schema::B_PRODUCT_MASTER;
    namespace CAR = schema::B_CAR;
    namespace PT = schema::S_PRODUCTIONPLAN_TOTAL;
    namespace SM = schema::P_SANGSAN_MASTER;

    // A fixed identifier of our own ("day_1" ... "day_31"), never a value from outside.
    const QString todaysPlan = PT::dayColumn(today.day());
    const QString remaining = QStringLiteral("COALESCE(S_PT.jisi_su, 0) - COALESCE(P_SM.qty, 0)");

    const auto column = [&](const QString& table, const QString& name) {
        return table + u'.' + name + QStringLiteral(" AS ") + d.alias(name);
    };
    QString sql =
        QStringLiteral("SELECT ") +
        QStringList{column(QStringLiteral("B_PM"), PM::car_code), column(CAR::table, CAR::car_name),
                    column(QStringLiteral("B_ET"), ET::product_code), column(QStringLiteral("B_PM"), PM::pumbun),
                    column(QStringLiteral("B_PM"), PM::product_name)}
            .join(QStringLiteral(", ")) +
        QStringLiteral(", CASE WHEN %1 > 0 THEN %1 ELSE 0 END AS %2")
            .arg(remaining, d.alias(QStringLiteral("jisi_su"))) +
        QStringLiteral(" FROM %1 B_ET INNER JOIN %2 B_PM ON B_PM.%3 = B_ET.%4")
            .arg(ET::table, PM::table, PM::product_code, ET::product_code) +
        QStringLiteral(" INNER JOIN %1 ON %1.%2 = B_PM.%3").arg(CAR::table, CAR::car_code, PM::car_code) +
        QStringLiteral(" LEFT JOIN (SELECT %1, COALESCE(%2, 0) AS jisi_su FROM %3 WHERE %4 = ?) S_PT"
                       " ON S_PT.%1 = B_ET.%5")
            .arg(PT::product_code, todaysPlan, PT::table, PT::productionplan_month, ET::product_code) +
        QStringLiteral(" LEFT JOIN (SELECT %1, SUM(COALESCE(%2, 0)) AS qty FROM %3 WHERE %4 = ? GROUP BY %1) P_SM"
                       " ON P_SM.%1 = B_ET.%5")
            .arg(SM::Product_Code, SM::Qty, SM::table, SM::jakup_Date, ET::product_code) +
        QStringLiteral(" WHERE B_ET.%1 = ? AND B_ET.%2 = ?").arg(ET::process_code, ET::equipment_code);
    QVariantList values{datetext::month(today), datetext::date(today), processCode, equipmentCode};
    if (!pumbunSearch.isEmpty()) {
        sql += QStringLiteral(" AND ") + d.containsLike(QStringLiteral("B_PM.") + PM::pumbun);
        values << d.containsPattern(pumbunSearch);
    }
    return {sql, values};
}

int orderedQuantity(double remaining)
{
    const double whole = std::trunc(remaining);
    return whole > 0 ? int(whole) : 1;
}

Statement newWorkOrderInsert(const NewWorkOrder& order, const QString& prodNo, const QDateTime& now,
                             const QString& userId)
{
    namespace T = schema::B_JAKUPJISI_MASTER;
    const QString today = datetext::date(now.date());
    const QStringList columns{T::prod_no,       T::seq,          T::process_code, T::jisi_date,    T::equipment_code,
                              T::cproduct_code, T::product_code, T::pumbun,       T::palette_code, T::Plan_Qty,
                              T::order_qty,     T::end_yn,       T::employee_Su,  T::employee,     T::employee_No,
                              T::Bom_Code,      T::juya_gubun,   T::jisi_time,    T::sunbun,       T::last_date,
                              T::last_time,     T::user_id};
    const QVariantList values{prodNo,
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
                              userId};
    QStringList marks;
    marks.fill(QStringLiteral("?"), columns.size());
    return {QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(T::table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
            values};
}

NewWorkOrderSave saveNewWorkOrder(Database& db, const NewWorkOrder& order, const QDateTime& now, const QString& userId,
                                  const QString& location)
{
    namespace T = schema::B_JAKUPJISI_MASTER;
    NewWorkOrderSave save;
    save.result = db.RunTransaction(location, [&](Transaction& tx) {
        // Numbered by prefix alone: no filter column.
        const NumberRule rule{T::table, T::prod_no, datetext::numberPrefix(now.date()), {}, {}};
        const std::optional<QString> prodNo = takeNextNumber(tx, rule);
        if (!prodNo)
            return false;
        save.prodNo = *prodNo;
        return tx.exec(newWorkOrderInsert(order, *prodNo, now, userId), 1);
    });
    if (!save.result)
        save.prodNo.clear();
    return save;
}
