#include "analysis/ShiftQueries.h"

#include "ShiftFixture.h"

namespace {

using ShiftQueriesTest = ShiftFixture;

TEST_P(ShiftQueriesTest, TheTerminalsMachinesInTheChosenShift)
{
    const std::optional<ShiftRecord> day = loadShift(terminal.db, kIp, kShiftDay, Shift::Day, QStringLiteral("test"));
    ASSERT_TRUE(day);
    QStringList jobs;
    for (const ShiftJob& j : day->jobs)
        jobs << j.machine + u' ' + j.opSeqSub + u' ' + j.partNo + u' ' + j.start.toString(QStringLiteral("HH:mm")) +
                    u'-' + (j.end ? j.end->toString(QStringLiteral("HH:mm")) : QStringLiteral("running"));
    EXPECT_EQ(jobs, QStringList({"R001 20261005101001001 86511-AA000 08:00-12:00",
                                 "R001 20261005102001001 86611-AA000 12:30-running"}))
        << "a null shift code is the day; the night and another terminal's machine are left out";
    ASSERT_EQ(day->stops.size(), 2);
    EXPECT_EQ(day->stops[1].code, QStringLiteral("BG03"));
    EXPECT_DOUBLE_EQ(day->stops[1].minutes, 45);
    EXPECT_FALSE(day->stops[1].name.isEmpty());
    ASSERT_EQ(day->defects.size(), 3);

    const QList<ParetoBar> defects = pareto(defectEntries(day->defects));
    ASSERT_EQ(defects.size(), 2);
    EXPECT_EQ(defects[0].code, QStringLiteral("BD01"));
    EXPECT_DOUBLE_EQ(defects[0].total, 50);
    EXPECT_EQ(defects[0].entries.size(), 2) << "a touch lists both entries";

    const QList<MachineOee> oee = machineOee(day->jobs, day->stops, QDateTime(kShiftDay, QTime(17, 0)));
    ASSERT_EQ(oee.size(), 1);
    EXPECT_FALSE(oee[0].machineName.isEmpty());
    EXPECT_DOUBLE_EQ(*oee[0].availability, (540.0 - 75) / 540);
    EXPECT_DOUBLE_EQ(*oee[0].quality, 830.0 / 900);

    const std::optional<ShiftRecord> night =
        loadShift(terminal.db, kIp, kShiftDay, Shift::Night, QStringLiteral("test"));
    ASSERT_TRUE(night);
    ASSERT_EQ(night->jobs.size(), 1);
    EXPECT_EQ(night->jobs[0].machine, QStringLiteral("R002"));
    EXPECT_EQ(night->stops.size(), 1);
    EXPECT_EQ(night->defects.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, ShiftQueriesTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
