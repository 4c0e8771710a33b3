#include "reports/ReportQueries.h"

#include "fixtures/DemoPlantFixture.h"

#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 12, 15);
const QString kOtherTerminal = QStringLiteral("192.168.10.52");
const QString kNoMachines = QStringLiteral("10.99.0.7");

class ReportQueriesTest : public DemoPlantFixture {
protected:
    Rows rows(const Statement& query)
    {
        Rows out;
        EXPECT_TRUE(terminal.db.queryAt(query, QStringLiteral("test"), out)) << query.sql.toStdString();
        return out;
    }
    // One column of the rows, or several joined by '|'; NULL as empty.
    QStringList texts(const Statement& query, const QStringList& names)
    {
        const Rows result = rows(query);
        QStringList out;
        for (qsizetype r = 0; r < result.size(); ++r) {
            QStringList fields;
            for (const QString& name : names) {
                const QVariant field = result.value(r, name);
                fields << (field.isNull() ? QString() : field.toString());
            }
            out << fields.join(u'|');
        }
        return out;
    }
    const SqlDialect& d() const { return terminal.db.dialect(); }
};

// A terminal whose address no machine carries sees no process and empty reports.
TEST_P(ReportQueriesTest, AnAddressWithoutMachinesSeesNothing)
{
    for (const Statement& query :
         {reportProcessesQuery(d(), kNoMachines, kToday), resultsReportQuery(d(), kNoMachines, kToday, {}),
          defectReportQuery(d(), kNoMachines, kToday, {}), downtimeReportQuery(d(), kNoMachines, kToday, {})})
        EXPECT_EQ(rows(query).size(), 0) << query.sql.toStdString();
}

// The processes of the day's orders and of the orders still running from earlier days, by name.
TEST_P(ReportQueriesTest, ProcessButtonsOfTheDayAndOfOrdersStillRunning)
{
    const struct {
        const char* what;
        QString ip;
        QDate day;
        QStringList processes;
    } cases[] = {
        {"today", kIp, kToday, {"PR50=검사", "PR40=도장", "PR10=사출", "PR30=조립", "PR20=프레스"}},
        // No order is dated two days ago: the orders running since three days ago, yesterday and today.
        {"a day without orders", kIp, kToday.addDays(-4), {"PR40=도장", "PR10=사출", "PR20=프레스"}},
        {"the other terminal", kOtherTerminal, kToday, {"PR10=사출"}},
    };
    for (const auto& c : cases) {
        const QStringList found =
            texts(reportProcessesQuery(d(), c.ip, c.day), {reportprocess::kCode, reportprocess::kName})
                .replaceInStrings(QStringLiteral("|"), QStringLiteral("="));
        EXPECT_EQ(found, c.processes) << c.what;
    }
}

