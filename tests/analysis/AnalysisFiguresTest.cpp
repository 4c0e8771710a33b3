#include "analysis/JobSpan.h"
#include "analysis/Pareto.h"
#include "analysis/ShiftCharts.h"
#include "analysis/ShiftFigures.h"
#include "analysis/ShiftQueries.h"

#include <gtest/gtest.h>

namespace {

const QDate kDay(2026, 12, 13);
QDateTime at(int hour, int minute, int days = 0)
{
    return QDateTime(kDay.addDays(days), QTime(hour, minute));
}

// How a production row's stored times give its real span.
TEST(JobSpan, RealTimesFromWhatTheRowHolds)
{
    const struct {
        const char* name;
        StoredJobTimes stored;
        std::optional<QDateTime> firstStop;
        std::optional<JobSpan> span;
    } cases[] = {
        {"never saved: the start day it holds, running",
         {"2026-12-13", "08:00", "", "", true},
         std::nullopt,
         JobSpan{at(8, 0), std::nullopt}},
        {"started the day after its order date, the save wrote the order date",
         {"2026-12-12", "08:00", "2026-12-13", "17:00", false},
         std::nullopt,
         JobSpan{at(8, 0), at(17, 0)}},
        {"a night job over midnight",
         {"2026-12-13", "20:30", "2026-12-14", "05:10", false},
         std::nullopt,
         JobSpan{at(20, 30), at(5, 10, 1)}},
        {"middle-saved, its order in progress: running from its real start",
         {"2026-12-12", "08:00", "2026-12-13", "12:00", true},
         std::nullopt,
         JobSpan{at(8, 0), std::nullopt}},
        {"over a day: its first stop shows the day it began",
         {"2026-12-11", "07:00", "2026-12-13", "08:00", false},
         at(9, 0, -1),
         JobSpan{at(7, 0, -1), at(8, 0)}},
        {"ended at its start clock on the day it began",
         {"2026-12-13", "08:00", "2026-12-13", "08:00", false},
         std::nullopt,
         JobSpan{at(8, 0), at(8, 0)}},
        {"seconds in the stored clocks",
         {"2026-12-13", "08:00:30", "2026-12-13", "09:00:00", false},
         std::nullopt,
         JobSpan{at(8, 0).addSecs(30), at(9, 0)}},
        {"no start time: no place on the time axis",
         {"2026-12-13", "", "2026-12-13", "17:00", false},
         std::nullopt,
         std::nullopt},
        {"finished without an end: no place either",
         {"2026-12-13", "08:00", "", "", false},
         std::nullopt,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<JobSpan> span = realJobSpan(c.stored, c.firstStop);
        ASSERT_EQ(span.has_value(), c.span.has_value());
        if (!span)
            continue;
        EXPECT_EQ(span->start, c.span->start);
        EXPECT_EQ(span->end, c.span->end);
    }
}

struct Expected {
    const char* machine;
    double shift, planned, downtime, run, idle;
    std::optional<double> availability; // percent
    std::optional<double> quality;      // percent
};

// One machine's whole-record figures, in the order of Expected.
struct ShiftCase {
    const char* name;
    Shift shift;
    QDateTime now;
    QList<ShiftJob> jobs;
    QList<ShiftStop> stops;
    QList<Expected> machines;
    QStringList downtimeBars; // "code total"
};

QList<ShiftMachine> machinesOf(const QList<Expected>& expected)
{
    QList<ShiftMachine> machines;
    for (const Expected& e : expected)
        machines.append({QString::fromUtf8(e.machine), QString::fromUtf8(e.machine)});
    return machines;
}

// A table of shifts worked by hand: the shift's clock window cuts jobs and stops, typed downtime and
// overlapping stops count as they should, planned stops are taken from the planned busy time, idle
// time without a job is a loss of its own.
TEST(ShiftFigures, AvailabilityOfEveryMachineAsWorkedByHand)
{
    const QDateTime nextMorning = at(9, 0, 1);
    const ShiftCase cases[] = {
        {"downtime typed on the dialog counts",
         Shift::Day,
         nextMorning,
         {{.machine = "R004", .opSeqSub = "J1", .start = at(8, 0), .end = at(19, 50), .good = 3200, .bad = 18}},
         {{.machine = "R004", .opSeqSub = "J1", .code = "BG02", .minutes = 90}},
         {{"R004", 720, 0, 90, 620, 10, 620.0 / 720 * 100, 3200.0 / 3218 * 100}},
         {"BG02 90"}},
        {"a stop inside another counts once",
         Shift::Day,
         nextMorning,
         {{.machine = "R001", .opSeqSub = "J1", .start = at(8, 0), .end = at(20, 0), .good = 100}},
         {{.machine = "R001", .opSeqSub = "J1", .code = "BG01", .start = at(10, 0), .end = at(10, 40), .minutes = 40},
          {.machine = "R001", .opSeqSub = "J1", .code = "BG02", .start = at(10, 5), .end = at(10, 35), .minutes = 30}},
         {{"R001", 720, 0, 40, 680, 0, 680.0 / 720 * 100, 100}},
         {"BG01 40"}},
        {"a day job into the night: its day part",
         Shift::Day,
         nextMorning,
         {{.machine = "R003", .opSeqSub = "J1", .start = at(14, 0), .end = at(23, 0), .good = 900, .bad = 90}},
         {{.machine = "R003", .opSeqSub = "J1", .code = "BG04", .minutes = 30}},
         {{"R003", 720, 0, 20, 340, 360, 340.0 / 720 * 100, 900.0 / 990 * 100}},
         {"BG04 20"}},
        {"a day job into the night: its night part",
         Shift::Night,
         nextMorning,
         {{.machine = "R003", .opSeqSub = "J1", .start = at(14, 0), .end = at(23, 0), .good = 900, .bad = 90}},
         {{.machine = "R003", .opSeqSub = "J1", .code = "BG04", .minutes = 30}},
         {{"R003", 720, 0, 10, 170, 540, 170.0 / 720 * 100, 900.0 / 990 * 100}},
         {"BG04 10"}},
        {"a job left running ends with the day shift",
         Shift::Day,
         nextMorning,
         {{.machine = "R002", .opSeqSub = "J1", .start = at(8, 0)}},
         {},
         {{"R002", 720, 0, 0, 720, 0, 100, std::nullopt}},
         {}},
        {"the shift so far: a running job and a running stop up to now",
         Shift::Day,
         at(11, 30),
         {{.machine = "R002", .opSeqSub = "J1", .start = at(7, 0), .good = 50}},
         {{.machine = "R002", .opSeqSub = "J1", .code = "BG03", .start = at(11, 0)}},
         {{"R002", 210, 0, 30, 180, 0, 180.0 / 210 * 100, 100}},
         {"BG03 30"}},
        {"planned stops, timed and typed, are no loss",
         Shift::Day,
         nextMorning,
         {{.machine = "R003", .opSeqSub = "J1", .start = at(8, 0), .end = at(18, 0), .good = 10}},
         {{.machine = "R003", .opSeqSub = "J1", .code = "BG05", .start = at(12, 0), .end = at(13, 0), .minutes = 60},
          {.machine = "R003", .opSeqSub = "J1", .code = "BG01", .start = at(15, 0), .end = at(15, 30), .minutes = 30},
          {.machine = "R003", .opSeqSub = "J1", .code = "BG06", .minutes = 30}},
         {{"R003", 720, 90, 30, 480, 120, 480.0 / 630 * 100, 100}},
         {"BG05 60", "BG01 30", "BG06 30"}},
        {"a machine without a job is idle",
         Shift::Night,
         nextMorning,
         {{.machine = "R001", .opSeqSub = "J1", .start = at(20, 0), .end = at(8, 0, 1), .good = 5}},
         {},
         {{"R001", 720, 0, 0, 720, 0, 100, 100}, {"R009", 720, 0, 0, 0, 720, 0, std::nullopt}},
         {}},
        {"a shift not begun yet",
         Shift::Night,
         at(11, 30),
         {{.machine = "R001", .opSeqSub = "J1", .start = at(8, 0)}},
         {},
         {{"R001", 0, 0, 0, 0, 0, std::nullopt, std::nullopt}},
         {}},
    };
    const ShiftSettings settings{.plannedStopCodes = {"BG05", "BG06"}};
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ShiftRecord record{machinesOf(c.machines), c.jobs, c.stops, {}};
        const ShiftFrame frame{shiftWindow(kDay, c.shift, settings), c.now, settings.plannedStopCodes};
        const QList<MachineShift> machines = machineShifts(record, frame);
        ASSERT_EQ(machines.size(), c.machines.size());
        for (qsizetype i = 0; i < machines.size(); ++i) {
            const MachineShift& m = machines[i];
            const Expected& e = c.machines[i];
            SCOPED_TRACE(e.machine);
            EXPECT_DOUBLE_EQ(m.shiftMinutes, e.shift);
            EXPECT_DOUBLE_EQ(m.plannedStopMinutes, e.planned);
            EXPECT_DOUBLE_EQ(m.downtimeMinutes, e.downtime);
            EXPECT_DOUBLE_EQ(m.runMinutes, e.run);
            EXPECT_DOUBLE_EQ(m.idleMinutes, e.idle);
            ASSERT_EQ(m.availability.has_value(), e.availability.has_value());
            if (e.availability) {
                EXPECT_NEAR(*m.availability * 100, *e.availability, 1e-9);
            }
            ASSERT_EQ(m.quality.has_value(), e.quality.has_value());
            if (e.quality) {
                EXPECT_NEAR(*m.quality * 100, *e.quality, 1e-9);
            }
        }
        QStringList bars;
        for (const ParetoBar& b : pareto(downtimeEntries(record, countedStopMinutes(record, frame))))
            bars << b.code + u' ' + QString::number(b.total);
        EXPECT_EQ(bars, c.downtimeBars);
    }
}

struct ParetoCase {
    const char* name;
    QList<ParetoEntry> entries;
    QStringList codes; // bars in order
    QList<double> totals;
    QList<double> cumulative;
    QList<QList<qsizetype>> rows; // entries behind each bar
};

TEST(Pareto, BarsByTotalWithTheCumulativeShare)
{
    const ParetoCase cases[] = {
        {"an empty day", {}, {}, {}, {}, {}},
        {"codes summed over entries, largest first",
         {{"D02", "미성형", 5}, {"D01", "은줄", 12}, {"D02", "미성형", 3}, {"D03", "수축", 20}},
         {"D03", "D01", "D02"},
         {20, 12, 8},
         {0.5, 0.8, 1.0},
         {{3}, {1}, {0, 2}}},
        {"ties in code order",
         {{"B07", "금형교체", 30}, {"B02", "자재대기", 30}, {"B05", "설비고장", 15}},
         {"B02", "B07", "B05"},
         {30, 30, 15},
         {0.4, 0.8, 1.0},
         {{1}, {0}, {2}}},
        {"codes with nothing left out", {{"D01", "은줄", 0}, {"D02", "미성형", 4}}, {"D02"}, {4}, {1.0}, {{1}}},
        {"an entry of nothing is not behind its bar (a stop another one covers)",
         {{"B01", "금형교체", 40}, {"B01", "금형교체", 0}},
         {"B01"},
         {40},
         {1.0},
         {{0}}},
        {"only zeros", {{"D01", "은줄", 0}}, {}, {}, {}, {}},
    };
    for (const ParetoCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ParetoBar> bars = pareto(c.entries);
        QStringList codes;
        QList<double> totals;
        QList<QList<qsizetype>> rows;
        for (const ParetoBar& b : bars) {
            codes << b.code;
            totals << b.total;
            rows << b.entries;
        }
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(totals, c.totals);
        EXPECT_EQ(rows, c.rows);
        ASSERT_EQ(bars.size(), c.cumulative.size());
        for (qsizetype i = 0; i < bars.size(); ++i)
            EXPECT_NEAR(bars[i].cumulativeShare, c.cumulative[i], 1e-12) << i;
    }
}

// A Pareto with more codes than its chart has room for folds the smallest into one last bar.
TEST(Pareto, TheSmallestFoldedIntoOneBar)
{
    const QList<ParetoBar> bars = pareto({{"D01", "미성형", 50},
                                          {"D02", "웰드라인", 30},
                                          {"D03", "싱크마크", 10},
                                          {"D04", "은줄(실버)", 6},
                                          {"D05", "변형", 4}});
    EXPECT_EQ(foldSmallest(bars, 5).size(), 5) << "room for all";
    const QList<ParetoBar> folded = foldSmallest(bars, 3);
    ASSERT_EQ(folded.size(), 3);
    EXPECT_EQ(folded[1].code, QStringLiteral("D02"));
    EXPECT_DOUBLE_EQ(folded[1].cumulativeShare, 0.8);
    EXPECT_TRUE(folded[2].code.isEmpty());
    EXPECT_EQ(folded[2].name, QStringLiteral("그 외 3종"));
    EXPECT_DOUBLE_EQ(folded[2].total, 20);
    EXPECT_DOUBLE_EQ(folded[2].cumulativeShare, 1.0);
    EXPECT_EQ(folded[2].entries, QList<qsizetype>({2, 3, 4}));
}

// Stops are counted up to now while they run; one still without a reason has its own bar name; the
// rows behind a bar list typed downtime without a time.
TEST(Pareto, DowntimeEntriesOfRunningTypedAndUnexplainedStops)
{
    const QDateTime now(kDay, QTime(11, 0));
    const ShiftRecord record{{{"R001", "사출기 1호기"}, {"R002", "사출기 2호기"}},
                             {{.machine = "R001", .opSeqSub = "J1", .start = at(8, 0)},
                              {.machine = "R002", .opSeqSub = "J2", .start = at(8, 0)}},
                             {{"R001", "J1", "BG01", "금형 교체", at(10, 0), at(10, 20), 20},
                              {"R002", "J2", "", "", at(10, 45), std::nullopt, 0},
                              {"R001", "J1", "BG01", "금형 교체", std::nullopt, std::nullopt, 15}},
                             {}};
    const ShiftFrame frame{shiftWindow(kDay, Shift::Day, ShiftSettings{}), now, {}};
    const QList<double> counted = countedStopMinutes(record, frame);
    const QList<ParetoEntry> entries = downtimeEntries(record, counted);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].name, QStringLiteral("금형 교체"));
    EXPECT_EQ(entries[0].amount, 20);
    EXPECT_EQ(entries[1].name, kStopWithoutReason);
    EXPECT_EQ(entries[1].amount, 15);
    EXPECT_EQ(entries[2].amount, 15) << "typed on a job wholly in the shift so far";

    const QList<ParetoBar> bars = pareto(entries);
    ASSERT_EQ(bars.size(), 2);
    const Rows rows = downtimeBarRows(bars[0], record, counted);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.value(0, paretorowcolumn::kMachine).toString(), QStringLiteral("사출기 1호기"));
    EXPECT_EQ(rows.value(0, paretorowcolumn::kWhen).toString(), QStringLiteral("10:00 ~ 10:20"));
    EXPECT_EQ(rows.value(1, paretorowcolumn::kWhen).toString(), QStringLiteral("직접 입력"));
    EXPECT_EQ(rows.value(1, paretorowcolumn::kAmount).toDouble(), 15);
}

