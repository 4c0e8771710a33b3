#include "analysis/PressPace.h"

#include "ShiftFixture.h"

#include <QTemporaryDir>

namespace {

QDateTime on(const QDate& day, int hour, int minute, int second = 0)
{
    return QDateTime(day, QTime(hour, minute, second));
}

const QString kJobA = QStringLiteral("20261005101001001"); // R001, SF2001, 08:00-12:00
const QString kJobB = QStringLiteral("20261005102001001"); // R001, FG1003, from 13:00
const QString kJobR003 = QStringLiteral("20261005106001001"); // R003, FG1003

ShiftFrame dayFrame()
{
    return {{on(kShiftDay, 8, 0), on(kShiftDay, 20, 0)}, on(kShiftDay, 20, 0), {}};
}

// Twenty cycles of 30 s best, 20 cycles taken in 630 s and a minute of short stop: 600 s of ideal time
// in 690 s. What lies outside the shift, or belongs to a job with no best cycle, counts no pace.
TEST(PressPaceTest, PerformanceIsTheBestCyclesTimeOverTheTimeTakenWithShortStops)
{
    PressRecord record;
    record.bestSecondsOfJob = {{kJobA, 30.0}};
    record.buckets = {
        {QStringLiteral("R001"), kJobA, on(kShiftDay, 7, 50), 10, 200'000}, // the night before
        {QStringLiteral("R001"), kJobA, on(kShiftDay, 8, 0), 10, 300'000},
        {QStringLiteral("R001"), kJobA, on(kShiftDay, 8, 10), 10, 330'000},
        {QStringLiteral("R002"), kJobB, on(kShiftDay, 8, 10), 10, 330'000}, // no best cycle known
    };
    record.shortStops = {
        {QStringLiteral("R001"), kJobA, on(kShiftDay, 7, 59, 30), on(kShiftDay, 8, 0, 30)}, // half in the shift
        {QStringLiteral("R001"), kJobA, on(kShiftDay, 8, 15), on(kShiftDay, 8, 15, 30)},
        {QStringLiteral("R002"), kJobB, on(kShiftDay, 9, 0), on(kShiftDay, 9, 2)},
        {QStringLiteral("R002"), kJobB, on(kShiftDay, 21, 0), on(kShiftDay, 21, 5)}, // the night after
    };
    const QHash<QString, MachinePace> paces = machinePaces(record, dayFrame());
    const MachinePace r001 = paces.value(QStringLiteral("R001"));
    EXPECT_EQ(r001.shortStops, 2);
    EXPECT_DOUBLE_EQ(r001.shortStopMinutes, 1.0);
    ASSERT_TRUE(r001.performance);
    EXPECT_NEAR(*r001.performance, 600.0 / 690.0, 1e-9);
    const MachinePace r002 = paces.value(QStringLiteral("R002"));
    EXPECT_EQ(r002.shortStops, 1);
    EXPECT_DOUBLE_EQ(r002.shortStopMinutes, 2.0);
    EXPECT_FALSE(r002.performance);
    EXPECT_FALSE(paces.contains(QStringLiteral("R003")));

}

using PressRecordTest = ShiftFixture;

// The best cycle of a job is the fastest ten minutes (of at least five cycles) of its product on its
// machine over the last 30 days, whichever production row ran them; the product comes from the
// database, the cycles from the terminal's press history.
TEST_P(PressRecordTest, TheBestCycleIsTheProductsOnTheMachineOverThirtyDays)
{
    QTemporaryDir folder;
    const ErrorLog log(folder.path(), terminal.clock);
    PressHistory history(folder.path(), terminal.clock, log);
    const QDate before = kShiftDay.addDays(-20);
    history.addCycles(QStringLiteral("R001"), kJobA, on(kShiftDay, 8, 5), 320'000, 10);  // 32 s
    history.addCycles(QStringLiteral("R001"), kJobA, on(kShiftDay, 9, 5), 310'000, 10);  // 31 s
    history.addCycles(QStringLiteral("R001"), kJobB, on(kShiftDay, 14, 5), 500'000, 10); // 50 s
    // Of FG1003 earlier: too few cycles to be a best, or on another machine.
    history.addCycles(QStringLiteral("R001"), kJobB, on(before, 14, 5), 60'000, 3);
    history.addCycles(QStringLiteral("R003"), kJobR003, on(kShiftDay, 15, 5), 200'000, 10);
    // Of SF2001 twenty days before on the same machine, under the row of another order (R001's job A
    // row is the only SF2001 row of the fixture, so the bucket carries its number): 29 s.
    history.addCycles(QStringLiteral("R001"), kJobA, on(before, 10, 5), 290'000, 10);
    // Forty days before: out of the 30.
    history.addCycles(QStringLiteral("R001"), kJobA, on(kShiftDay.addDays(-35), 10, 5), 100'000, 10);

    ShiftRecord shift;
    shift.machines = {{QStringLiteral("R001"), QString()}, {QStringLiteral("R003"), QString()}};
    const PressRecord record = loadPressRecord(terminal.db, history, shift, dayFrame(), QStringLiteral("test"));
    EXPECT_EQ(record.buckets.size(), 4);
    EXPECT_EQ(record.bestSecondsOfJob.value(kJobA), 29.0);
    EXPECT_EQ(record.bestSecondsOfJob.value(kJobB), 50.0);
    EXPECT_EQ(record.bestSecondsOfJob.value(kJobR003), 20.0);

    const QHash<QString, MachinePace> paces = machinePaces(record, dayFrame());
    ASSERT_TRUE(paces.value(QStringLiteral("R001")).performance);
    EXPECT_NEAR(*paces.value(QStringLiteral("R001")).performance, (29.0 * 20 + 50.0 * 10) / (630 + 500), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Engines, PressRecordTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
