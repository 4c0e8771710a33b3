#include "workorders/WorkOrderListQueries.h"

#include "data/DateText.h"
#include "data/Schema.h"

#include <QStringList>

namespace {

namespace JAK = schema::B_JAKUPJISI_MASTER;
namespace EQ = schema::B_EQUIPMENT;
namespace ET = schema::B_EQUIPMENT_TIME;
namespace PR = schema::B_PROCESS;
namespace SM = schema::P_SANGSAN_MASTER;

QString selectList(const QStringList& columns)
{
    return columns.join(QStringLiteral(", "));
}

// "expression AS [alias]" in the dialect's quoting.
QString as(const SqlDialect& d, const QString& expression, const QString& alias)
{
    return expression + QStringLiteral(" AS ") + d.alias(alias);
}

} // namespace

Statement workOrderListQuery(const SqlDialect& d, const ListFilter& filter, const QString& terminalIp, QDate today)
{
    namespace PM = schema::B_PRODUCT_MASTER;
    namespace CAR = schema::B_CAR;
    namespace EM = schema::B_EMPLOYEE;
    namespace ME = schema::B_METALLIC;
    using namespace schema::code;

    const auto lit = [&](const QString& text) { return d.textLiteral(text); };
    const QString shift =
        QStringLiteral("CASE WHEN B_JAK.%1 = %2 OR B_JAK.%1 IS NULL THEN %3 WHEN B_JAK.%1 = %4 THEN %5 END")
            .arg(JAK::juya_gubun, lit(shiftDay), lit(QStringLiteral("주간")), lit(shiftNight),
                 lit(QStringLiteral("야간")));
    const QString status = QStringLiteral("CASE B_JAK.%1 WHEN %2 THEN %3 WHEN %4 THEN %5 WHEN %6 THEN %7 END")
                               .arg(JAK::end_yn, lit(orderFinished), lit(liststatus::finished), lit(orderRunning),
                                    lit(liststatus::running), lit(orderNotStarted), lit(liststatus::notStarted));
    // The full list shows the crew of the running jobs where there is one; a filtered list the order's.
    // The running jobs' figures are looked up per listed order (through the production rows' Seq
    // index) rather than summarised over every production row ever made.
    const auto ofJobs = [&](const QString& aggregate) {
        return QStringLiteral("(SELECT %1 FROM %2 P_SM WHERE P_SM.%3 = B_JAK.%4)")
            .arg(aggregate, SM::table, SM::Seq, JAK::seq);
    };
    const QString crew = filter.isEmpty()
                             ? QStringLiteral("COALESCE(%1, B_JAK.%2)")
                                   .arg(ofJobs(QStringLiteral("MAX(P_SM.") + SM::employee_Su + u')'), JAK::employee_Su)
                             : QStringLiteral("B_JAK.") + JAK::employee_Su;
    // Employee numbers are not unique in every plant database: one name per number, so that the
    // name stays one value (SQL Server refuses a subquery of two rows) and no order is listed twice.
    const auto nameOf = [&](const QString& alias, const QString& number) {
        return QStringLiteral("(SELECT MAX(%1.%2) FROM %3 %1 WHERE %1.%4 = %5)")
            .arg(alias, EM::employee_name, EM::table, EM::employee_no, number);
    };
    const QString orderWorkerName = nameOf(QStringLiteral("B_EM"), QStringLiteral("B_JAK.") + JAK::employee_No);
    const QString jobWorkerName =
        nameOf(QStringLiteral("B_EM2"), ofJobs(QStringLiteral("MAX(P_SM.") + SM::employee_No + u')'));

    const QString columns = selectList({
        as(d, QStringLiteral("B_JAK.") + JAK::prod_no, QStringLiteral("작업지시번호")),
        as(d, QStringLiteral("B_JAK.") + JAK::seq, QStringLiteral("지시번호")),
        as(d, shift, QStringLiteral("구분")),
        as(d, QStringLiteral("B_PR.") + PR::process_code, QStringLiteral("공정코드")),
        as(d, QStringLiteral("B_PR.") + PR::process_name, QStringLiteral("공정명")),
        as(d, QStringLiteral("B_JAK.") + JAK::product_code, QStringLiteral("제품코드")),
        as(d, QStringLiteral("B_E.") + EQ::equipment_name, QStringLiteral("설비명")),
        as(d, QStringLiteral("B_C.") + CAR::car_code, QStringLiteral("차종코드")),
        as(d, QStringLiteral("B_C.") + CAR::car_name, QStringLiteral("차종명")),
        as(d, QStringLiteral("B_PM.") + PM::pumbun, QStringLiteral("품번")),
        as(d, QStringLiteral("B_PM.") + PM::eono, QStringLiteral("Rev.No")),
        as(d, QStringLiteral("B_PM.") + PM::product_name, QStringLiteral("품명")),
        as(d, QStringLiteral("B_PM.") + PM::standard, QStringLiteral("규격")),
        as(d, QStringLiteral("B_JAK.") + JAK::order_qty, QStringLiteral("지시수량")),
        as(d, QStringLiteral("COALESCE(B_JAK.%1, 0) + COALESCE(B_JAK.%2, 0)").arg(JAK::qty, JAK::bad_qty),
           QStringLiteral("생산수량")),
        as(d, crew, QStringLiteral("작업인원")),
        as(d, QStringLiteral("COALESCE(%1, %2)").arg(orderWorkerName, jobWorkerName), QStringLiteral("작업자")),
        as(d, QStringLiteral("B_JAK.") + JAK::employee_No, QStringLiteral("작업그룹코드")),
        as(d, status, QStringLiteral("완료여부")),
        as(d, QStringLiteral("B_JAK.") + JAK::jisi_date, QStringLiteral("지시일자")),
        as(d, QStringLiteral("B_JAK.") + JAK::equipment_code, QStringLiteral("설비코드")),
        as(d, QStringLiteral("COALESCE(B_ME.%1, %2)").arg(ME::mold_no, lit(QString())), QStringLiteral("금형번호")),
    });

    QString sql =
        QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM %1 B_JAK").arg(JAK::table) +
        QStringLiteral(" INNER JOIN %1 B_PM ON B_PM.%2 = B_JAK.%3")
            .arg(PM::table, PM::product_code, JAK::product_code) +
        QStringLiteral(" INNER JOIN %1 B_C ON B_C.%2 = B_PM.%3").arg(CAR::table, CAR::car_code, PM::car_code) +
        QStringLiteral(" INNER JOIN %1 B_E ON B_E.%2 = B_JAK.%3")
            .arg(EQ::table, EQ::equipment_code, JAK::equipment_code) +
        QStringLiteral(" LEFT JOIN %1 B_PR ON B_PR.%2 = B_JAK.%3").arg(PR::table, PR::process_code, JAK::process_code) +
        // One mould per product, so that a product with two moulds does not list its orders twice.
        QStringLiteral(" LEFT JOIN (SELECT %1, MAX(%2) AS %2 FROM %3 GROUP BY %1) B_ME ON B_ME.%1 = B_JAK.%4")
            .arg(ME::product_code, ME::mold_no, ME::table, JAK::product_code) +
        // Running orders of any day, and every order of today and yesterday; drawn through the
        // state and date indexes, so that the many finished orders of the past are never read.
        QStringLiteral(
            " WHERE B_JAK.%1 IN (SELECT %1 FROM %2 WHERE %3 = %4 UNION SELECT %1 FROM %2 WHERE %5 IN (?, ?))")
            .arg(JAK::seq, JAK::table, JAK::end_yn, lit(orderRunning), JAK::jisi_date) +
        QStringLiteral(" AND B_E.%1 = ? AND B_JAK.%2 <> 0").arg(EQ::ipaddress, JAK::order_qty);
    QVariantList values{datetext::date(today), datetext::date(today.addDays(-1)), terminalIp};
    if (!filter.processCode.isEmpty()) {
        sql += QStringLiteral(" AND B_PR.%1 = ?").arg(PR::process_code);
        values << filter.processCode;
    }
    if (!filter.equipmentCode.isEmpty()) {
        sql += QStringLiteral(" AND B_JAK.%1 = ?").arg(JAK::equipment_code);
        values << filter.equipmentCode;
    }
    sql += QStringLiteral(" ORDER BY B_JAK.%1, B_JAK.%2").arg(JAK::prod_no, JAK::seq);
    return {sql, values};
}

