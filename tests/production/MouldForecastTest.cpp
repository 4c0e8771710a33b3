/*
 * Checks the mould wear forecast in two halves. The first feeds plain numbers to the calculation
 * and compares share, level, expected day and both Korean texts with a table of cases, so it needs
 * no database. The second writes a mould, its type, its shot counts and later a repair into the
 * demo plant's database, once per available engine, and checks the figures loaded from there.
 * Those figures (limit, shots, shots of the last week) are the same kinds of number the
 * calculation takes.
 */
#include "production/MouldForecast.h"

#include "data/DateText.h"
#include "fixtures/DemoPlantFixture.h"
#include "production/MouldLife.h"

namespace {

// Fixed, because the table spells out dates counted from it: 50 days on is 2027-02-03.
const QDate kDay(2026, 12, 15);

TEST(MouldForecast, ShareLevelAndTheDayTheLimitIsReached)
{
    using Level = MouldForecast::Level;
    struct Case {
        double limit, shots, week;
        // Empty when no limit is registered, since there is nothing to take a share of.
        std::optional<double> share;
        Level level;
        // Empty when the limit is already reached, when the last week has no shots to work out a
        // daily rate from, or when there is no limit.
        std::optional<QDate> reached;
        const char* remark;
        const char* field; // as the day report shows it
    };
    // The rows pin where the levels change: 0.79999 is still Fine, 0.8 is Amber, 0.9 is Orange,
    // and 1.0 stays Orange because Over starts only past the limit. A part of a day counts as a
    // whole one: 20,001 shots left at 1,000 a day are 20.001 days and give 21. The percentage is
    // cut, not rounded, so 79.999% shows as 79%.
    const Case cases[] = {
        // 7,000 shots a week: 1,000 a day, 50,000 left.
        {100000, 50000, 7000, 0.5, Level::Fine, kDay.addDays(50), "점검 예상일 2027-02-03", "50% · 2027-02-03"},
        {100000, 79999, 7000, 0.79999, Level::Fine, kDay.addDays(21), "점검 예상일 2027-01-05", "79% · 2027-01-05"},
        {100000, 80000, 7000, 0.8, Level::Amber, kDay.addDays(20), "점검 예상일 2027-01-04", "80% · 2027-01-04"},
        // 10,000 left at 3,000 a week: 23.3 days.
        {100000, 90000, 3000, 0.9, Level::Orange, kDay.addDays(24), "점검 예상일 2027-01-08", "90% · 2027-01-08"},
        {100000, 100000, 7000, 1.0, Level::Orange, std::nullopt, "점검타수에 도달했습니다.", "100% · 도달"},
        {100000, 100001, 7000, 1.00001, Level::Over, std::nullopt, "점검타수에 도달했습니다.", "100% · 초과"},
        {100000, 85000, 0, 0.85, Level::Amber, std::nullopt, "최근 7일 타수가 없어 예상일을 계산할 수 없습니다.",
         "85% · 예상불가"},
        {0, 5000, 700, std::nullopt, Level::Fine, std::nullopt, "점검타수가 등록되지 않았습니다.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " / " << c.shots << " / " << c.week);
        const MouldForecast f = forecastMould(c.limit, c.shots, c.week, kDay);
        // Stops here on a mismatch, so the share below is read only when both sides have one.
        ASSERT_EQ(f.share.has_value(), c.share.has_value());
        if (c.share)
            EXPECT_NEAR(*f.share, *c.share, 1e-9);
        EXPECT_EQ(f.level, c.level);
        EXPECT_EQ(f.limitReached, c.reached);
        EXPECT_EQ(f.remark, QString::fromUtf8(c.remark));
        EXPECT_EQ(mouldForecastText(f), QString::fromUtf8(c.field));
    }
}

using MouldLifeTest = DemoPlantFixture;

// A mould's figures: a repaired one counts from its repair, one never repaired counts every shot
// and still has its type's limit; the week is the seven days up to today.
TEST_P(MouldLifeTest, MouldLifeSinceTheRepairAndOverTheLastWeek)
{
    // The limit belongs to the mould's type, and the mould reaches it through the type code
    // inserted next.
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO B_METALLIC_TYPE (metallic_type_code, Test_Su) VALUES ('MT-T', 50000)")));
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_METALLIC (mold_no, product_code, metallic_type_code) "
                                    "VALUES ('MD-T-01', 'SF2001', 'MT-T')")));
    const QDate today = terminal.clock.today();
    // Books shots on a day counted back from the terminal's today, so the windows checked below
    // move with the clock.
    const auto shots = [&](int daysAgo, int qty) {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_METALLIC_COUNT (Op_Seq_sub, mold_no, Product_Code, Qty, "
                                        "jakup_Date) VALUES ('S1', 'MD-T-01', 'SF2001', ?, ?)"),
                         {qty, datetext::date(today.addDays(-daysAgo))}));
    };
    // All five bookings add up to 27,200, and only the last two, 3,000 and 1,200, fall in the
    // week. This one lies before the repair entered later, which is why the count then drops by
    // 10,000 to 17,200.
    shots(40, 10000);
    shots(10, 8000);
    shots(7, 5000); // a week and a day before tomorrow: not in the week
    shots(6, 3000);
    shots(0, 1200);

    std::optional<MouldLife> life =
        loadMouldLife(terminal.db, QStringLiteral("MD-T-01"), QStringLiteral("SF2001"), today, QStringLiteral("test"));
    ASSERT_TRUE(life);
    EXPECT_DOUBLE_EQ(life->limit, 50000);
    EXPECT_EQ(life->repairDate, QString());
    EXPECT_DOUBLE_EQ(life->shots, 27200) << "never repaired: every shot";
    EXPECT_DOUBLE_EQ(life->shotsLastWeek, 4200);

    // The repair is 20 days back, outside the week, so the weekly figure must stay at 4,200 while
    // the total restarts.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_METALLIC_REPAIR (mold_no, product_code, repair_date) "
                                    "VALUES ('MD-T-01', 'SF2001', ?)"),
                     {datetext::date(today.addDays(-20))}));
    life =
        loadMouldLife(terminal.db, QStringLiteral("MD-T-01"), QStringLiteral("SF2001"), today, QStringLiteral("test"));
    ASSERT_TRUE(life);
    EXPECT_EQ(life->repairDate, datetext::date(today.addDays(-20)));
    EXPECT_DOUBLE_EQ(life->shots, 17200);
    EXPECT_DOUBLE_EQ(life->shotsLastWeek, 4200);

    // An unknown mould still yields a result, filled with zeros, and a limit of 0 is what the
    // forecast treats as not registered.
    life =
        loadMouldLife(terminal.db, QStringLiteral("MD-NONE"), QStringLiteral("SF2001"), today, QStringLiteral("test"));
    ASSERT_TRUE(life);
    EXPECT_DOUBLE_EQ(life->limit, 0) << "an unknown mould has no limit";
    EXPECT_DOUBLE_EQ(life->shots, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, MouldLifeTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
