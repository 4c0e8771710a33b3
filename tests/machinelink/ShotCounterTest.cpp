#include "machinelink/ShotCounter.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QDateTime kT0(QDate(2026, 12, 15), QTime(9, 0));

struct Reading {
    quint32 value;
    qint64 second; // after the first reading
};

// Readings one after the other: what they count in all, and the notice the operator gets (a part of
// it; none when nothing unusual happened).
TEST(ShotCounter, CountsPlausibleReadingsOnlyThroughWrapsResetsAndBadReadings)
{
    const struct {
        const char* name;
        QList<Reading> readings;
        int bits;
        int maxShotsPerMinute; // 0: learned, else 10 shots a second
        qint64 shots;
        const char* notice;
    } cases[] = {
        {"first reading is the base", {{4711, 0}}, 16, 0, 0, ""},
        {"steady counting", {{1200, 0}, {1203, 1}}, 16, 0, 3, ""},
        {"unchanged", {{1203, 0}, {1203, 1}}, 16, 0, 0, ""},
        {"16-bit wrap", {{65530, 0}, {4, 1}, {6, 2}}, 16, 0, 12, ""},
        {"16-bit wrap exactly to 0", {{65535, 0}, {0, 1}, {1, 2}}, 16, 0, 2, ""},
        {"32-bit wrap", {{4294967290u, 0}, {5, 1}, {6, 2}}, 32, 0, 12, ""},
        {"32-bit counter past 16 bits is no wrap", {{65530, 0}, {65540, 1}}, 32, 0, 10, ""},
        {"reset to 0 mid-job, the press standing a while after", {{1203, 0}, {0, 1}, {0, 2}, {0, 60}, {1, 61}}, 16, 0, 1,
         "초기화되었습니다"},
        {"reset to a small value", {{1203, 0}, {7, 1}, {8, 2}}, 16, 0, 8, "초기화되었습니다"},
        {"forward after a long gap", {{1203, 0}, {1503, 3600}}, 16, 0, 300, ""},
        {"wrap over a long gap after a reconnect", {{60000, 0}, {2000, 1200}, {2001, 1201}}, 16, 0, 7537, ""},
        {"lower after a gap too short for a wrap is a reset", {{60000, 0}, {2000, 600}, {2001, 601}}, 16, 0, 2001,
         "초기화되었습니다"},
        {"a clock set back leaves time for a short wrap only", {{65530, 0}, {40, -30}, {41, -29}}, 16, 0, 47, ""},
        {"a clock set back leaves no time for a reset to a high value", {{1203, 0}, {900, -30}, {901, -29}}, 16, 0, 1,
         "새 값부터"},
        {"one reading of 0 between two good ones", {{5008, 0}, {0, 1}, {5030, 2}}, 16, 0, 22, "믿을 수 없어"},
        {"a reading of 0 standing for seconds, then back",
         {{5008, 0}, {0, 1}, {0, 2}, {0, 3}, {5030, 4}}, 16, 0, 22, "믿을 수 없어"},
        {"one reading far too high", {{100, 0}, {30000, 1}, {101, 2}}, 16, 0, 1, "믿을 수 없어"},
        {"a jump the next reading confirms counts from there", {{100, 0}, {30000, 1}, {30001, 2}}, 16, 0, 1,
         "만들 수 없을 만큼"},
        {"a reset during a long gap cannot be told from a wrap at the default rate",
         {{1024, 0}, {44, 7200}, {45, 7201}}, 16, 0, 45, "알 수 없어"},
        {"the press's learned cycle tells a reset during a long gap",
         {{1000, 0}, {1001, 20}, {1002, 40}, {1003, 60}, {1004, 80}, {44, 7280}, {45, 7300}}, 16, 0, 49,
         "초기화되었습니다"},
        {"the machine's rate refuses a rise it cannot mould", {{100, 0}, {150, 10}, {151, 20}}, 16, 6, 1,
         "만들 수 없을 만큼"},
        {"the machine's rate takes what it can mould", {{100, 0}, {150, 600}}, 16, 6, 50, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CounterMemory memory;
        memory.rate.maxShotsPerMinute = c.maxShotsPerMinute;
        qint64 shots = 0;
        QStringList notices;
        for (const Reading& reading : c.readings) {
            const CountStep step = countReading(memory, {reading.value, kT0.addSecs(reading.second)}, c.bits);
            EXPECT_GE(step.shots, 0);
            shots += step.shots;
            if (!step.notice.isEmpty())
                notices << step.notice;
        }
        EXPECT_EQ(shots, c.shots);
        const QString notice = QString::fromUtf8(c.notice);
        if (notice.isEmpty())
            EXPECT_TRUE(notices.isEmpty()) << notices.join(u'|').toStdString();
        else
            EXPECT_TRUE(notices.join(u'|').contains(notice)) << notices.join(u'|').toStdString();
    }
}

TEST(ShotCounter, CounterFromRegistersInBothWordOrders)
{
    const struct {
        const char* name;
        QList<quint16> registers;
        int bits;
        bool lowWordFirst;
        std::optional<quint32> value;
    } cases[] = {
        {"16 bits", {54321}, 16, false, 54321},
        {"32 bits high word first", {0x0001, 0x1170}, 32, false, 70000},
        {"32 bits low word first", {0x1170, 0x0001}, 32, true, 70000},
        {"32 bits at the top", {0xFFFF, 0xFFFF}, 32, false, 0xFFFFFFFFu},
        {"32 bits with one register only", {0x0001}, 32, false, std::nullopt},
        {"no register", {}, 16, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(counterFromRegisters(c.registers, c.bits, c.lowWordFirst), c.value) << c.name;
}

} // namespace
