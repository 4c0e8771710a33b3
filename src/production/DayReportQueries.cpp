#include "production/DayReportQueries.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/SharedFunctions.h"
#include "production/DefectEntry.h"

namespace code = schema::code;

Statement equipmentButtonsQuery(const QString& terminalIp)
{
    // A work order of any date counts, as long as it has one.
    return {QStringLiteral("SELECT DISTINCT b_eq.equipment_code, b_eq.equipment_name"
                           " FROM B_JAKUPJISI_MASTER B_JAK"
                           " INNER JOIN B_EQUIPMENT b_eq ON b_eq.equipment_code = B_JAK.equipment_code"
                           " WHERE b_eq.ipaddress = ? AND B_JAK.end_yn = ? AND B_JAK.jisi_date IS NOT NULL"
                           " ORDER BY b_eq.equipment_name"),
            {terminalIp, code::orderRunning}};
}

Statement dayReportJobQuery(const SqlDialect& d, const QString& equipment, const QString& opSeqSub)
{
    const auto as = [&](const char* alias) { return QStringLiteral(" AS ") + d.alias(QString::fromUtf8(alias)); };
    const QString sql =
        QStringLiteral("SELECT ") + d.top(1) + QStringLiteral("B_JAK.seq") + as("작업지시번호") +
        QStringLiteral(", B_JAK.jisi_date") + as("지시일자") + QStringLiteral(", P_SAN.op_seq_sub") +
        as("생산실적번호") + QStringLiteral(", P_SAN.idx") + as("행번호") +
        QStringLiteral(", CASE WHEN B_JAK.juya_gubun = ? OR B_JAK.juya_gubun IS NULL THEN ") +
        d.textLiteral(QStringLiteral("주간")) + QStringLiteral(" WHEN B_JAK.juya_gubun = ? THEN ") +
        d.textLiteral(QStringLiteral("야간")) + QStringLiteral(" END") + as("주야구분") +
        QStringLiteral(", B_PR.process_code") + as("공정코드") + QStringLiteral(", B_PR.process_name") + as("공정명") +
        QStringLiteral(", P_SAN.equipment_code") + as("설비코드") + QStringLiteral(", B_JAK.product_code") +
        as("제품코드") + QStringLiteral(", B_C.car_code") + as("차종코드") + QStringLiteral(", B_C.car_name") +
        as("차종명") + QStringLiteral(", B_PM.pumbun") + as("품번") + QStringLiteral(", B_PM.eono") + as("Rev.No") +
        QStringLiteral(", B_PM.product_name") + as("품명") + QStringLiteral(", B_PM.standard") + as("규격") +
        // An order entered at a terminal has no quantities yet (NULL): they count as 0.
        QStringLiteral(", CASE WHEN B_JAK.order_qty - COALESCE(B_JAK.qty, 0) >= 0"
                       " THEN B_JAK.order_qty - COALESCE(B_JAK.qty, 0) - COALESCE(B_JAK.bad_qty, 0) ELSE 0 END") +
        as("지시수량") + QStringLiteral(", COALESCE(P_SAN.qty, 0)") + as("양품수량") +
        QStringLiteral(", COALESCE(P_SAN.bad_qty, 0)") + as("불량수량") + QStringLiteral(", ") +
        enteredDefectsOf(QStringLiteral("P_SAN.op_seq_sub")) + as("불량입력수량") +
        QStringLiteral(", P_SAN.employee_su") + as("작업인원") + QStringLiteral(", COALESCE(B_EM.employee_name, '')") +
        as("작업자") + QStringLiteral(", P_SAN.employee_no") + as("작업자사번") + QStringLiteral(", P_SAN.sdate") +
        as("시작일자") + QStringLiteral(", P_SAN.stime") + as("시작시간") + QStringLiteral(", P_SAN.edate") +
        as("종료일자") + QStringLiteral(", P_SAN.etime") + as("종료시간") +
        QStringLiteral(", COALESCE(B_EMP1.employee_name, '')") + as("작업자1") + QStringLiteral(", ''") +
        as("작업자2") + QStringLiteral(", ''") + as("작업자3") + QStringLiteral(", B_PM.type") + as("제품구분") +
        QStringLiteral(", B_PM.product_type_code") + as("제품유형코드") +
        QStringLiteral(" FROM B_JAKUPJISI_MASTER B_JAK"
                       " INNER JOIN P_SANGSAN_MASTER P_SAN ON B_JAK.seq = P_SAN.seq"
                       " LEFT JOIN B_PRODUCT_MASTER B_PM ON B_PM.product_code = B_JAK.product_code"
                       " INNER JOIN B_CAR B_C ON B_C.car_code = B_PM.car_code"
                       " LEFT JOIN B_EMPLOYEE B_EM ON B_EM.employee_no = P_SAN.employee_no"
                       " LEFT JOIN B_PROCESS B_PR ON B_PR.process_code = B_JAK.process_code"
                       " LEFT JOIN B_EQUIPMENT b_eq ON b_eq.equipment_code = B_JAK.equipment_code"
                       " LEFT JOIN B_EMPLOYEE B_EMP1 ON B_EMP1.employee_no = P_SAN.employee_no"
                       " WHERE B_JAK.end_yn = ? AND P_SAN.equipment_code = ? AND P_SAN.op_seq_sub = ?"
                       " ORDER BY P_SAN.idx DESC") +
        d.limit(1);
    return {sql, {code::shiftDay, code::shiftNight, code::orderRunning, equipment, opSeqSub}};
}

Statement workOrderTotalsQuery(const QString& seq)
{
    return {QStringLiteral("SELECT COALESCE(SUM(COALESCE(qty, 0)), 0) AS qty,"
                           " COALESCE(SUM(COALESCE(bad_qty, 0)), 0) AS bad_qty"
                           " FROM P_SANGSAN_MASTER WHERE seq = ?"),
            {seq}};
}

Statement equipmentProcessNameQuery(const SqlDialect& d, const QString& equipment, const QString& processCode)
{
    return {QStringLiteral("SELECT ") + d.top(1) +
                QStringLiteral("B_PR.process_name FROM B_EQUIPMENT_TIME B_EQ"
                               " INNER JOIN B_PROCESS B_PR ON B_PR.process_code = B_EQ.process_code"
                               " WHERE B_EQ.equipment_code = ?"
                               " ORDER BY CASE WHEN B_EQ.process_code = ? THEN 0 ELSE 1 END, B_EQ.process_code") +
                d.limit(1),
            {equipment, processCode}};
}

Statement inspectionStandardQuery(const QString& productCode)
{
    return {QStringLiteral("SELECT process_test_num FROM Q_CHOJUNGJONGTEST_STD WHERE product_code = ? AND reg_yn = ?"),
            {productCode, code::standardRegistered}};
}

Statement inspectionNumberQuery(const QString& productCode, const QString& seq, int shiftCode)
{
    return {QStringLiteral("SELECT MAX(process_num) FROM Q_CHOJUNGJONGTEST_RESULT"
                           " WHERE product_code = ? AND seq = ? AND process_juya = ?"),
            {productCode, seq, shiftCode}};
}

std::optional<InspectionNumbers> findInspectionNumbers(Database& db, const QString& productCode, const QString& seq,
                                                       int shiftCode, const QString& location)
{
    const QString standard = CleanText(db.QueryValue(inspectionStandardQuery(productCode), location));
    if (standard.isEmpty())
        return std::nullopt;
    return InspectionNumbers{standard,
                             CleanText(db.QueryValue(inspectionNumberQuery(productCode, seq, shiftCode), location))};
}