// The production rows of the orders of the picked day on the terminal's machines, one process or
// all; the running orders of other days get buttons but no rows.
TEST_P(ReportQueriesTest, ResultsOfTheDayNarrowedByProcess)
{
    const struct {
        QDate day;
        QString process;
        QStringList rows;
    } cases[] = {
        {kToday, {}, {"20261215001001", "20261215002001", "20261215003001"}},
        {kToday, QStringLiteral("PR10"), {"20261215001001", "20261215002001"}},
        {kToday, QStringLiteral("PR40"), {"20261215003001"}},
        {kToday, QStringLiteral("PR30"), {}},
        {kToday.addDays(-1), {}, {"20261214001001", "20261214002001", "20261214003001"}},
        {kToday.addDays(-4), {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(texts(resultsReportQuery(d(), kIp, c.day, c.process), {resultcolumn::kOpSeqSub}), c.rows)
            << c.day.toString(Qt::ISODate).toStdString() << " " << c.process.toStdString();
    }
}

// Every column of a running job's row: produced counts good and defective pieces; the packing
// columns are empty for the screen to fill.
TEST_P(ReportQueriesTest, ResultRowCarriesTheProductionRowNumberAndTheQuantities)
{
    namespace col = resultcolumn;
    const QStringList columns{col::kOrderNo,
                              col::kOpSeqSub,
                              col::kProcessCode,
                              col::kProcessName,
                              col::kEquipmentName,
                              col::kProductCode,
                              col::kPartNo,
                              col::kRevision,
                              col::kProductName,
                              col::kPlanned,
                              col::kProduced,
                              col::kGood,
                              col::kBad,
                              col::kSmallBoxQuantity,
                              col::kSmallBoxPrints,
                              col::kSmallBoxButton,
                              col::kLargeBoxQuantity,
                              col::kLargeBoxPrints,
                              col::kLargeBoxButton,
                              col::kEmployeeNo,
                              col::kEmployeeName,
                              col::kCarName,
                              col::kEndDate};
    const QStringList found = texts(resultsReportQuery(d(), kIp, kToday, QStringLiteral("PR10")), columns);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(1), QStringLiteral("20261215002|20261215002001|PR10|사출|사출기 2호기 (450T)|SF2001|86511-AA000|"
                                          "A|프론트 범퍼 커버 (사출)|400|123|120|3|||||||E1003|박민수|아반떼|"));
}

// Defects are listed by the work date of their production row.
TEST_P(ReportQueriesTest, DefectsOfTheDaysProductionRows)
{
    const struct {
        QDate day;
        QString process;
        QStringList rows;
    } cases[] = {
        {kToday, {}, {"20261215001001|BD02|6", "20261215001001|BD06|4", "20261215002001|BD04|3"}},
        {kToday, QStringLiteral("PR10"), {"20261215001001|BD02|6", "20261215001001|BD06|4", "20261215002001|BD04|3"}},
        {kToday, QStringLiteral("PR40"), {}},
        {kToday.addDays(-1), QStringLiteral("PR20"), {"20261214002001|BD07|6", "20261214002001|BD08|4"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            texts(defectReportQuery(d(), kIp, c.day, c.process),
                  {defectreportcolumn::kOpSeqSub, defectreportcolumn::kDefectCode, defectreportcolumn::kQuantity}),
            c.rows)
            << c.day.toString(Qt::ISODate).toStdString() << " " << c.process.toStdString();
    }
}

// A downtime period just started (no code yet) is listed with an empty name; an entry whose
// production row is missing is not.
TEST_P(ReportQueriesTest, DowntimeOfTheDayWithOpenPeriods)
{
    const QString insert = QStringLiteral(
        "INSERT INTO P_BIGADONG (Prod_No, Seq, Op_seq, Op_seq_sub, EquipMent_Code, Bigadong_Code, Biga_Date, Sdate,"
        " Stime, Employee_su, Bigo, Last_Date, Last_Time, User_Id) VALUES ('', '', ?, ?, ?, '', ?, ?, ?, NULL, '', ?,"
        " '101500', 'E1001')");
    ASSERT_TRUE(
        exec(insert, {"20261215002", "20261215002001", "R002", "2026-12-15", "2026-12-15", "10:15", "2026-12-15"}));
    ASSERT_TRUE(
        exec(insert, {"20261215077", "20261215077001", "R002", "2026-12-15", "2026-12-15", "10:20", "2026-12-15"}));
    const QStringList columns{downtimereportcolumn::kOpSeqSub,     downtimereportcolumn::kProcessName,
                              downtimereportcolumn::kDowntimeCode, downtimereportcolumn::kDowntimeName,
                              downtimereportcolumn::kStartTime,    downtimereportcolumn::kMinutes};
    const QStringList all{"20261215001001|사출|BG07|작업 준비|06:00|15", "20261215002001|사출|BG07|작업 준비|08:10|15",
                          "20261215002001|사출|||10:15|"};
    EXPECT_EQ(texts(downtimeReportQuery(d(), kIp, kToday, {}), columns), all);
    EXPECT_EQ(texts(downtimeReportQuery(d(), kIp, kToday, QStringLiteral("PR10")), columns), all);
    EXPECT_EQ(texts(downtimeReportQuery(d(), kIp, kToday, QStringLiteral("PR40")), columns), QStringList());
    EXPECT_EQ(texts(downtimeReportQuery(d(), kOtherTerminal, kToday, {}), columns), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Engines, ReportQueriesTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
