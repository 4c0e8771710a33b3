#include "reports/PrintCounts.h"

#include "data/SharedFunctions.h"

#include <cmath>

int boxLabelCount(double good, double perBox)
{
    if (perBox <= 0 || good <= 0)
        return 0;
    return int(std::ceil(good / perBox));
}

std::optional<int> typedLabelCount(const QString& digits)
{
    const std::optional<int> count = storableCount(digits);
    if (!count || *count > kMostLabels)
        return std::nullopt;
    return count;
}
