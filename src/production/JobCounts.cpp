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

std::optional<qint64> elapsedMinutes(const RunningJob& job, const QDateTime& now)
{
    const bool ended = !job.endTime.isEmpty();
    if (ended && job.shift != kDayShift)
        return std::nullopt;
    const std::optional<QDate> startDate = datetext::parseDate(job.startDate.trimmed());
    const std::optional<QTime> start = parseHourMinute(job.startTime);
    if (!startDate || !start)
        return std::nullopt;
    if (!ended)
        return minutesBetween(*startDate, *start, now.date(), now.time());
    const std::optional<QTime> end = parseHourMinute(job.endTime);
    if (!end)
        return std::nullopt;
    return minutesBetween(*startDate, *start, *startDate, *end);
}

QString elapsedText(const RunningJob& job)
{
    return job.elapsedMinutes ? QString::number(*job.elapsedMinutes) + QStringLiteral("분") : QString();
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
