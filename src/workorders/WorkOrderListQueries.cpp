#include "workorders/WorkOrderListQueries.h"

#include "data/DateText.h"
#include "data/Schema.h"

namespace col = listcolumn;
using namespace schema::code;

ListQueryForm fastestListForm(const SqlDialect& d)
{
    return {d.lateralJoin({}, {}).has_value(), d.mergesIndexesForOr()};
}

Statement workOrderListQuery(const SqlDialect& d, const ListFilter& filter, const QString& terminalIp, QDate today)
{
    return workOrderListQuery(d, filter, terminalIp, today, fastestListForm(d));
}

Statement workOrderListQuery(const SqlDialect& d, const ListFilter& filter, const QString& terminalIp, QDate today,
                             ListQueryForm form)
{
    const auto lit = [&](const QString& text) { return d.textLiteral(text); };
    QVariantList values;
    const QString shift = QStringLiteral("CASE WHEN B_JAK.juya_gubun = ? OR B_JAK.juya_gubun IS NULL THEN ") +
                          lit(QStringLiteral("주간")) + QStringLiteral(" WHEN B_JAK.juya_gubun = ? THEN ") +
                          lit(QStringLiteral("야간")) + QStringLiteral(" END");
    values << shiftDay << shiftNight;
    const QString status = QStringLiteral("CASE B_JAK.end_yn WHEN ? THEN ") + lit(liststatus::finished) +
                           QStringLiteral(" WHEN ? THEN ") + lit(liststatus::running) +
                           QStringLiteral(" WHEN ? THEN ") + lit(liststatus::notStarted) + QStringLiteral(" END");
    // The running jobs' figures are looked up per listed order (through the production rows' seq
    // index) rather than summarised over every production row ever made: by one lateral join, or
    // by a subquery per figure.
    const QString jobsOfOrder = QStringLiteral(" FROM P_SANGSAN_MASTER P_SM WHERE P_SM.seq = B_JAK.seq");
    const std::optional<QString> lateralJobs =
        form.lateralJobs ? d.lateralJoin(QStringLiteral("SELECT MAX(P_SM.employee_Su) AS crew,"
                                                        " MAX(P_SM.employee_No) AS worker_no") +
                                             jobsOfOrder,
                                         QStringLiteral("JOBS"))
                         : std::nullopt;
    const auto ofJobs = [&](const QString& aggregate, const QString& lateralColumn) {
        return lateralJobs ? QStringLiteral("JOBS.") + lateralColumn
                           : QStringLiteral("(SELECT ") + aggregate + jobsOfOrder + u')';
    };
    // The full list shows the crew of the running jobs where there is one; a filtered list the order's.
    const QString crew = filter.isEmpty()
                             ? QStringLiteral("COALESCE(") +
                                   ofJobs(QStringLiteral("MAX(P_SM.employee_Su)"), QStringLiteral("crew")) +
                                   QStringLiteral(", B_JAK.employee_Su)")
                             : QStringLiteral("B_JAK.employee_Su");
    // Employee numbers are not unique in every plant database: one name per number, so that the
    // name stays one value (SQL Server refuses a subquery of two rows) and no order is listed twice.
    const auto nameOf = [](const QString& alias, const QString& number) {
        return QStringLiteral("(SELECT MAX(%1.employee_name) FROM B_EMPLOYEE %1 WHERE %1.employee_no = ").arg(alias) +
               number + u')';
    };
    const QString worker =
        QStringLiteral("COALESCE(") + nameOf(QStringLiteral("B_EM"), QStringLiteral("B_JAK.employee_No")) +
        QStringLiteral(", ") +
        nameOf(QStringLiteral("B_EM2"), ofJobs(QStringLiteral("MAX(P_SM.employee_No)"), QStringLiteral("worker_no"))) +
        u')';

    const QString columns = d.selectList({
        {QStringLiteral("B_JAK.prod_no"), col::kProdNo},
        {QStringLiteral("B_JAK.seq"), col::kSeq},
        {shift, col::kShift},
        {QStringLiteral("B_PR.process_code"), col::kProcessCode},
        {QStringLiteral("B_PR.process_name"), col::kProcessName},
        {QStringLiteral("B_JAK.product_code"), col::kProductCode},
        {QStringLiteral("B_E.equipment_name"), col::kEquipmentName},
        {QStringLiteral("B_C.car_code"), col::kCarCode},
        {QStringLiteral("B_C.car_name"), col::kCarName},
        {QStringLiteral("B_PM.pumbun"), col::kPartNo},
        {QStringLiteral("B_PM.eono"), col::kRevision},
        {QStringLiteral("B_PM.product_name"), col::kProductName},
        {QStringLiteral("B_PM.standard"), col::kStandard},
        {QStringLiteral("B_JAK.order_qty"), col::kOrderQty},
        {QStringLiteral("COALESCE(B_JAK.qty, 0) + COALESCE(B_JAK.bad_qty, 0)"), col::kProducedQty},
        {crew, col::kCrew},
        {worker, col::kWorker},
        {QStringLiteral("B_JAK.employee_No"), col::kWorkerNo},
        {status, col::kStatus},
        {QStringLiteral("B_JAK.jisi_date"), col::kOrderDate},
        {QStringLiteral("B_JAK.equipment_code"), col::kEquipmentCode},
        {QStringLiteral("COALESCE(B_ME.mold_no, ") + lit(QString()) + u')', col::kMoldNo},
    });
    values << orderFinished << orderRunning << orderNotStarted;

    QString sql =
        QStringLiteral("SELECT ") + columns +
        QStringLiteral(
            " FROM B_JAKUPJISI_MASTER B_JAK"
            " INNER JOIN B_PRODUCT_MASTER B_PM ON B_PM.product_code = B_JAK.product_code"
            " INNER JOIN B_CAR B_C ON B_C.car_code = B_PM.car_code"
            " INNER JOIN B_EQUIPMENT B_E ON B_E.equipment_code = B_JAK.equipment_code"
            " LEFT JOIN B_PROCESS B_PR ON B_PR.process_code = B_JAK.process_code"
            // One mould per product, so that a product with two moulds does not list its orders twice.
            " LEFT JOIN (SELECT product_code, MAX(mold_no) AS mold_no FROM B_METALLIC GROUP BY product_code) B_ME"
            " ON B_ME.product_code = B_JAK.product_code") +
        lateralJobs.value_or(QString()) +
        // Running orders of any day, and every order of today and yesterday; drawn through the state
        // and date indexes, so that the many finished orders of the past are never read.
        (form.orOfConditions ? QStringLiteral(" WHERE (B_JAK.end_yn = ? OR B_JAK.jisi_date IN (?, ?))")
                             : QStringLiteral(" WHERE B_JAK.seq IN (SELECT seq FROM B_JAKUPJISI_MASTER WHERE end_yn = ?"
                                              " UNION SELECT seq FROM B_JAKUPJISI_MASTER WHERE jisi_date IN (?, ?))")) +
        QStringLiteral(" AND B_E.ipaddress = ? AND B_JAK.order_qty <> 0");
    values << orderRunning << datetext::date(today) << datetext::date(today.addDays(-1)) << terminalIp;
    if (!filter.processCode.isEmpty()) {
        sql += QStringLiteral(" AND B_PR.process_code = ?");
        values << filter.processCode;
    }
    if (!filter.equipmentCode.isEmpty()) {
        sql += QStringLiteral(" AND B_JAK.equipment_code = ?");
        values << filter.equipmentCode;
    }
    sql += QStringLiteral(" ORDER BY B_JAK.prod_no, B_JAK.seq");
    return {sql, values};
}

