#include "reports/ReportQueries.h"

#include "data/DateText.h"
#include "data/Schema.h"

namespace {

QString emptyWhenNull(const SqlDialect& d, const QString& expression)
{
    return QStringLiteral("COALESCE(") + expression + QStringLiteral(", ") + d.textLiteral(QString()) + u')';
}

// The process condition of a report, when one process is chosen.
void narrowToProcess(QString& sql, QVariantList& values, const QString& column, const QString& processCode)
{
    if (processCode.isEmpty())
        return;
    sql += QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
    values << processCode;
}

} // namespace

Statement reportProcessesQuery(const SqlDialect& d, const QString& terminalIp, QDate day)
{
    // Orders of the day, and running orders of any day: drawn through the date and state indexes.
    return {QStringLiteral("SELECT ") +
                d.selectList({{QStringLiteral("B_PR.process_code"), reportprocess::kCode},
                              {QStringLiteral("B_PR.process_name"), reportprocess::kName}}) +
                QStringLiteral(" FROM B_JAKUPJISI_MASTER B_JAK"
                               " INNER JOIN B_PROCESS B_PR ON B_PR.process_code = B_JAK.process_code"
                               " INNER JOIN B_EQUIPMENT B_EQ ON B_EQ.equipment_code = B_JAK.equipment_code"
                               " WHERE B_JAK.seq IN (SELECT seq FROM B_JAKUPJISI_MASTER WHERE end_yn = ?"
                               " UNION SELECT seq FROM B_JAKUPJISI_MASTER WHERE jisi_date = ?)"
                               " AND B_EQ.ipaddress = ?"
                               " GROUP BY B_PR.process_code, B_PR.process_name ORDER BY B_PR.process_name"),
            {schema::code::orderRunning, datetext::date(day), terminalIp}};
}

Statement resultsReportQuery(const SqlDialect& d, const QString& terminalIp, QDate day, const QString& processCode)
{
    namespace col = resultcolumn;
    const QString empty = d.textLiteral(QString());
    // Employee numbers are not unique in every plant database: one name per number, so that no
    // production row is listed twice.
    const QString employeeName = QStringLiteral("(SELECT MAX(D.employee_name) FROM B_EMPLOYEE D"
                                                " WHERE D.employee_no = A.employee_No)");
    QString sql =
        QStringLiteral("SELECT ") +
        d.selectList({
            {QStringLiteral("A.Prod_no"), col::kOrderNo},
            {emptyWhenNull(d, QStringLiteral("A.Op_Seq_sub")), col::kOpSeqSub},
            {emptyWhenNull(d, QStringLiteral("A.Process_Code")), col::kProcessCode},
            {emptyWhenNull(d, QStringLiteral("C.process_name")), col::kProcessName},
            {emptyWhenNull(d, QStringLiteral("B_EQ.equipment_name")), col::kEquipmentName},
            {QStringLiteral("A.Product_Code"), col::kProductCode},
            {emptyWhenNull(d, QStringLiteral("B.pumbun")), col::kPartNo},
            {emptyWhenNull(d, QStringLiteral("B.eono")), col::kRevision},
            {emptyWhenNull(d, QStringLiteral("B.product_name")), col::kProductName},
            {QStringLiteral("A.JisiQty"), col::kPlanned},
            {QStringLiteral("COALESCE(A.Qty, 0) + COALESCE(A.Bad_Qty, 0)"), col::kProduced},
            {QStringLiteral("A.Qty"), col::kGood},
            {QStringLiteral("A.Bad_Qty"), col::kBad},
            {empty, col::kSmallBoxQuantity},
            {empty, col::kSmallBoxPrints},
            {empty, col::kSmallBoxButton},
            {empty, col::kLargeBoxQuantity},
            {empty, col::kLargeBoxPrints},
            {empty, col::kLargeBoxButton},
            {emptyWhenNull(d, QStringLiteral("A.employee_No")), col::kEmployeeNo},
            {emptyWhenNull(d, employeeName), col::kEmployeeName},
            {QStringLiteral("CAR.car_name"), col::kCarName},
            {QStringLiteral("A.Edate"), col::kEndDate},
        }) +
        QStringLiteral(" FROM P_SANGSAN_MASTER A"
                       " INNER JOIN B_PRODUCT_MASTER B ON B.product_code = A.Product_Code"
                       " INNER JOIN B_CAR CAR ON CAR.car_code = B.car_code"
                       " INNER JOIN B_JAKUPJISI_MASTER B_JAK ON B_JAK.seq = A.Seq AND B_JAK.prod_no = A.Prod_no"
                       " INNER JOIN B_PROCESS C ON C.process_code = A.Process_Code"
                       " INNER JOIN B_EQUIPMENT B_EQ ON B_EQ.equipment_code = B_JAK.equipment_code"
                       " WHERE A.JISI_DATE = ? AND B_EQ.ipaddress = ?");
    QVariantList values{datetext::date(day), terminalIp};
    narrowToProcess(sql, values, QStringLiteral("A.Process_Code"), processCode);
    sql += QStringLiteral(" ORDER BY A.Prod_no, A.Op_Seq_sub");
    return {sql, values};
}