Statement processButtonsQuery(const SqlDialect&, const QString& terminalIp)
{
    return {QStringLiteral("SELECT B_PR.%1, B_PR.%2 FROM (SELECT DISTINCT %3, %4 FROM %5) B_ET"
                           " INNER JOIN %6 B_E ON B_E.%7 = B_ET.%3"
                           " INNER JOIN %8 B_PR ON B_PR.%1 = B_ET.%4"
                           " WHERE B_E.%9 = ? GROUP BY B_PR.%1, B_PR.%2 ORDER BY B_PR.%1")
                .arg(PR::process_code, PR::process_name, ET::equipment_code, ET::process_code, ET::table, EQ::table,
                     EQ::equipment_code, PR::table, EQ::ipaddress),
            {terminalIp}};
}

Statement processMachinesQuery(const SqlDialect& d, const QString& terminalIp, const QString& processCode)
{
    return {QStringLiteral("SELECT B_E.%1 AS %2, B_E.%3 AS %4 FROM (SELECT DISTINCT %5, %6 FROM %7) B_ET"
                           " INNER JOIN %8 B_E ON B_E.%1 = B_ET.%5"
                           " INNER JOIN %9 B_PRO ON B_PRO.%10 = B_ET.%6"
                           " WHERE B_E.%11 = ? AND B_PRO.%10 = ? GROUP BY B_E.%1, B_E.%3 ORDER BY B_E.%1")
                .arg(EQ::equipment_code, d.alias(QStringLiteral("설비코드")), EQ::equipment_name,
                     d.alias(QStringLiteral("설비명")), ET::equipment_code, ET::process_code, ET::table, EQ::table,
                     PR::table)
                .arg(PR::process_code, EQ::ipaddress),
            {terminalIp, processCode}};
}

