#include "reports/PrintCounts.h"

#include <gtest/gtest.h>

namespace {

// A part-filled box takes a label of its own; no pack quantity prints nothing.
TEST(BoxLabelCount, GoodQuantityOverPackQuantityRoundedUp)
{
    const struct {
        double good;
        double perBox;
        int labels;
    } cases[] = {
        {250, 100, 3}, {300, 100, 3}, {301, 100, 4}, {99, 100, 1},  {1200, 500, 3},
        {590, 24, 25}, {250, 0, 0},   {0, 100, 0},   {250, -10, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(boxLabelCount(c.good, c.perBox), c.labels) << c.good << " / " << c.perBox;
}

} // namespace
