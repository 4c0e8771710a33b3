#include "production/JobCounts.h"

#include "data/Clock.h"
#include "production/TimeEntry.h"

#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 12, 15);

// A job of today's day shift on 사출기 2호기: 120 good, 3 defective, 277 remaining.
RunningJob runningJob()
{
    RunningJob job;
    job.opSeqSub = job.seq = QStringLiteral("20261215002001");
    job.shift = QStringLiteral("주간");
    job.startDate = QStringLiteral("2026-12-15");
    job.startTime = QStringLiteral("08:10");
    job.good = 120;
    job.bad = 3;
    job.produced = 123;
    job.remaining = 277;
    job.producedLeads = true;
    return job;
}

// Each step: the defective count as a dialog leaves it (and produced raised as its click does), or
// a typed good count, then one beat of the clock.
TEST(JobCounts, TheLeadingCountDecidesWhatTheClockDerives)
{
    FixedClock clock({kToday, QTime(9, 30)});
    RunningJob job = runningJob();
    const struct {
        const char* step;
        std::optional<double> typedGood;
        std::optional<double> bad; // a defect entry: produced = bad + good before the clock runs
        std::optional<bool> reconnect;
        double good, produced;
        bool producedLeads;
    } steps[] = {
        {"right after the load nothing moves", {}, {}, {}, 120, 123, true},
        {"defects entered while linked raise produced, keep good", {}, 8, {}, 120, 128, true},
        {"a typed good count leads", 150, {}, {}, 150, 158, false},
        {"defects entered while not linked: produced follows", {}, 10, {}, 150, 160, false},
        {"reconnected: produced leads, good stays", {}, {}, true, 150, 160, true},
        {"a defect correction downwards while linked", {}, 4, {}, 150, 154, true},
        {"a typed count of 0", 0, {}, {}, 0, 4, false},
    };
    for (const auto& s : steps) {
        if (s.typedGood)
            enterGoodCount(job, *s.typedGood);
        if (s.bad) {
            job.bad = *s.bad;
            job.produced = job.bad + job.good;
        }
        if (s.reconnect)
            job.producedLeads = *s.reconnect;
        clock.advanceSeconds(1);
        tickJobClock(job, clock.now());
        EXPECT_EQ(job.good, s.good) << s.step;
        EXPECT_EQ(job.produced, s.produced) << s.step;
        EXPECT_EQ(job.producedLeads, s.producedLeads) << s.step;
    }
}

// The produced count as the database had it may disagree with good + defective; the leading side
// wins at the first beat.
TEST(JobCounts, AnInconsistentProducedCountIsSettledByTheLeadingSide)
{
    const QDateTime now(kToday, QTime(9, 30));
    RunningJob linked = runningJob();
    linked.produced = 200;
    tickJobClock(linked, now);
    EXPECT_EQ(linked.good, 197);
    RunningJob notLinked = runningJob();
    notLinked.producedLeads = false;
    notLinked.produced = 200;
    tickJobClock(notLinked, now);
    EXPECT_EQ(notLinked.produced, 123);
}

TEST(JobCounts, NoStartDateNoBeat)
{
    RunningJob job = runningJob();
    job.startDate.clear();
    job.produced = 200;
    tickJobClock(job, QDateTime(kToday, QTime(9, 30)));
    EXPECT_EQ(job.good, 120) << "the counts are not derived either";
    EXPECT_FALSE(job.elapsedMinutes.has_value());
    EXPECT_EQ(elapsedText(job), QString());
}

// The clock is stepped through the day; the minutes are whole minute boundaries.
TEST(JobCounts, ElapsedMinutes)
{
    const struct {
        const char* name;
        const char* shift;
        const char* startDate;
        const char* startTime;
        const char* endTime;
        bool typed; // the end time corrected on the screen, not loaded (a middle save's)
        QDateTime now;
        std::optional<qint64> before; // what the screen showed
        std::optional<qint64> after;
    } cases[] = {
        {"running", "주간", "2026-12-15", "08:10", "", false, {kToday, QTime(9, 30, 0)}, {}, 80},
        {"seconds do not count", "주간", "2026-12-15", "08:10", "", false, {kToday, QTime(9, 30, 59)}, 79, 80},
        {"a boundary is a minute", "주간", "2026-12-15", "08:10:59", "", false, {kToday, QTime(8, 11, 0)}, {}, 1},
        {"same minute", "주간", "2026-12-15", "08:10", "", false, {kToday, QTime(8, 10, 40)}, {}, 0},
        {"started later than now", "주간", "2026-12-15", "09:45", "", false, {kToday, QTime(9, 30)}, {}, -15},
        {"night job over midnight", "야간", "2026-12-14", "21:30", "", false, {kToday, QTime(6, 5)}, {}, 515},
        {"day job with a typed end: to the end",
         "주간",
         "2026-12-15",
         "08:10",
         "17:45",
         true,
         {kToday, QTime(9, 30)},
         80,
         575},
        {"day job ending before its start",
         "주간",
         "2026-12-15",
         "08:10",
         "07:30",
         true,
         {kToday, QTime(9, 30)},
         {},
         -40},
        {"night job with a typed end: over midnight",
         "야간",
         "2026-12-14",
         "21:30",
         "06:00",
         true,
         {kToday, QTime(9, 30)},
         {},
         510},
        {"night job ending before midnight",
         "야간",
         "2026-12-15",
         "20:00",
         "23:30",
         true,
         {kToday, QTime(23, 40)},
         {},
         210},
        {"a middle save's end stops no day job",
         "주간",
         "2026-12-15",
         "08:00",
         "10:00",
         false,
         {kToday, QTime(12, 0)},
         120,
         240},
        {"a middle save's end stops no night job",
         "야간",
         "2026-12-15",
         "20:00",
         "22:00",
         false,
         {kToday, QTime(23, 30)},
         {},
         210},
        {"unreadable start time", "주간", "2026-12-15", "07", "", false, {kToday, QTime(9, 30)}, 42, 42},
        {"empty start time", "주간", "2026-12-15", "", "", false, {kToday, QTime(9, 30)}, 42, 42},
        {"unreadable start date", "주간", "2026-13-01", "08:10", "", false, {kToday, QTime(9, 30)}, 42, 42},
        {"unreadable end time", "주간", "2026-12-15", "08:10", "12:", true, {kToday, QTime(9, 30)}, 42, 42},
    };
    for (const auto& c : cases) {
        RunningJob job = runningJob();
        job.shift = QString::fromUtf8(c.shift);
        job.startDate = QString::fromUtf8(c.startDate);
        job.startTime = QString::fromUtf8(c.startTime);
        job.endTime = QString::fromUtf8(c.endTime);
        job.endTimeTyped = c.typed;
        job.elapsedMinutes = c.before;
        tickJobClock(job, c.now);
        EXPECT_EQ(job.elapsedMinutes, c.after) << c.name;
        EXPECT_EQ(elapsedText(job), c.after ? QString::number(*c.after) + QStringLiteral("분") : QString()) << c.name;
    }
}

