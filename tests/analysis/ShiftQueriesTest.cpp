#include "analysis/ShiftQueries.h"

#include "ShiftFixture.h"

namespace {

using ShiftQueriesTest = ShiftFixture;

QString spanText(const ShiftJob& j)
{
    const QString format = QStringLiteral("MM-dd HH:mm");
    return j.machine + u' ' + j.opSeqSub + u' ' + j.start.toString(format) + QStringLiteral(" - ") +
           (j.end ? j.end->toString(format) : QStringLiteral("running"));
}

// Each shift of the fixture's day as its clock window holds it: the jobs at their real times, every
// machine of the terminal's processes, the stops of those jobs with the typed ones among them.
TEST_P(ShiftQueriesTest, TheTerminalsMachinesInTheShiftsClockWindow)
{
    const struct {
        const char* name;
        Shift shift;
        QStringList jobs;
        QStringList stops; // code and start, "typed" for typed downtime
        QStringList defects;
    } cases[] = {
        {"day",
         Shift::Day,
         {"R001 20261005101001001 10-05 08:00 - 10-05 12:00", "R001 20261005102001001 10-05 13:00 - running",
          "R003 20261005106001001 10-05 14:00 - 10-05 23:00", "R004 20261004105001001 10-05 08:00 - 10-05 19:50",
          "R006 20261005107001001 10-05 09:00 - running"},
         {"BG01 09:00", "BG03 14:00", "BG02 14:10", "BG05 17:00", "BG04 typed", "BG02 typed", "BG02 05:00"},
         {"BD01", "BD02", "BD03"}},
        {"night",
         Shift::Night,
         {"R001 20261005102001001 10-05 13:00 - running", "R002 20261005103001001 10-05 20:00 - 10-05 23:30",
          "R003 20261005106001001 10-05 14:00 - 10-05 23:00", "R006 20261005107001001 10-05 09:00 - running"},
         {"BG03 14:00", "BG02 14:10", "BG01 21:00", "BG05 17:00", "BG04 typed", "BG02 05:00"},
         {"BD02", "BD03"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShiftWindow window = shiftWindow(kShiftDay, c.shift, services.shifts);
        const std::optional<ShiftRecord> shift = loadShift(terminal.db, kIp, window, QStringLiteral("test"));
        ASSERT_TRUE(shift);
        QStringList machines;
        for (const ShiftMachine& m : shift->machines)
            machines << m.code;
        EXPECT_EQ(machines, QStringList({"R001", "R002", "R003", "R004", "R005", "R006", "R007", "R008", "R009"}))
            << "every machine of the terminal, another terminal's R017 left out";
        EXPECT_FALSE(shift->machines[0].name.isEmpty());
        QStringList jobs;
        for (const ShiftJob& j : shift->jobs)
            jobs << spanText(j);
        EXPECT_EQ(jobs, c.jobs);
        QStringList stops;
        for (const ShiftStop& s : shift->stops)
            stops << s.code + u' ' + (s.start ? s.start->toString(QStringLiteral("HH:mm")) : QStringLiteral("typed"));
        EXPECT_EQ(stops, c.stops);
        QStringList defects;
        for (const ShiftDefect& d : shift->defects)
            defects << d.code;
        EXPECT_EQ(defects, c.defects);
    }
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// A day with nothing on it is an answer: every machine, no job, no stop, no defect.
TEST_P(ShiftQueriesTest, AnEmptyShiftIsAnEmptyRecord)
{
    const ShiftWindow window = shiftWindow(kShiftDay.addDays(-3), Shift::Day, services.shifts);
    const std::optional<ShiftRecord> shift = loadShift(terminal.db, kIp, window, QStringLiteral("test"));
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->machines.size(), 9);
    EXPECT_TRUE(shift->jobs.isEmpty());
    EXPECT_TRUE(shift->stops.isEmpty());
    EXPECT_TRUE(shift->defects.isEmpty());
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, ShiftQueriesTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
