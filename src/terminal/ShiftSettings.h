#pragma once

#include <QString>
#include <QStringList>
#include <QTime>

// How the installation reads its shifts (installation settings DayShiftStart, NightShiftStart,
// PlannedStopCodes): the day shift runs from dayStart to nightStart, the night shift from nightStart
// to the next day's dayStart. Stops with one of the planned codes (breaks, planned maintenance) are
// planned: they are no loss of availability.
struct ShiftSettings {
    QTime dayStart{8, 0};
    QTime nightStart{20, 0};
    QStringList plannedStopCodes;
};
