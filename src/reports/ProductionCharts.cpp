#include "reports/ProductionCharts.h"

#include "data/DateText.h"

namespace {

// Hours of the day of an "HH:MM" text: 8.5 for "08:30".
QString hoursOf(const QString& hourMinute)
{
    return QStringLiteral("(CAST(SUBSTRING(%1, 1, 2) AS INT) + CAST(SUBSTRING(%1, 4, 2) AS INT) / 60.0)")
        .arg(hourMinute);
}

const QString kDayJobs = QStringLiteral(" FROM P_SANGSAN_MASTER A"
                                        " INNER JOIN B_EQUIPMENT B_EQ ON B_EQ.equipment_code = A.Equipment_Code"
                                        " WHERE B_EQ.ipaddress = ? AND A.jakup_Date = ?");

} // namespace

Statement goodQuantityByMachineQuery(const SqlDialect& d, const QString& terminalIp, QDate day)
{
    return {QStringLiteral("SELECT ") +
                d.selectList({{QStringLiteral("B_EQ.equipment_name"), chartcolumn::kMachine},
                              {QStringLiteral("SUM(COALESCE(A.Qty, 0))"), chartcolumn::kGoodQty}}) +
                kDayJobs +
                QStringLiteral(" GROUP BY B_EQ.equipment_code, B_EQ.equipment_name ORDER BY B_EQ.equipment_code"),
            {terminalIp, datetext::date(day)}};
}

Statement jobGanttQuery(const SqlDialect& d, const QString& terminalIp, QDate day, QTime now)
{
    const QString end =
        QStringLiteral("COALESCE(NULLIF(A.Etime, ") + d.textLiteral(QString()) + QStringLiteral("), ?)");
    const auto edge = [&](int edgeNo, const QString& time) {
        return QStringLiteral("SELECT B_EQ.equipment_code AS machine_code, B_EQ.equipment_name AS machine_name,"
                              " A.Op_Seq_sub AS job, %1 AS edge, %2 AS hour_of_day")
                   .arg(edgeNo)
                   .arg(hoursOf(time)) +
               kDayJobs + QStringLiteral(" AND A.Stime <> ") + d.textLiteral(QString());
    };
    const QString hourMinute = datetext::clock(now).left(5);
    const QString dayText = datetext::date(day);
    return {QStringLiteral("SELECT ") +
                d.selectList({{QStringLiteral("G.machine_name"), chartcolumn::kMachine},
                              {QStringLiteral("G.hour_of_day"), chartcolumn::kHour}}) +
                QStringLiteral(" FROM (") + edge(1, QStringLiteral("A.Stime")) + QStringLiteral(" UNION ALL ") +
                edge(2, end) + QStringLiteral(") G ORDER BY G.machine_code, G.job, G.edge"),
            {terminalIp, dayText, hourMinute, hourMinute, terminalIp, dayText}};
}
