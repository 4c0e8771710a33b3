#include "analysis/ShiftWindow.h"

#include <algorithm>

QDateTime ShiftWindow::until(const QDateTime& now) const
{
    return std::clamp(now, start, end);
}

ShiftWindow shiftWindow(QDate day, Shift shift, const ShiftSettings& settings)
{
    if (shift == Shift::Day)
        return {QDateTime(day, settings.dayStart), QDateTime(day, settings.nightStart)};
    return {QDateTime(day, settings.nightStart), QDateTime(day.addDays(1), settings.dayStart)};
}

double minutesBetween(const QDateTime& from, const QDateTime& to, const QDateTime& low, const QDateTime& high)
{
    const QDateTime a = std::max(from, low);
    const QDateTime b = std::min(to, high);
    return a < b ? a.secsTo(b) / 60.0 : 0;
}
