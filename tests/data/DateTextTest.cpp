#include "data/DateText.h"

#include <gtest/gtest.h>

namespace {

TEST(DateText, TheTextsDatesAndTimesTravelAs)
{
    const QDate day(2026, 3, 5);
    const QTime time(7, 4, 9);
    EXPECT_EQ(datetext::date(day), QStringLiteral("2026-03-05"));
    EXPECT_EQ(datetext::month(day), QStringLiteral("2026-03"));
    EXPECT_EQ(datetext::numberPrefix(day), QStringLiteral("20260305"));
    EXPECT_EQ(datetext::clock(time), QStringLiteral("07:04:09"));
    EXPECT_EQ(datetext::hourMinute(time), QStringLiteral("07:04"));
    EXPECT_EQ(datetext::audit(time), QStringLiteral("070409"));
}

TEST(DateText, ReadsOnlyWholeValidDatesAndTimes)
{
    const struct {
        const char* text;
        std::optional<QDate> date;
    } dates[] = {
        {"2026-12-15", QDate(2026, 12, 15)}, {"2024-02-29", QDate(2024, 2, 29)}, {"2026-02-29", std::nullopt},
        {"2026-12-5", std::nullopt},         {"20261215", std::nullopt},         {"2026/12/15", std::nullopt},
        {"2026-1a-15", std::nullopt},        {"", std::nullopt},                 {"언젠가", std::nullopt},
    };
    for (const auto& c : dates)
        EXPECT_EQ(datetext::parseDate(QString::fromUtf8(c.text)), c.date) << c.text;

    EXPECT_EQ(datetext::parseClock(u"23:59:07"), QTime(23, 59, 7));
    EXPECT_EQ(datetext::parseClock(u"24:00:00"), std::nullopt);
    EXPECT_EQ(datetext::parseClock(u"9:30:00"), std::nullopt);
}

} // namespace
