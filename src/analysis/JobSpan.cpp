#include "analysis/JobSpan.h"

#include "data/DateText.h"

#include <algorithm>

std::optional<QDateTime> storedMoment(const QString& date, const QString& time)
{
    const std::optional<QDate> d = datetext::parseDate(QStringView(date).left(10));
    QTime t = QTime::fromString(time, QStringLiteral("HH:mm"));
    if (!t.isValid())
        t = QTime::fromString(time, QStringLiteral("HH:mm:ss"));
    if (!d || !t.isValid())
        return std::nullopt;
    return QDateTime(*d, t);
}

std::optional<JobSpan> realJobSpan(const StoredJobTimes& stored, const std::optional<QDateTime>& firstStop)
{
    const std::optional<QDateTime> storedStart = storedMoment(stored.startDate, stored.startTime);
    if (!storedStart)
        return std::nullopt;
    const std::optional<QDateTime> savedEnd = storedMoment(stored.endDate, stored.endTime);
    if (!savedEnd && !stored.orderInProgress)
        return std::nullopt;
    JobSpan span{*storedStart, stored.orderInProgress ? std::nullopt : savedEnd};
    if (savedEnd) {
        const QDateTime latest = firstStop ? std::min(*savedEnd, *firstStop) : *savedEnd;
        QDateTime start(latest.date(), storedStart->time());
        if (start > latest)
            start = start.addDays(-1);
        span.start = std::max(start, *storedStart);
    }
    if (span.end && *span.end < span.start)
        span.end = span.start;
    return span;
}
