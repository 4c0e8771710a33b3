#include "production/PressCount.h"

#include "production/DayReportFixture.h"

namespace {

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
