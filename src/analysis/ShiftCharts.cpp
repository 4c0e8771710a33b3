#include "analysis/ShiftCharts.h"

#include <algorithm>

namespace {

double hoursFrom(QDate day, const QDateTime& moment)
{
    return QDateTime(day, QTime(0, 0)).secsTo(moment) / 3600.0;
}

QString machineName(const QString& machine, const QList<ShiftJob>& jobs)
{
    for (const ShiftJob& job : jobs)
        if (job.machine == machine && !job.machineName.isEmpty())
            return job.machineName;
    return machine;
}

void addBar(QList<GanttLine>& lines, const QString& label, double start, double end)
{
    auto it = std::find_if(lines.begin(), lines.end(), [&](const GanttLine& l) { return l.label == label; });
    if (it == lines.end()) {
        lines.append({label, {}});
        it = lines.end() - 1;
    }
    it->bars.append({start, std::max(start, end)});
}

QString clockText(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("HH:mm"));
}

Rows paretoRows()
{
    namespace col = paretorowcolumn;
    return Rows{{col::kMachine, col::kOpSeqSub, col::kName, col::kWhen, col::kAmount}, {}};
}

} // namespace

QDateTime shiftCutOff(QDate day, const QDateTime& now)
{
    return std::min(now, QDateTime(day.addDays(1), QTime(8, 0)));
}

double percentOf(const std::optional<double>& share)
{
    return share ? *share * 100 : 0;
}

QList<GanttLine> jobLines(const QList<ShiftJob>& jobs, QDate day, const QDateTime& now)
{
    QList<GanttLine> lines;
    for (const ShiftJob& job : jobs)
        addBar(lines, machineName(job.machine, jobs), hoursFrom(day, job.start), hoursFrom(day, job.end.value_or(now)));
    return lines;
}

QList<GanttLine> stopLines(const QList<ShiftStop>& stops, const QList<ShiftJob>& jobs, QDate day, const QDateTime& now)
{
    QList<GanttLine> lines;
    for (const ShiftStop& stop : stops)
        addBar(lines, machineName(stop.machine, jobs), hoursFrom(day, stop.start),
               hoursFrom(day, stop.end.value_or(now)));
    return lines;
}

Rows downtimeBarRows(const ParetoBar& bar, const QList<ShiftStop>& stops, const QList<ShiftJob>& jobs,
                     const QDateTime& now)
{
    Rows rows = paretoRows();
    for (const qsizetype i : bar.entries) {
        const ShiftStop& s = stops[i];
        const QString until = s.end ? clockText(*s.end) : QStringLiteral("진행중");
        rows.rows.append({machineName(s.machine, jobs), s.opSeqSub, s.name.isEmpty() ? s.code : s.name,
                          clockText(s.start) + QStringLiteral(" ~ ") + until, stopMinutes(s, now)});
    }
    return rows;
}

Rows defectBarRows(const ParetoBar& bar, const QList<ShiftDefect>& defects, const QList<ShiftJob>& jobs)
{
    Rows rows = paretoRows();
    for (const qsizetype i : bar.entries) {
        const ShiftDefect& d = defects[i];
        // The entry time is stored "hhmmss".
        const QString when = d.enteredAt.size() >= 4 ? d.enteredAt.left(2) + u':' + d.enteredAt.mid(2, 2) : d.enteredAt;
        rows.rows.append(
            {machineName(d.machine, jobs), d.opSeqSub, d.name.isEmpty() ? d.code : d.name, when, d.quantity});
    }
    return rows;
}
