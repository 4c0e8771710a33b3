#include "production/PressCount.h"

#include "production/DayReportFixture.h"

namespace {

// Units of a linked press: the row's units before counting plus the shots times the cavities, the
// press's own register first.
TEST(PressCount, UnitsFromShotsAndCavities)
{
    const struct {
        double before;
        qint64 shots;
        std::optional<int> press;
        int sheet;
        double units;
    } cases[] = {
        {0, 120, std::nullopt, 1, 120},
        {123, 40, std::nullopt, 4, 283},
        {123, 40, 2, 4, 203},
        {123, 40, 0, 4, 283}, // a register reading 0 is no cavity count
        {50, 0, 8, 1, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linkedUnits(c.before, c.shots, c.press, c.sheet), c.units) << c.before << " " << c.shots;
}

using JobCavitiesTest = DemoPlantFixture;

// The newest condition sheet of the job that gives its shift's C/V; 1 without one.
TEST_P(JobCavitiesTest, NewestSheetOfTheShiftElseOne)
{
    RunningJob job = loadRunningJob(terminal.db, toJobHandOver(demojob::kToday002), QStringLiteral("test"));
    ASSERT_TRUE(job.isLoaded());
    EXPECT_EQ(loadJobCavities(terminal.db, job, QStringLiteral("test")), 1) << "the demo sheet records no C/V";

    const auto sheet = [&](const char* date, const QVariant& day, const QVariant& night) {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Q_MOLDTEST_RESULT (op_seq_sub, product_code, test_date, cv_ju1,"
                                        " cv_ya1) VALUES (?, 'SF2001', ?, ?, ?)"),
                         {job.opSeqSub, QString::fromUtf8(date), day, night}));
    };
    sheet("2026-12-13", 2, 6);
    sheet("2026-12-14", 4, QVariant());
    sheet("2026-12-16", QVariant(), QVariant());
    EXPECT_EQ(loadJobCavities(terminal.db, job, QStringLiteral("test")), 4);
    job.shift = QStringLiteral("야간");
    EXPECT_EQ(loadJobCavities(terminal.db, job, QStringLiteral("test")), 6);
}

INSTANTIATE_TEST_SUITE_P(Engines, JobCavitiesTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
