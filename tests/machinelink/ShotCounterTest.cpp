#include "machinelink/ShotCounter.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kT0(QDate(2026, 12, 15), QTime(9, 0));

TEST(ShotCounter, ShotsBetweenReadingsThroughWrapsAndResets)
{
    const struct {
        const char* name;
        std::optional<quint32> last; // none: the first reading
        quint32 next;
        qint64 secondsBetween;
        int bits;
        qint64 shots;
    } cases[] = {
        {"first reading is the base", std::nullopt, 4711, 1, 16, 0},
        {"steady counting", 1200, 1203, 1, 16, 3},
        {"unchanged", 1203, 1203, 1, 16, 0},
        {"16-bit wrap", 65530, 4, 1, 16, 10},
        {"16-bit wrap exactly to 0", 65535, 0, 1, 16, 1},
        {"32-bit wrap", 4294967290u, 5, 1, 32, 11},
        {"32-bit counter past 16 bits is no wrap", 65530, 65540, 1, 32, 10},
        {"reset to 0 mid-job", 1203, 0, 1, 16, 0},
        {"reset to a small value", 1203, 7, 1, 16, 7},
        {"reset of a 32-bit counter", 250000, 3, 1, 32, 3},
        {"forward jump after a long gap is counted", 1203, 1503, 3600, 16, 300},
        {"wrap over a long gap after a reconnect", 60000, 2000, 1200, 16, 7536},
        {"lower after a gap too short for a wrap is a reset", 60000, 2000, 600, 16, 2000},
        {"a clock set back counts no time for a wrap", 65530, 40, -30, 16, 40},
    };
    for (const auto& c : cases) {
        const std::optional<CounterReading> last =
            c.last ? std::optional<CounterReading>(CounterReading{*c.last, kT0}) : std::nullopt;
        const CounterReading next{c.next, kT0.addSecs(c.secondsBetween)};
        EXPECT_EQ(shotsBetween(last, next, c.bits), c.shots) << c.name;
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
