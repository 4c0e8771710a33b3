#include "quality/InspectionQueries.h"

#include "data/Schema.h"

namespace col = inspectioncolumn;

int inspectionShiftCode(const QString& shiftText)
{
    return shiftText == QStringLiteral("주간") ? schema::code::inspectionShiftDay : schema::code::inspectionShiftNight;
}

Statement inspectionItemsQuery(const SqlDialect& d, const QString& productCode, const QString& seq, int shiftCode)
{
    const auto savedText = [](const QString& column) { return QStringLiteral("COALESCE(%1, '')").arg(column); };
    QString samples;
    for (int n = 0; n < col::kSamples.size(); ++n) {
        samples += QStringLiteral(", ") + savedText(QStringLiteral("Q_SRS.") + col::kSamples[n]) +
                   QStringLiteral(" AS ") + d.alias(col::kSamples[n]);
    }
    const QString sql =
        QStringLiteral("SELECT ") +
        d.selectList({{QStringLiteral("Q_SSS.process_test_num_sub"), col::kItemNo},
                      {QStringLiteral("B_TLT.testlist_type_name"), col::kTypeName},
                      {QStringLiteral("B_TL.testlist_code"), col::kTestCode},
                      {QStringLiteral("B_TL.testlist_name"), col::kTestName},
                      {QStringLiteral("Q_SSS.spec_std"), col::kStandard},
                      {QStringLiteral("Q_SSS.spec_min"), col::kMin},
                      {QStringLiteral("Q_SSS.spec_max"), col::kMax},
                      {QStringLiteral("Q_SSS.spec_unit"), col::kUnit},
                      {QStringLiteral("Q_SSS.process_test_gu"), col::kGauge},
                      {QStringLiteral("Q_SSS.process_siryo_su"), col::kSampleCount}}) +
        samples + QStringLiteral(", ") +
        d.selectList({{savedText(QStringLiteral("Q_SRS.process_check")), col::kCheck},
                      {savedText(QStringLiteral("Q_SRS.process_test_result_sub")), col::kVerdict},
                      {savedText(QStringLiteral("Q_SRS.contents_sub")), col::kRemark},
                      {savedText(QStringLiteral("Q_SR.process_tester_id")), col::kInspectorNo},
                      {QStringLiteral("COALESCE(CAST(Q_SR.process_test_check AS VARCHAR(10)), '0')"), col::kComplete},
                      {QStringLiteral("COALESCE(B_EM.employee_name, B_EM2.employee_name, '')"), col::kInspector}}) +
        QStringLiteral(
            " FROM B_PRODUCT_MASTER B_PM"
            " INNER JOIN B_CAR B_C ON B_C.car_code = B_PM.car_code"
            " INNER JOIN Q_CHOJUNGJONGTEST_STD Q_SS ON Q_SS.product_code = B_PM.product_code"
            " INNER JOIN Q_CHOJUNGJONGTEST_STD_SUB Q_SSS ON Q_SS.process_test_num = Q_SSS.process_test_num"
            // The test date is no part of the result's key: a job's shift has one inspection.
            " LEFT JOIN Q_CHOJUNGJONGTEST_RESULT Q_SR ON Q_SR.product_code = B_PM.product_code"
            " AND Q_SR.process_juya = ? AND Q_SR.seq = ?"
            " INNER JOIN B_JAKUPJISI_MASTER B_JM ON B_JM.product_code = B_PM.product_code AND B_JM.seq = ?"
            " LEFT JOIN Q_CHOJUNGJONGTEST_RESULT_SUB Q_SRS ON Q_SSS.process_test_num_sub = Q_SRS.process_test_num_sub"
            " AND Q_SR.process_num = Q_SRS.process_num AND Q_SRS.seq = ?"
            " INNER JOIN B_TESTLIST B_TL ON Q_SSS.testlist_code = B_TL.testlist_code"
            " INNER JOIN B_TESTLIST_TYPE B_TLT ON B_TL.testlist_type_code = B_TLT.testlist_type_code"
            " LEFT JOIN B_EMPLOYEE B_EM ON B_EM.employee_no = Q_SR.process_tester_id"
            " LEFT JOIN B_EMPLOYEE B_EM2 ON B_EM2.employee_no = B_JM.employee_no"
            " WHERE Q_SS.product_code = ? AND Q_SS.reg_yn = ?"
            " ORDER BY Q_SSS.sortby");
    return {sql, {shiftCode, seq, seq, seq, productCode, schema::code::standardRegistered}};
}

Statement standardPictureQuery(const QString& standardNumber)
{
    return {QStringLiteral("SELECT path FROM Q_CHOJUNGJONGTEST_STD WHERE process_test_num = ?"), {standardNumber}};
}

Statement savedVerdictQuery(const QString& productCode, const QString& seq, int shiftCode)
{
    return {QStringLiteral("SELECT Q_R.process_test_result FROM Q_CHOJUNGJONGTEST_RESULT Q_R"
                           " WHERE Q_R.product_code = ? AND Q_R.seq = ? AND Q_R.process_juya = ?"
                           " AND Q_R.process_num = (SELECT MAX(Q_L.process_num) FROM Q_CHOJUNGJONGTEST_RESULT Q_L"
                           " WHERE Q_L.product_code = Q_R.product_code AND Q_L.seq = Q_R.seq"
                           " AND Q_L.process_juya = Q_R.process_juya)"),
            {productCode, seq, shiftCode}};
}