// The Gantt's lines: every machine in the record's order, its jobs (two at once on one machine as one
// bar), stops and idle time cut to the shift so far, in hours from the shift's first midnight.
TEST(ShiftCharts, GanttLinesCutToTheShiftSoFar)
{
    const ShiftRecord record{
        {{"R001", "1호기"}, {"R002", "2호기"}, {"R009", "검사대"}},
        {{.machine = "R002", .opSeqSub = "J2", .start = at(21, 0), .end = at(23, 0)},
         {.machine = "R002", .opSeqSub = "J3", .start = at(22, 0), .end = at(22, 30)},
         {.machine = "R001", .opSeqSub = "J1", .start = at(14, 0)}},
        {{.machine = "R001", .opSeqSub = "J1", .code = "BG05", .start = at(19, 0), .end = at(20, 30), .minutes = 90},
         {.machine = "R001", .opSeqSub = "J1", .code = "BG01", .start = at(1, 0, 1)}},
        {}};
    const ShiftFrame frame{shiftWindow(kDay, Shift::Night, ShiftSettings{}), at(2, 0, 1), {"BG05"}};
    const QList<GanttLine> jobs{{"1호기", {{20, 26}}}, {"2호기", {{21, 23}}}, {"검사대", {}}};
    EXPECT_EQ(jobLines(record, frame), jobs);
    EXPECT_EQ(stopLines(record, frame, true), QList<GanttLine>({{"1호기", {{20, 20.5}}}}));
    EXPECT_EQ(stopLines(record, frame, false), QList<GanttLine>({{"1호기", {{25, 26}}}}));
    const QList<GanttLine> idle{{"2호기", {{20, 21}, {23, 26}}}, {"검사대", {{20, 26}}}};
    EXPECT_EQ(idleLines(record, frame), idle);
    // The press links' short stops, cut to the shift so far, two touching ones as one bar.
    PressRecord press;
    press.shortStops = {{"R002", "J2", at(19, 59), at(20, 3)},
                        {"R002", "J2", at(21, 30), at(21, 36)},
                        {"R002", "J2", at(21, 36), at(21, 42)},
                        {"R001", "J1", at(1, 45, 1), at(2, 30, 1)}};
    EXPECT_EQ(shortStopLines(record, frame, shortStandsInShift(press, frame)),
              QList<GanttLine>({{"2호기", {{20, 20.05}, {21.5, 21.7}}}, {"1호기", {{25.75, 26}}}}));
}

