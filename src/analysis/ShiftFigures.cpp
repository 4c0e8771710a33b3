#include "analysis/ShiftFigures.h"

#include <algorithm>

double stopMinutes(const ShiftStop& stop, const QDateTime& now)
{
    if (stop.end)
        return std::max(0.0, stop.minutes);
    return std::max<qint64>(0, stop.start.secsTo(now)) / 60.0;
}

QList<MachineOee> machineOee(const QList<ShiftJob>& jobs, const QList<ShiftStop>& stops, const QDateTime& now)
{
    QList<MachineOee> machines;
    const auto find = [&machines](const QString& machine) {
        return std::find_if(machines.begin(), machines.end(),
                            [&](const MachineOee& m) { return m.machine == machine; });
    };
    struct Span {
        QDateTime first;
        QDateTime last;
    };
    QList<Span> spans;
    for (const ShiftJob& job : jobs) {
        const QDateTime end = job.end.value_or(now);
        auto it = find(job.machine);
        if (it == machines.end()) {
            machines.append({.machine = job.machine, .machineName = job.machineName});
            spans.append({job.start, end});
            it = machines.end() - 1;
        }
        Span& span = spans[it - machines.begin()];
        span.first = std::min(span.first, job.start);
        span.last = std::max(span.last, end);
        it->good += job.good;
        it->bad += job.bad;
    }
    for (const ShiftStop& stop : stops) {
        const auto it = find(stop.machine);
        if (it != machines.end())
            it->downtimeMinutes += stopMinutes(stop, now);
    }
    for (qsizetype i = 0; i < machines.size(); ++i) {
        MachineOee& m = machines[i];
        m.plannedMinutes = std::max<qint64>(0, spans[i].first.secsTo(spans[i].last)) / 60.0;
        m.downtimeMinutes = std::min(m.downtimeMinutes, m.plannedMinutes);
        if (m.plannedMinutes > 0)
            m.availability = (m.plannedMinutes - m.downtimeMinutes) / m.plannedMinutes;
        if (m.good + m.bad > 0)
            m.quality = m.good / (m.good + m.bad);
    }
    return machines;
}
