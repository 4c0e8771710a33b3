#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// A stored date "yyyy-mm-dd" and clock "HH:MM" (or "HH:MM:SS"); nothing when either cannot be read.
std::optional<QDateTime> storedMoment(const QString& date, const QString& time);

// A production row's times as it holds them.
struct StoredJobTimes {
    QString startDate; // Sdate
    QString startTime; // Stime
    QString endDate;   // Edate
    QString endTime;   // Etime
    // The row's order is still in progress and no later row of the order exists.
    bool orderInProgress = false;
};

// When a job really ran. A running job has no end yet.
struct JobSpan {
    QDateTime start;
    std::optional<QDateTime> end;
};

// The real span of a production row. Its start clock is the real one, but every save writes the work
// order's date over its start date (other systems read it so), which can be days before the real
// start. A row that was never saved holds its real start day; a saved row (one with an end) began on
// the last day from its start date on whose start clock is neither after its end nor after its
// `firstStop` (the start of its earliest timed stop). A row of an order still in progress is running,
// whatever end a middle save gave it. Nothing when the start cannot be read, or a finished row's end
// cannot (another system's row with no place on the time axis).
std::optional<JobSpan> realJobSpan(const StoredJobTimes& stored, const std::optional<QDateTime>& firstStop);
