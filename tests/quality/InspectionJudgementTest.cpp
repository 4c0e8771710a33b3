#include "quality/InspectionJudgement.h"

#include "fixtures/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(InspectionJudgement, PlainDecimalNumbersWithASignAreNumbersAndNothingElse)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12}, {"12.5", 12.5}, {"12.", 12},   {".5", 0.5}, {"+0.3", 0.3}, {"-0.25", -0.25}, {" 10.2   ", 10.2},
        {"0", 0},   {"1.2.3", {}},  {"1,200", {}}, {"1e3", {}}, {"OK", {}},    {"ng", {}},       {"", {}},
        {".", {}},  {"+", {}},      {"--1", {}},   {"12a", {}}, {"양호", {}},  {"1 2", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inspectionNumber(u(c.text)), c.value) << c.text;
}

// Limits and samples x1..x3 as the grid holds them, the item's verdict and which samples turn red.
TEST(InspectionJudgement, ItemVerdictAndCellColoursFollowTheLimitsAndTheOrderOfTheSamples)
{
    const struct {
        const char* why;
        const char* min;
        const char* max;
        std::array<const char*, 3> samples;
        bool passed;
        std::array<bool, 3> red;
    } cases[] = {
        {"two limits: both limits pass", "9.8", "10.2", {"9.8", "10.2", ""}, true, {false, false, false}},
        {"two limits: just over fails red", "9.8", "10.2", {"10.21", "", ""}, false, {true, false, false}},
        {"two limits: any failing sample fails", "9.8", "10.2", {"9.79", "10.0", "10.3"}, false, {true, false, true}},
        {"two limits, padded by a fixed-width column", " 9.8 ", "10.2  ", {"10.0 ", "", ""}, true, {}},
        {"two limits: signed values", "-0.5", "+0.5", {"+0.2", "-0.6", "0"}, false, {false, true, false}},
        {"only MAX: the last number decides (fail, pass), the failing one red", "", "0.5", {"0.7", "0.3", ""}, true,
         {true, false, false}},
        {"only MAX: the last number decides (pass, fail)", "", "0.5", {"0.3", "0.7", ""}, false, {false, true, false}},
        {"only MAX: on the limit", "", "1.5", {"1.5", "", ""}, true, {}},
        {"only MIN: under fails red", "150", "", {"176", "149.9", ""}, false, {false, true, false}},
        {"only MIN: NG after a pass still fails", "150", "", {"182", "NG", ""}, false, {false, true, false}},
        {"only MIN: a number after NG passes again, NG stays red",
         "150",
         "",
         {"NG", "182", ""},
         true,
         {true, false, false}},
        {"no limits: OK and 양호 pass", "", "", {"OK", "양호", "ok"}, true, {}},
        {"no limits: a number fails black", "", "", {"OK", "3.1", ""}, false, {}},
        {"a limit that is no number counts as none", "없음", "", {"25", "", ""}, false, {}},
        {"a saved ng counts as NG", "", "", {"ng", "", ""}, false, {true, false, false}},
        {"1.2.3 is no number and fails red", "2.8", "3.2", {"3.0", "1.2.3", ""}, false, {false, true, false}},
        {"other text fails red", "", "", {"Good", "", ""}, false, {true, false, false}},
        {"nothing entered yet", "2.8", "3.2", {"", "", ""}, true, {}},
    };
    for (const auto& c : cases) {
        const ItemJudgement judged =
            judgeItem({u(c.min), u(c.max), {u(c.samples[0]), u(c.samples[1]), u(c.samples[2])}});
        EXPECT_EQ(judged.passed, c.passed) << c.why;
        EXPECT_EQ(judged.verdictText(), c.passed ? u("합격") : u("불합격")) << c.why;
        EXPECT_EQ(judged.verdictColor(), c.passed ? 0u : 255u) << c.why;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(judged.sampleColor(i), c.red[i] ? 255u : 0u) << c.why << ", x" << i + 1;
    }
}

// Complete when every item has the samples its standard asks for (시료수 1 to 3; none or another
// number asks all three); failed when any item failed.
TEST(InspectionJudgement, CompleteWhenEveryItemHasItsSamplesAndFailedWhenAnyItemFailed)
{
    const ItemSamples full{u("2.8"), u("3.2"), {u("3.0"), u("3.1"), u("2.9")}, u("3")};
    const ItemSamples visual{u(""), u(""), {u("OK"), u("OK"), u("양호")}, u("")};
    const ItemSamples twoOnly{u("2.8"), u("3.2"), {u("3.0"), u("3.1"), u("")}, u(" 3 ")};
    const ItemSamples oneAsked{u("2.8"), u("3.2"), {u("3.0"), u(""), u("")}, u("1")};
    const ItemSamples twoAsked{u("2.8"), u("3.2"), {u("3.0"), u("3.1"), u("")}, u("2")};
    const ItemSamples zeroAsked{u("2.8"), u("3.2"), {u("3.0"), u(""), u("")}, u("0")};
    const ItemSamples fiveAsked{u("2.8"), u("3.2"), {u("3.0"), u("3.1"), u("")}, u("5")};
    EXPECT_TRUE(samplesComplete({full, visual}));
    EXPECT_FALSE(samplesComplete({full, twoOnly, visual}));
    EXPECT_TRUE(samplesComplete({full, oneAsked, twoAsked}));
    EXPECT_FALSE(samplesComplete({zeroAsked}));
    EXPECT_FALSE(samplesComplete({fiveAsked}));

    EXPECT_TRUE(inspectionPassed({u("합격"), u("합격"), u("")}));
    EXPECT_FALSE(inspectionPassed({u("합격"), u("불합격"), u("합격")}));
}

} // namespace