// B_EQUIPMENT_TIME holds rows per product, so the DISTINCT reduces them to machine and process
// pairs before the joins. The GROUP BY then merges machines that share a process: two machines
// with the same process give one button.
Statement processButtonsQuery(const SqlDialect&, const QString& terminalIp)
{
    return {QStringLiteral("SELECT B_PR.process_code, B_PR.process_name"
                           " FROM (SELECT DISTINCT equipment_code, process_code FROM B_EQUIPMENT_TIME) B_ET"
                           " INNER JOIN B_EQUIPMENT B_E ON B_E.equipment_code = B_ET.equipment_code"
                           " INNER JOIN B_PROCESS B_PR ON B_PR.process_code = B_ET.process_code"
                           " WHERE B_E.ipaddress = ? GROUP BY B_PR.process_code, B_PR.process_name"
                           " ORDER BY B_PR.process_code"),
            {terminalIp}};
}

// Uses the same pairs as the process buttons, narrowed to one process, so a process offered as a
// button has at least one machine here as long as the tables do not change in between.
Statement processMachinesQuery(const SqlDialect& d, const QString& terminalIp, const QString& processCode)
{
    return {QStringLiteral("SELECT ") +
                d.selectList({{QStringLiteral("B_E.equipment_code"), col::kEquipmentCode},
                              {QStringLiteral("B_E.equipment_name"), col::kEquipmentName}}) +
                QStringLiteral(" FROM (SELECT DISTINCT equipment_code, process_code FROM B_EQUIPMENT_TIME) B_ET"
                               " INNER JOIN B_EQUIPMENT B_E ON B_E.equipment_code = B_ET.equipment_code"
                               " INNER JOIN B_PROCESS B_PRO ON B_PRO.process_code = B_ET.process_code"
                               " WHERE B_E.ipaddress = ? AND B_PRO.process_code = ?"
                               " GROUP BY B_E.equipment_code, B_E.equipment_name ORDER BY B_E.equipment_code"),
            {terminalIp, processCode}};
}

