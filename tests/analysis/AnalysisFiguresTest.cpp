#include "analysis/Pareto.h"
#include "analysis/ShiftFigures.h"
#include "analysis/ShiftQueries.h"

#include <gtest/gtest.h>

namespace {

const QDate kDay(2026, 12, 15);
QDateTime at(int hour, int minute)
{
    return QDateTime(kDay, QTime(hour, minute));
}

// A day shift of three machines: R001 with two finished jobs and two stops, R002 with a job and a
// stop both still running at 17:30, R003 whose only job has no length yet and no output.
TEST(ShiftFigures, OeePerMachineAsWorkedByHand)
{
    const QList<ShiftJob> jobs{
        {.machine = "R001", .start = at(8, 0), .end = at(12, 0), .good = 450, .bad = 50},
        {.machine = "R002", .start = at(16, 0), .good = 0, .bad = 0},
        {.machine = "R001", .start = at(12, 30), .end = at(17, 0), .good = 380, .bad = 20},
        {.machine = "R003", .start = at(17, 30), .end = at(17, 30)},
    };
    const QList<ShiftStop> stops{
        {.machine = "R001", .code = "B01", .start = at(9, 0), .end = at(9, 30), .minutes = 30},
        {.machine = "R002", .code = "B02", .start = at(17, 0)},
        {.machine = "R001", .code = "B03", .start = at(14, 0), .end = at(14, 45), .minutes = 45},
        {.machine = "R009", .code = "B01", .start = at(9, 0), .end = at(10, 0), .minutes = 60}, // no job: ignored
    };
    const QList<MachineOee> oee = machineOee(jobs, stops, at(17, 30));
    ASSERT_EQ(oee.size(), 3);
    EXPECT_EQ(oee[0].machine, "R001") << "machines in the order they first appear";
    EXPECT_DOUBLE_EQ(oee[0].plannedMinutes, 540) << "08:00 to 17:00, the break between jobs included";
    EXPECT_DOUBLE_EQ(oee[0].downtimeMinutes, 75);
    EXPECT_DOUBLE_EQ(*oee[0].availability, 465.0 / 540);
    EXPECT_DOUBLE_EQ(*oee[0].quality, 830.0 / 900);
    EXPECT_FALSE(oee[0].performance) << "no ideal cycle time in the product master";
    EXPECT_FALSE(oee[0].oee);

    EXPECT_DOUBLE_EQ(oee[1].plannedMinutes, 90) << "the running job counts up to now";
    EXPECT_DOUBLE_EQ(oee[1].downtimeMinutes, 30) << "the running stop counts up to now";
    EXPECT_DOUBLE_EQ(*oee[1].availability, 60.0 / 90);
    EXPECT_FALSE(oee[1].quality) << "nothing made yet";

    EXPECT_DOUBLE_EQ(oee[2].plannedMinutes, 0);
    EXPECT_FALSE(oee[2].availability);
}

TEST(ShiftFigures, StopsLongerThanThePlannedTimeAreCapped)
{
    const QList<MachineOee> oee =
        machineOee({{.machine = "R001", .start = at(8, 0), .end = at(9, 0), .good = 10}},
                   {{.machine = "R001", .start = at(7, 0), .end = at(9, 0), .minutes = 120}}, at(10, 0));
    ASSERT_EQ(oee.size(), 1);
    EXPECT_DOUBLE_EQ(oee[0].downtimeMinutes, 60);
    EXPECT_DOUBLE_EQ(*oee[0].availability, 0);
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

// Stops are counted up to now while they run; one still without a reason has its own bar name.
TEST(Pareto, DowntimeEntriesOfRunningAndUnexplainedStops)
{
    const QDateTime now(QDate(2026, 12, 13), QTime(11, 0));
    const QList<ShiftStop> stops{
        {"R001", "20261213001001", "BG01", "금형 교체", now.addSecs(-3600), now.addSecs(-2400), 20},
        {"R002", "20261213003001", "", "", now.addSecs(-900), std::nullopt, 0},
    };
    const QList<ParetoEntry> entries = downtimeEntries(stops, now);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name, QStringLiteral("금형 교체"));
    EXPECT_EQ(entries[0].amount, 20);
    EXPECT_EQ(entries[1].name, kStopWithoutReason);
    EXPECT_EQ(entries[1].amount, 15);
}

} // namespace
