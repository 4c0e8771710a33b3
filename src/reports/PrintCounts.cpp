#include "reports/PrintCounts.h"

#include <cmath>

int boxLabelCount(double good, double perBox)
{
    if (perBox <= 0 || good <= 0)
        return 0;
    return int(std::ceil(good / perBox));
}
