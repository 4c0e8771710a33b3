#pragma once

#include "terminal/ShiftSettings.h"

#include <QDate>
#include <QDateTime>

// The two shifts of a production day.
enum class Shift { Day, Night };

// A shift's clock window: from its start to its end (the night's end is on the next day).
struct ShiftWindow {
    QDateTime start;
    QDateTime end;

    // The end of what has passed of the window at `now`: its end once the shift is over, now while
    // it runs, its start before it begins.
    QDateTime until(const QDateTime& now) const;
};

// The day shift of `day` from its day start to its night start, the night shift from its night
// start to the next day's day start.
ShiftWindow shiftWindow(QDate day, Shift shift, const ShiftSettings& settings);

// Minutes of the period from `from` to `to` that lie between `low` and `high`; 0 when none do.
double minutesBetween(const QDateTime& from, const QDateTime& to, const QDateTime& low, const QDateTime& high);