Statement defectReportQuery(const SqlDialect& d, const QString& terminalIp, QDate day, const QString& processCode)
{
    namespace col = defectreportcolumn;
    QString sql = QStringLiteral("SELECT ") +
                  d.selectList({
                      {emptyWhenNull(d, QStringLiteral("P_SM.Prod_no")), col::kOrderNo},
                      {emptyWhenNull(d, QStringLiteral("P_SM.Op_Seq_sub")), col::kOpSeqSub},
                      {QStringLiteral("P_BAD.Process_Code"), col::kProcessCode},
                      {QStringLiteral("B_PRO.process_name"), col::kProcessName},
                      {QStringLiteral("B_PM.pumbun"), col::kPartNo},
                      {QStringLiteral("B_PM.eono"), col::kRevision},
                      {QStringLiteral("B_PM.product_name"), col::kProductName},
                      {QStringLiteral("P_BAD.ProcessBad_code"), col::kDefectCode},
                      {QStringLiteral("B_BAD.processbad_name"), col::kDefectName},
                      {QStringLiteral("P_BAD.Bad_Qty"), col::kQuantity},
                      {QStringLiteral("P_BAD.Last_Time"), col::kLastTime},
                      {QStringLiteral("P_BAD.Employee_no"), col::kEmployeeNo},
                      {QStringLiteral("P_BAD.User_Id"), col::kUserId},
                      {QStringLiteral("P_BAD.Bigo"), col::kRemark},
                  }) +
                  QStringLiteral(" FROM P_BADQTY P_BAD"
                                 " INNER JOIN B_PROCESSBAD B_BAD ON B_BAD.processbad_code = P_BAD.ProcessBad_code"
                                 " INNER JOIN B_PROCESS B_PRO ON B_PRO.process_code = P_BAD.Process_Code"
                                 " INNER JOIN P_SANGSAN_MASTER P_SM ON P_SM.Op_Seq_sub = P_BAD.Op_seq_sub"
                                 " LEFT JOIN B_EQUIPMENT B_EQ ON B_EQ.equipment_code = P_SM.Equipment_Code"
                                 " INNER JOIN B_PRODUCT_MASTER B_PM ON B_PM.product_code = P_SM.Product_Code"
                                 " INNER JOIN B_PRODUCT_TYPE B_PT ON B_PT.product_type_code = B_PM.product_type_code"
                                 " INNER JOIN B_CAR B_C ON B_C.car_code = B_PM.car_code"
                                 " INNER JOIN B_JAKUPJISI_MASTER B_JAK ON B_JAK.seq = P_SM.Seq"
                                 // The production row's work date, not the day the defect was recorded.
                                 " WHERE P_SM.jakup_Date = ? AND B_EQ.ipaddress = ?");
    QVariantList values{datetext::date(day), terminalIp};
    narrowToProcess(sql, values, QStringLiteral("B_PRO.process_code"), processCode);
    sql += QStringLiteral(" ORDER BY P_SM.Op_Seq_sub, P_BAD.idx");
    return {sql, values};
}

Statement downtimeReportQuery(const SqlDialect& d, const QString& terminalIp, QDate day, const QString& processCode)
{
    namespace col = downtimereportcolumn;
    QString sql = QStringLiteral("SELECT ") +
                  d.selectList({
                      {QStringLiteral("P_BI.idx"), col::kIdx},
                      {QStringLiteral("P_BI.Op_seq_sub"), col::kOpSeqSub},
                      {QStringLiteral("B_PR.process_name"), col::kProcessName},
                      {QStringLiteral("B_E.equipment_code"), col::kEquipmentCode},
                      {QStringLiteral("B_E.equipment_name"), col::kEquipmentName},
                      {QStringLiteral("P_BI.Stime"), col::kStartTime},
                      {QStringLiteral("P_BI.Etime"), col::kEndTime},
                      {QStringLiteral("B_PR.process_code"), col::kProcessCode},
                      {QStringLiteral("P_BI.Bigadong_Code"), col::kDowntimeCode},
                      {QStringLiteral("B_BI.bigadong_name"), col::kDowntimeName},
                      {QStringLiteral("P_BI.Min"), col::kMinutes},
                  }) +
                  QStringLiteral(" FROM P_BIGADONG P_BI"
                                 " LEFT JOIN B_BIGADONG B_BI ON B_BI.bigadong_code = P_BI.Bigadong_Code"
                                 " LEFT JOIN P_SANGSAN_MASTER P_SM ON P_SM.Op_Seq_sub = P_BI.Op_seq_sub"
                                 " INNER JOIN B_EQUIPMENT B_E ON B_E.equipment_code = P_BI.EquipMent_Code"
                                 // The process comes from the production row: an entry without one is not listed.
                                 " INNER JOIN B_PROCESS B_PR ON B_PR.process_code = P_SM.Process_Code"
                                 " INNER JOIN B_JAKUPJISI_MASTER B_JAK ON B_JAK.seq = P_SM.Seq"
                                 " WHERE P_BI.Biga_Date = ? AND B_E.ipaddress = ?");
    QVariantList values{datetext::date(day), terminalIp};
    narrowToProcess(sql, values, QStringLiteral("P_SM.Process_Code"), processCode);
    sql += QStringLiteral(" ORDER BY P_BI.idx");
    return {sql, values};
}
