#include "production/DayReportQueries.h"

#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "data/SqlServerDialect.h"
#include "fixtures/TestDatabase.h"
#include "fixtures/TsqlCheck.h"
#include "production/MouldCheck.h"
#include "quality/InspectionQueries.h"

#include <gtest/gtest.h>

namespace {

TEST(DayReportStatements, ParseAsTsql)
{
    const SqlServerDialect d;
    const QString any = QStringLiteral("X");
    const StatementList statements{
        equipmentButtonsQuery(any),
        dayReportJobQuery(d, any, any),
        workOrderTotalsQuery(any),
        equipmentProcessNameQuery(d, any, any),
        inspectionStandardQuery(any),
        inspectionNumberQuery(any, any, 1),
        mouldLimitQuery(d, any, any),
        mouldShotsQuery(d, any, any, QString()),
        mouldShotsQuery(d, any, any, QStringLiteral("2026-11-15")),
    };
    EXPECT_TRUE(isStrictTsql(statements));
}

TEST(MouldNeedsCheck, OnlyOncePastTheLimit)
{
    const struct {
        const char* limit;
        const char* shots;
        bool needed;
    } cases[] = {
        {"50000", "49999", false}, {"50000", "50000", false}, {"50000", "50001", true},
        {"0", "0", false},         {"0", "1", true},          {"", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mouldNeedsCheck(QString::fromUtf8(c.limit), QString::fromUtf8(c.shots)), c.needed)
            << c.limit << " / " << c.shots;
}

class MouldShotsTest : public ::testing::TestWithParam<DbEngine> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(createSchema(terminal.db));
        ASSERT_TRUE(seedDemoPlant(terminal.db, {QStringLiteral("127.0.0.1"), terminal.clock.today()}));
    }
    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
};

TEST_P(MouldShotsTest, LimitOfTheTypeAndShotsSinceTheLastRepair)
{
    // Shots dated on the grille mould's last repair day (2026-11-25) do not count.
    ASSERT_TRUE(terminal.db.ExecSql(
        {QStringLiteral("INSERT INTO B_METALLIC_COUNT (op_seq_sub, mold_no, product_code, qty, jakup_date)"
                        " VALUES ('R', 'MD-86350-01', 'FG1004', 1000, '2026-11-25')"),
         {}},
        {}));
    const struct {
        const char* mould;
        const char* product;
        const char* limit;
        const char* shots;
    } cases[] = {
        // Repaired 95 and 30 days ago: 5200 + 6400 since, and yesterday's finished job's 400.
        {"MD-86511-01", "SF2001", "50000", "12000"},
        {"MD-84710-01", "FG1005", "50000", "50400"},
        {"MD-86350-01", "FG1004", "30000", "600"},
        // Never repaired: no limit, every shot counts (today's, two days ago's and older).
        {"MD-87721-01", "FG1006", "0", "5311"},
        // Repaired for another product only.
        {"MD-86511-01", "FG1003", "0", "0"},
        {"NO-SUCH-MOULD", "SF2001", "0", "0"},
    };
    for (const auto& c : cases) {
        const MouldShots found = loadMouldShots(terminal.db, QString::fromUtf8(c.mould), QString::fromUtf8(c.product),
                                                QStringLiteral("test"));
        EXPECT_EQ(found.limit, QString::fromUtf8(c.limit)) << c.mould << " " << c.product;
        EXPECT_EQ(found.shots, QString::fromUtf8(c.shots)) << c.mould << " " << c.product;
    }
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

TEST_P(MouldShotsTest, InspectionNumbersNeedARegisteredStandard)
{
    ASSERT_TRUE(terminal.db.ExecSql(
        {QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_RESULT (process_num, product_code, seq, process_test_num)"
                        " VALUES ('20261215001', 'SF2001', '20261215002001', 'QS-SF2001')"),
         {}},
        {}));
    const auto numbers = [&](const char* product, const char* seq) {
        return findInspectionNumbers(terminal.db, QString::fromUtf8(product), QString::fromUtf8(seq), 1,
                                     QStringLiteral("test"));
    };
    const auto recorded = numbers("SF2001", "20261215002001");
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->standard, QStringLiteral("QS-SF2001"));
    EXPECT_EQ(recorded->existing, QStringLiteral("20261215001"));

    const auto first = numbers("FG1001", "20261215003001");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->standard, QStringLiteral("QS-FG1001"));
    EXPECT_EQ(first->existing, QString());

    EXPECT_FALSE(numbers("FG1004", "20261215004001")) << "drafted, not registered";
    EXPECT_FALSE(numbers("FG1003", "20261214004001")) << "no standard at all";
}

// Where the plant's tables hold several rows for what the screen reads as one (a machine in two
// processes, a day and a night inspection of one order, a mould listed with two types), the answer
// is the same on every engine and every plan.
TEST_P(MouldShotsTest, EachValueReadFromAFirstRowIsOneAnswer)
{
    ASSERT_TRUE(terminal.db.ExecSqlList(
        {{QStringLiteral("INSERT INTO B_EQUIPMENT_TIME (equipment_code, process_code, product_code)"
                         " VALUES ('R002', 'PR30', 'FG1002')"),
          {}},
         {QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_RESULT (process_num, product_code, seq, process_test_num,"
                         " process_test_result, process_juya) VALUES ('20261215002', 'SF2001', '20261215002001',"
                         " 'QS-SF2001', '1', 0)"),
          {}},
         {QStringLiteral("INSERT INTO B_METALLIC (mold_no, product_code, metallic_type_code)"
                         " VALUES ('MD-86511-01', 'FG1003', 'MT-S')"),
          {}}},
        {}));
    Database& db = terminal.db;
    const auto value = [&](const Statement& query) { return db.QueryValue(query, QStringLiteral("test")).toString(); };
    const auto inspection = [&](int shift) {
        return findInspectionNumbers(db, QStringLiteral("SF2001"), QStringLiteral("20261215002001"), shift,
                                     QStringLiteral("test"))
            .value_or(InspectionNumbers{})
            .existing;
    };
    const struct {
        const char* what;
        QString found;
        const char* expected;
    } cases[] = {
        {"the process of the job",
         value(equipmentProcessNameQuery(db.dialect(), QStringLiteral("R002"), QStringLiteral("PR30"))), "조립"},
        {"the other process of the job",
         value(equipmentProcessNameQuery(db.dialect(), QStringLiteral("R002"), QStringLiteral("PR10"))), "사출"},
        {"no job: the first process", value(equipmentProcessNameQuery(db.dialect(), QStringLiteral("R002"), {})),
         "사출"},
        {"the day's inspection", inspection(1), "20261215001"},
        {"the night's inspection", inspection(0), "20261215002"},
        {"the day's verdict", value(savedVerdictQuery(QStringLiteral("SF2001"), QStringLiteral("20261215002001"), 1)),
         "0"},
        {"the night's verdict", value(savedVerdictQuery(QStringLiteral("SF2001"), QStringLiteral("20261215002001"), 0)),
         "1"},
        {"the higher of the mould's limits",
         loadMouldShots(db, QStringLiteral("MD-86511-01"), QStringLiteral("SF2001"), QStringLiteral("test")).limit,
         "80000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.found, QString::fromUtf8(c.expected)) << c.what;
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, MouldShotsTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
