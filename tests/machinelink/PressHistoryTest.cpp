#include "machinelink/PressHistory.h"

#include "data/Clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

const QString kR001 = QStringLiteral("R001");
const QString kR002 = QStringLiteral("R002");
const QString kJobA = QStringLiteral("W2612150001-010-01");
const QString kJobB = QStringLiteral("W2612150002-010-01");

TEST(PressHistoryTest, CyclesGoIntoTenMinuteBucketsPerJobAndOutliveTheTerminal)
{
    QTemporaryDir dir;
    FixedClock clock(at("2026-12-15 08:00:00"));
    const ErrorLog log(dir.path(), clock);
    {
        PressHistory history(dir.path(), clock, log);
        history.addCycles(kR001, kJobA, at("2026-12-15 08:09:59"), 30'000, 1);
        history.addCycles(kR001, kJobA, at("2026-12-15 08:10:00"), 31'000, 1);
        history.addCycles(kR001, kJobA, at("2026-12-15 08:19:00"), 58'000, 2);
        history.addCycles(kR001, kJobB, at("2026-12-15 08:19:30"), 25'000, 1); // the next job, same ten minutes
        history.addCycles(kR002, kJobA, at("2026-12-15 08:12:00"), 9'000, 3);
        // Asked before a minute has passed: what is gathered is written first.
        const QList<CycleBucket> buckets =
            history.cycleBuckets({kR001}, at("2026-12-15 08:00:00"), at("2026-12-15 08:20:00"));
        ASSERT_EQ(buckets.size(), 3);
        EXPECT_EQ(buckets[0].start, at("2026-12-15 08:00:00"));
        EXPECT_EQ(buckets[0].cycles, 1);
        EXPECT_EQ(buckets[1].start, at("2026-12-15 08:10:00"));
        EXPECT_EQ(buckets[1].opSeqSub, kJobA);
        EXPECT_EQ(buckets[1].cycles, 3);
        EXPECT_EQ(buckets[1].totalMs, 89'000);
        EXPECT_EQ(buckets[2].opSeqSub, kJobB);
        history.addCycles(kR001, kJobA, at("2026-12-15 08:19:50"), 29'000, 1); // adds to the written bucket
        history.addShortStop(kR001, kJobA, at("2026-12-15 08:15:00"), at("2026-12-15 08:15:40"));
    }
    // A new run of the terminal reads what the last one wrote on closing.
    PressHistory history(dir.path(), clock, log);
    const QList<CycleBucket> buckets =
        history.cycleBuckets({kR001, kR002}, at("2026-12-15 08:10:00"), at("2026-12-15 08:20:00"));
    ASSERT_EQ(buckets.size(), 3);
    EXPECT_EQ(buckets[0].equipmentCode, kR001);
    EXPECT_EQ(buckets[0].cycles, 4);
    EXPECT_EQ(buckets[0].totalMs, 118'000);
    EXPECT_DOUBLE_EQ(buckets[0].averageSeconds(), 29.5);
    EXPECT_EQ(buckets[2].equipmentCode, kR002);
    EXPECT_EQ(buckets[2].cycles, 3);

    const QList<ShortStop> stops = history.shortStops({kR001}, at("2026-12-15 08:15:30"), at("2026-12-15 09:00:00"));
    ASSERT_EQ(stops.size(), 1) << "a stop that overlaps the span's start is in it";
    EXPECT_EQ(stops[0].from, at("2026-12-15 08:15:00"));
    EXPECT_EQ(stops[0].to, at("2026-12-15 08:15:40"));
    EXPECT_TRUE(history.shortStops({kR001}, at("2026-12-15 08:15:40"), at("2026-12-15 09:00:00")).isEmpty());
    EXPECT_TRUE(history.shortStops({kR002}, at("2026-12-15 08:00:00"), at("2026-12-15 09:00:00")).isEmpty());
    EXPECT_TRUE(history.cycleBuckets({}, at("2026-12-15 08:00:00"), at("2026-12-15 09:00:00")).isEmpty());
}

TEST(PressHistoryTest, KeepsFortyDaysAndAnUnwritableFolderLosesNoCount)
{
    QTemporaryDir dir;
    FixedClock clock(at("2026-11-01 08:00:00"));
    const ErrorLog log(dir.path(), clock);
    {
        PressHistory history(dir.path(), clock, log);
        history.addCycles(kR001, kJobA, at("2026-11-01 08:00:00"), 30'000, 1);
        history.addCycles(kR001, kJobA, at("2026-11-20 08:00:00"), 30'000, 1);
    }
    clock.set(at("2026-12-15 08:00:00"));
    PressHistory history(dir.path(), clock, log);
    const QList<CycleBucket> buckets =
        history.cycleBuckets({kR001}, at("2026-10-01 00:00:00"), at("2026-12-31 00:00:00"));
    ASSERT_EQ(buckets.size(), 1);
    EXPECT_EQ(buckets[0].start, at("2026-11-20 08:00:00"));

    // A folder that does not exist: nothing kept, nothing thrown, the press goes on being counted.
    PressHistory nowhere(dir.filePath(QStringLiteral("missing/folder")), clock, log);
    nowhere.addCycles(kR001, kJobA, at("2026-12-15 08:00:00"), 30'000, 1);
    EXPECT_TRUE(nowhere.cycleBuckets({kR001}, at("2026-12-15 00:00:00"), at("2026-12-16 00:00:00")).isEmpty());
}

} // namespace