// Unlike processMachinesQuery, this finds the machine through existing work orders: it appears
// only if it has an order for that process on that date. Several such orders collapse to one row
// through the GROUP BY.
Statement rowMachinesQuery(const SqlDialect& d, const QString& terminalIp, const QString& processCode,
                           const QString& equipmentCode, const QString& orderDate)
{
    return {QStringLiteral("SELECT ") +
                d.selectList({{QStringLiteral("COALESCE(B_EQ.equipment_code, ") + d.textLiteral(QString()) + u')',
                               col::kEquipmentCode},
                              {QStringLiteral("B_EQ.equipment_name"), col::kEquipmentName}}) +
                QStringLiteral(" FROM B_PROCESS B_PR"
                               " INNER JOIN B_JAKUPJISI_MASTER b_ET ON b_ET.process_code = B_PR.process_code"
                               " INNER JOIN B_EQUIPMENT B_EQ ON B_EQ.equipment_code = b_ET.equipment_code"
                               " WHERE B_EQ.ipaddress = ? AND b_ET.process_code = ? AND b_ET.equipment_code = ?"
                               " AND b_ET.jisi_date = ?"
                               " GROUP BY B_EQ.equipment_code, B_EQ.equipment_name ORDER BY B_EQ.equipment_code"),
            {terminalIp, processCode, equipmentCode, orderDate}};
}

// The limit of one row is requested at both ends of the statement because SQL dialects differ in
// where it goes: SQL Server puts TOP after SELECT, others put LIMIT last. Ordering by descending
// idx makes the kept row the latest one; an order without jobs gives no row.
Statement runningJobNumberQuery(const SqlDialect& d, const QString& seq)
{
    // The newest job of the order is the one that runs; earlier ones were ended.
    return {QStringLiteral("SELECT ") + d.top(1) +
                QStringLiteral("Op_Seq_sub FROM P_SANGSAN_MASTER WHERE Seq = ? ORDER BY idx DESC") + d.limit(1),
            {seq}};
}

// The state is part of the condition, so an order that was started after the list was read is not
// deleted. In that case the statement succeeds but affects no rows, and only the affected row
// count tells the two outcomes apart.
Statement cancelWorkOrderStatement(const QString& prodNo, const QString& seq)
{
    return {QStringLiteral("DELETE FROM B_JAKUPJISI_MASTER WHERE prod_no = ? AND seq = ? AND end_yn = ?"),
            {prodNo, seq, orderNotStarted}};
}