// The line each chart shows when it has nothing of the chosen shift.
TEST(ShiftCharts, NotesOfChartsWithNothingToDraw)
{
    const ShiftRecord idle{{{"R001", "1호기"}}, {}, {}, {}};
    const ShiftFrame over{shiftWindow(kDay, Shift::Day, ShiftSettings{}), at(9, 0, 1), {}};
    const ShiftNotes notes = shiftNotes(idle, over, {}, {});
    EXPECT_EQ(notes.machines, QStringLiteral("이 교대에 작업이 없습니다."));
    EXPECT_EQ(notes.downtime, QStringLiteral("이 교대에 비가동이 없습니다."));
    EXPECT_EQ(notes.defects, QStringLiteral("이 교대에 불량이 없습니다."));
    EXPECT_EQ(shiftNotes({}, over, {}, {}).machines, QStringLiteral("이 단말기의 설비가 없습니다."));
    const ShiftFrame ahead{shiftWindow(kDay, Shift::Night, ShiftSettings{}), at(9, 0), {}};
    EXPECT_EQ(shiftNotes(idle, ahead, {}, {}).downtime, QStringLiteral("아직 시작되지 않은 교대입니다."));
    const ShiftRecord worked{{{"R001", "1호기"}}, {{.machine = "R001", .opSeqSub = "J1", .start = at(8, 0)}}, {}, {}};
    EXPECT_TRUE(shiftNotes(worked, over, {}, {}).machines.isEmpty());
}

} // namespace
