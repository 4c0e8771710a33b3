#include "data/SharedFunctions.h"

#include "data/LocalIp.h"
#include "data/Statement.h"
#include "fixtures/RecordingNotifier.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

TEST(CleanText, NullBecomesEmptyAnythingElseItsText)
{
    const struct {
        const char* name;
        QVariant value;
        QString text;
    } cases[] = {
        {"invalid", QVariant(), QString()},
        {"null text", nullText(), QString()},
        {"null number from a query", QVariant(QMetaType::fromType<int>()), QString()},
        {"text, apostrophe not doubled", QStringLiteral("O'Neil 김"), QStringLiteral("O'Neil 김")},
        {"number", 42, QStringLiteral("42")},
        {"date", QDate(2026, 3, 31), QStringLiteral("2026-03-31")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CleanText(c.value).toStdString(), c.text.toStdString()) << c.name;
        EXPECT_FALSE(CleanText(c.value).isNull()) << c.name << ": bound, it would be written as NULL";
    }
}

// The keypad's digits as a count the database's 32-bit columns hold, or nothing.
TEST(StorableCount, UpTo32BitsAndNoFurther)
{
    const struct {
        const char* digits;
        std::optional<int> count;
    } cases[] = {
        {"0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"3000000000", std::nullopt},
        {"99999999999", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(storableCount(QString::fromUtf8(c.digits)), c.count) << c.digits;
}

TEST(ShowNotice, InformationBoxTitledNotice)
{
    RecordingNotifier notifier;
    ShowNotice(notifier, QStringLiteral("비밀번호가 틀립니다."));
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown.first().title, QStringLiteral("알림"));
    EXPECT_EQ(notifier.shown.first().text, QStringLiteral("비밀번호가 틀립니다."));
    EXPECT_EQ(notifier.shown.first().icon, Notifier::Icon::Information);
}

TEST(LastIpv4, TheLookupsLastIpv4AddressSkippingOthers)
{
    const QHostAddress first(QStringLiteral("192.168.0.21"));
    const QHostAddress second(QStringLiteral("10.20.30.40"));
    const QHostAddress v6(QStringLiteral("fe80::1"));
    EXPECT_EQ(lastIpv4({first, second}).toStdString(), "10.20.30.40");
    EXPECT_EQ(lastIpv4({v6, first, v6}).toStdString(), "192.168.0.21");
    EXPECT_TRUE(lastIpv4({v6}).isEmpty());
    EXPECT_TRUE(lastIpv4({}).isEmpty());
}

TEST(GetLocalIp, TheInstallationsAddressWinsOverTheLookup)
{
    RecordingNotifier notifier;
    EXPECT_EQ(GetLocalIp(QStringLiteral("192.168.7.9"), notifier).toStdString(), "192.168.7.9");
    EXPECT_TRUE(notifier.shown.isEmpty());
}

TEST(GetLocalIp, TheLookupGivesAnIpv4AddressOrABoxAndNothing)
{
    RecordingNotifier notifier;
    const QString ip = GetLocalIp({}, notifier);
    if (ip.isEmpty()) {
        ASSERT_EQ(notifier.shown.size(), 1);
        EXPECT_EQ(notifier.shown.first().title, kProgramTitle);
    } else {
        EXPECT_EQ(QHostAddress(ip).protocol(), QAbstractSocket::IPv4Protocol) << ip.toStdString();
        EXPECT_TRUE(notifier.shown.isEmpty());
    }
}

} // namespace
