#include "production/JobCounts.h"

#include "data/DateText.h"

#include <cmath>

namespace {

const QString kDayShift = QStringLiteral("주간");

// "H:MM" as the time keypad and the job start write it, or "H:MM:SS"; seconds do not count.
std::optional<QTime> parseHourMinute(const QString& text)
{
    for (const QString& format : {QStringLiteral("H:mm"), QStringLiteral("H:mm:ss")}) {
        const QTime time = QTime::fromString(text.trimmed(), format);
        if (time.isValid())
            return QTime(time.hour(), time.minute());
    }
    return std::nullopt;
}

// Minutes between two moments on the wall clock, each truncated to the minute.
qint64 minutesBetween(QDate fromDate, QTime from, QDate toDate, QTime to)
{
    const auto minuteOfDay = [](QTime t) { return t.hour() * 60 + t.minute(); };
    return fromDate.daysTo(toDate) * 24 * 60 + minuteOfDay(to) - minuteOfDay(from);
}

} // namespace

void enterGoodCount(RunningJob& job, double good)
{
    job.good = good;
    job.produced = job.good + job.bad;
    job.producedLeads = false;
}

void enterDefectCount(RunningJob& job, double bad)
{
    job.bad = bad;
    job.produced = job.good + job.bad;
    job.producedLeads = true;
}

void tickJobClock(RunningJob& job, const QDateTime& now)
{
    if (job.startDate.isEmpty())
        return;
    if (const std::optional<qint64> minutes = elapsedMinutes(job, now))
        job.elapsedMinutes = minutes;
    if (job.producedLeads)
        job.good = job.produced - job.bad;
    else
        job.produced = job.good + job.bad;
}

std::optional<QDateTime> typedEnd(const RunningJob& job)
{
    const std::optional<QDate> startDate = datetext::parseDate(job.startDate.trimmed());
    const std::optional<QTime> start = parseHourMinute(job.startTime);
    const std::optional<QTime> end = parseHourMinute(job.endTime);
    if (!job.endTimeTyped || !startDate || !start || !end)
        return std::nullopt;
    // A night job's end before its start is on the next morning.
    const bool overMidnight = job.shift != kDayShift && *end < *start;
    return QDateTime(overMidnight ? startDate->addDays(1) : *startDate, *end);
}

std::optional<qint64> elapsedMinutes(const RunningJob& job, const QDateTime& now)
{
    const std::optional<QDate> startDate = datetext::parseDate(job.startDate.trimmed());
    const std::optional<QTime> start = parseHourMinute(job.startTime);
    if (!startDate || !start)
        return std::nullopt;
    if (!job.endTimeTyped)
        return minutesBetween(*startDate, *start, now.date(), now.time());
    const std::optional<QDateTime> end = typedEnd(job);
    if (!end)
        return std::nullopt;
    return minutesBetween(*startDate, *start, end->date(), end->time());
}

QString elapsedText(const RunningJob& job)
{
    return job.elapsedMinutes ? QString::number(*job.elapsedMinutes) + QStringLiteral("분") : QString();
}

bool countBelowSaved(const RunningJob& job, double good)
{
    return good < job.savedGood || good + job.bad < job.savedGood + job.savedBad;
}

bool countBeyondOrder(const RunningJob& job, double good)
{
    return good + job.bad > job.remaining + job.savedGood + job.savedBad;
}

QString progressText(const RunningJob& job)
{
    if (!job.isLoaded())
        return {};
    if (job.remaining == 0)
        return QStringLiteral("0%");
    return QString::number(qint64(std::trunc(job.good / job.remaining * 100))) + u'%';
}