TEST(JobCounts, ElapsedMinutesFollowTheClockMinuteByMinute)
{
    FixedClock clock({kToday, QTime(8, 9, 58)});
    RunningJob job = runningJob();
    QStringList shown;
    for (int beat = 0; beat < 4; ++beat) {
        tickJobClock(job, clock.now());
        shown << elapsedText(job);
        clock.advanceSeconds(30);
    }
    EXPECT_EQ(shown, QStringList({"-1분", "0분", "0분", "1분"}));
}

// What the order still had to make when the job loaded, this row's saved units among them.
TEST(JobCounts, ACountBeyondTheOrder)
{
    const struct {
        double good, bad, savedGood, savedBad, remaining;
        bool beyond;
    } cases[] = {
        {274, 3, 0, 0, 277, false},  {275, 3, 0, 0, 277, true},  {397, 3, 120, 3, 277, false},
        {398, 3, 120, 3, 277, true}, {1000, 0, 0, 0, 500, true}, {0, 1, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        RunningJob job = runningJob();
        job.bad = c.bad;
        job.savedGood = c.savedGood;
        job.savedBad = c.savedBad;
        job.remaining = c.remaining;
        EXPECT_EQ(countBeyondOrder(job, c.good), c.beyond) << c.good << " + " << c.bad << " of " << c.remaining;
    }
}

TEST(JobCounts, Progress)
{
    const struct {
        double good, remaining;
        const char* progress;
    } cases[] = {
        {120, 277, "43%"}, {150, 277, "54%"}, {277, 277, "100%"}, {600, 277, "216%"},
        {0, 277, "0%"},    {120, 0, "0%"},    {30, -5, "-600%"},  {2, 3, "66%"},
    };
    for (const auto& c : cases) {
        RunningJob job = runningJob();
        job.good = c.good;
        job.remaining = c.remaining;
        EXPECT_EQ(progressText(job), QString::fromUtf8(c.progress)) << c.good << " of " << c.remaining;
    }
    EXPECT_EQ(progressText(RunningJob{}), QString()) << "no job";
}

// Key sequences on the time keypad: digits, "<" for back-space.
TEST(TimeEntry, TypingAndChecking)
{
    const struct {
        const char* keys;
        const char* entry;
        TimeCheck check;
    } cases[] = {
        {"0730", "07:30", TimeCheck::Right},
        {"2359", "23:59", TimeCheck::Right},
        {"0000", "00:00", TimeCheck::Right},
        {"2400", "24:00", TimeCheck::Wrong},
        {"1960", "19:60", TimeCheck::Wrong},
        {"3000", "30:00", TimeCheck::Wrong},
        {"730", "73:0", TimeCheck::Unreadable},
        {"12", "12", TimeCheck::Wrong}, // a partial time is no time
        {"7", "7", TimeCheck::Wrong},
        {"", "", TimeCheck::Unreadable},
        {"123", "12:3", TimeCheck::Unreadable},
        {"073012", "07:30", TimeCheck::Right},
        {"0730<", "07:3", TimeCheck::Unreadable},
        {"0730<<", "07:", TimeCheck::Unreadable},
        {"0730<<<", "07", TimeCheck::Wrong},
        {"0730<<<<5", "05", TimeCheck::Wrong},
        {"0730<<<<<", "", TimeCheck::Unreadable},
        {"<<1", "1", TimeCheck::Wrong},
        {"0", "0", TimeCheck::Wrong},
        {"0730<<45", "07:45", TimeCheck::Right},
        {"2460<<<<<1830", "18:30", TimeCheck::Right},
        {"2460<<<<18", "21:8", TimeCheck::Unreadable},
    };
    for (const auto& c : cases) {
        QString entry;
        for (const char key : std::string_view(c.keys))
            entry = key == '<' ? timeEntryAfterBackspace(entry) : timeEntryAfterDigit(entry, QChar::fromLatin1(key));
        EXPECT_EQ(entry, QString::fromUtf8(c.entry)) << c.keys;
        EXPECT_EQ(lsTimeCheck(entry), c.check) << c.keys;
    }
}

} // namespace
