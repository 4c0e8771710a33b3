#include "analysis/ShiftFigures.h"

#include <algorithm>
#include <numeric>

namespace {

// Each period's minutes that no period beginning before it covers (of two that begin together, the
// longer comes first), in the order given: together they cover every minute once.
QList<double> ownMinutes(const QList<Period>& periods)
{
    QList<qsizetype> order(periods.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const Period& x = periods[a];
        const Period& y = periods[b];
        return x.from != y.from ? x.from < y.from : x.to > y.to;
    });
    QList<double> own(periods.size(), 0.0);
    QDateTime covered;
    for (const qsizetype i : order) {
        const Period& p = periods[i];
        const QDateTime from = covered.isValid() ? std::max(p.from, covered) : p.from;
        if (from < p.to)
            own[i] = from.secsTo(p.to) / 60.0;
        if (!covered.isValid() || p.to > covered)
            covered = p.to;
    }
    return own;
}

double unionMinutes(const QList<Period>& periods)
{
    const QList<double> own = ownMinutes(periods);
    return std::accumulate(own.begin(), own.end(), 0.0);
}

} // namespace

QDateTime jobEnd(const ShiftJob& job, const QDateTime& now)
{
    return std::max(job.start, job.end.value_or(now));
}

Period jobInShift(const ShiftJob& job, const ShiftFrame& frame)
{
    const QDateTime from = std::max(job.start, frame.window.start);
    const QDateTime to = std::min(jobEnd(job, frame.now), frame.until());
    return {from, std::max(from, to)};
}

std::optional<Period> stopInShift(const ShiftStop& stop, const ShiftJob& job, const ShiftFrame& frame)
{
    if (!stop.start)
        return std::nullopt;
    const Period inJob = jobInShift(job, frame);
    const QDateTime from = std::max(*stop.start, inJob.from);
    const QDateTime to = std::min(stop.end.value_or(frame.now), inJob.to);
    if (from >= to)
        return std::nullopt;
    return Period{from, to};
}

QHash<QString, const ShiftJob*> jobsByRow(const ShiftRecord& record)
{
    QHash<QString, const ShiftJob*> jobs;
    for (const ShiftJob& job : record.jobs)
        jobs.insert(job.opSeqSub, &job);
    return jobs;
}

double jobShare(const ShiftJob& job, const ShiftFrame& frame)
{
    const QDateTime end = jobEnd(job, frame.now);
    const QDateTime until = frame.until();
    if (job.start == end)
        return job.start >= frame.window.start && job.start < frame.window.end && job.start <= until ? 1 : 0;
    return minutesBetween(job.start, end, frame.window.start, until) / (job.start.secsTo(end) / 60.0);
}

bool isPlannedStop(const ShiftStop& stop, const ShiftFrame& frame)
{
    return frame.plannedStopCodes.contains(stop.code.trimmed());
}

QList<double> countedStopMinutes(const ShiftRecord& record, const ShiftFrame& frame)
{
    const QHash<QString, const ShiftJob*> jobOf = jobsByRow(record);
    QList<double> counted(record.stops.size(), 0.0);
    QHash<QString, QList<qsizetype>> timedStops; // by machine
    QHash<QString, QList<Period>> timedPeriods;
    for (qsizetype i = 0; i < record.stops.size(); ++i) {
        const ShiftStop& stop = record.stops[i];
        const ShiftJob* job = jobOf.value(stop.opSeqSub);
        if (!job)
            continue;
        if (!stop.start) {
            counted[i] = std::max(0.0, stop.minutes) * jobShare(*job, frame);
            continue;
        }
        if (const std::optional<Period> period = stopInShift(stop, *job, frame)) {
            timedStops[stop.machine].append(i);
            timedPeriods[stop.machine].append(*period);
        }
    }
    for (auto it = timedStops.cbegin(); it != timedStops.cend(); ++it) {
        const QList<double> own = ownMinutes(timedPeriods.value(it.key()));
        for (qsizetype k = 0; k < own.size(); ++k)
            counted[it.value()[k]] = own[k];
    }
    return counted;
}

QList<double> countedDefects(const ShiftRecord& record, const ShiftFrame& frame)
{
    const QHash<QString, const ShiftJob*> jobOf = jobsByRow(record);
    QList<double> counted;
    for (const ShiftDefect& defect : record.defects) {
        const ShiftJob* job = jobOf.value(defect.opSeqSub);
        counted.append(job ? defect.quantity * jobShare(*job, frame) : 0);
    }
    return counted;
}

QList<MachineShift> machineShifts(const ShiftRecord& record, const ShiftFrame& frame)
{
    const double shiftMinutes = frame.window.start.secsTo(frame.until()) / 60.0;
    QList<MachineShift> machines;
    QHash<QString, qsizetype> indexOf;
    for (const ShiftMachine& m : record.machines) {
        indexOf.insert(m.code, machines.size());
        machines.append({.machine = m.code, .machineName = m.name, .shiftMinutes = shiftMinutes});
    }
    QHash<QString, QList<Period>> busy;
    for (const ShiftJob& job : record.jobs) {
        const auto it = indexOf.constFind(job.machine);
        if (it == indexOf.cend())
            continue;
        busy[job.machine].append(jobInShift(job, frame));
        const double share = jobShare(job, frame);
        machines[*it].good += job.good * share;
        machines[*it].bad += job.bad * share;
    }
    const QList<double> counted = countedStopMinutes(record, frame);
    for (qsizetype i = 0; i < record.stops.size(); ++i) {
        const auto it = indexOf.constFind(record.stops[i].machine);
        if (it == indexOf.cend())
            continue;
        (isPlannedStop(record.stops[i], frame) ? machines[*it].plannedStopMinutes : machines[*it].downtimeMinutes) +=
            counted[i];
    }
    for (MachineShift& m : machines) {
        m.jobMinutes = unionMinutes(busy.value(m.machine));
        m.idleMinutes = std::max(0.0, shiftMinutes - m.jobMinutes);
        m.plannedStopMinutes = std::min(m.plannedStopMinutes, shiftMinutes);
        m.runMinutes = std::max(0.0, m.jobMinutes - m.plannedStopMinutes - m.downtimeMinutes);
        const double plannedBusy = shiftMinutes - m.plannedStopMinutes;
        if (plannedBusy > 0)
            m.availability = std::min(1.0, m.runMinutes / plannedBusy);
        if (m.good + m.bad > 0)
            m.quality = m.good / (m.good + m.bad);
    }
    return machines;
}