Statement rowMachinesQuery(const SqlDialect& d, const QString& terminalIp, const QString& processCode,
                           const QString& equipmentCode, const QString& orderDate)
{
    return {QStringLiteral("SELECT COALESCE(B_EQ.%1, %2) AS %3, B_EQ.%4 AS %5 FROM %6 B_PR"
                           " INNER JOIN %7 b_ET ON b_ET.%8 = B_PR.%9"
                           " INNER JOIN %10 B_EQ ON B_EQ.%1 = b_ET.%11"
                           " WHERE B_EQ.%12 = ? AND b_ET.%8 = ? AND b_ET.%11 = ? AND b_ET.%13 = ?"
                           " GROUP BY B_EQ.%1, B_EQ.%4 ORDER BY B_EQ.%1")
                .arg(EQ::equipment_code, d.textLiteral(QString()), d.alias(QStringLiteral("설비코드")),
                     EQ::equipment_name, d.alias(QStringLiteral("설비명")), PR::table, JAK::table, JAK::process_code,
                     PR::process_code)
                .arg(EQ::table, JAK::equipment_code, EQ::ipaddress, JAK::jisi_date),
            {terminalIp, processCode, equipmentCode, orderDate}};
}

Statement runningJobNumberQuery(const SqlDialect& d, const QString& seq)
{
    // The newest job of the order is the one that runs; earlier ones were ended.
    return {QStringLiteral("SELECT %1%2 FROM %3 WHERE %4 = ? ORDER BY %5 DESC%6")
                .arg(d.top(1), SM::Op_Seq_sub, SM::table, SM::Seq, SM::idx, d.limit(1)),
            {seq}};
}

Statement cancelWorkOrderStatement(const QString& prodNo, const QString& seq)
{
    return {QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ? AND %4 = ?")
                .arg(JAK::table, JAK::prod_no, JAK::seq, JAK::end_yn),
            {prodNo, seq, schema::code::orderNotStarted}};
}
