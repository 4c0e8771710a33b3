#include "analysis/ShiftCharts.h"

#include <algorithm>

namespace {

QString machineName(const QString& machine, const ShiftRecord& record)
{
    for (const ShiftMachine& m : record.machines)
        if (m.code == machine && !m.name.isEmpty())
            return m.name;
    return machine;
}

QList<GanttLine>::iterator lineOf(QList<GanttLine>& lines, const QString& label)
{
    auto it = std::find_if(lines.begin(), lines.end(), [&](const GanttLine& l) { return l.label == label; });
    if (it == lines.end()) {
        lines.append({label, {}});
        it = lines.end() - 1;
    }
    return it;
}

// Each line's bars by start, those that overlap or touch as one: the same picture in fewer bars.
QList<GanttLine> merged(QList<GanttLine> lines)
{
    for (GanttLine& line : lines) {
        std::sort(line.bars.begin(), line.bars.end(),
                  [](const GanttBar& a, const GanttBar& b) { return a.start < b.start; });
        QList<GanttBar> bars;
        for (const GanttBar& bar : line.bars) {
            if (!bars.isEmpty() && bar.start <= bars.last().end)
                bars.last().end = std::max(bars.last().end, bar.end);
            else
                bars.append(bar);
        }
        line.bars = bars;
    }
    return lines;
}

GanttBar barOf(const ShiftFrame& frame, const Period& period)
{
    return {hoursOf(frame, period.from), hoursOf(frame, period.to)};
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

double percentOf(const std::optional<double>& share)
{
    return share ? *share * 100 : 0;
}

QString machineLabel(const MachineShift& machine)
{
    const QString name = machine.machineName.isEmpty() ? machine.machine : machine.machineName;
    return machine.shiftMinutes > 0 && machine.jobMinutes == 0 ? name + QStringLiteral(" · 무작업") : name;
}

double hoursOf(const ShiftFrame& frame, const QDateTime& moment)
{
    return QDateTime(frame.window.start.date(), QTime(0, 0)).secsTo(moment) / 3600.0;
}

QList<GanttLine> jobLines(const ShiftRecord& record, const ShiftFrame& frame)
{
    QList<GanttLine> lines;
    for (const ShiftMachine& m : record.machines)
        lineOf(lines, machineName(m.code, record));
    for (const ShiftJob& job : record.jobs) {
        const Period inShift = jobInShift(job, frame);
        if (inShift.from < inShift.to)
            lineOf(lines, machineName(job.machine, record))->bars.append(barOf(frame, inShift));
    }
    return merged(lines);
}

QList<GanttLine> stopLines(const ShiftRecord& record, const ShiftFrame& frame, bool planned)
{
    const QHash<QString, const ShiftJob*> jobOf = jobsByRow(record);
    QList<GanttLine> lines;
    for (const ShiftStop& stop : record.stops) {
        const ShiftJob* job = jobOf.value(stop.opSeqSub);
        if (!job || isPlannedStop(stop, frame) != planned)
            continue;
        if (const std::optional<Period> inShift = stopInShift(stop, *job, frame))
            lineOf(lines, machineName(stop.machine, record))->bars.append(barOf(frame, *inShift));
    }
    return merged(lines);
}

QList<GanttLine> shortStopLines(const ShiftRecord& record, const ShiftFrame& frame, const QList<PressStand>& stands)
{
    QList<GanttLine> lines;
    for (const PressStand& stand : stands)
        lineOf(lines, machineName(stand.machine, record))->bars.append(barOf(frame, stand.period));
    return merged(lines);
}

QList<GanttLine> idleLines(const ShiftRecord& record, const ShiftFrame& frame)
{
    const double from = hoursOf(frame, frame.window.start);
    const double until = hoursOf(frame, frame.until());
    QList<GanttLine> lines;
    for (const GanttLine& jobs : jobLines(record, frame)) {
        GanttLine idle{jobs.label, {}};
        double free = from;
        for (const GanttBar& busy : jobs.bars) {
            if (busy.start > free)
                idle.bars.append({free, busy.start});
            free = busy.end;
        }
        if (until > free)
            idle.bars.append({free, until});
        if (!idle.bars.isEmpty())
            lines.append(idle);
    }
    return lines;
}

Rows downtimeBarRows(const ParetoBar& bar, const ShiftRecord& record, const QList<double>& countedMinutes)
{
    Rows rows = paretoRows();
    for (const qsizetype i : bar.entries) {
        const ShiftStop& s = record.stops[i];
        const QString when = !s.start ? QStringLiteral("직접 입력")
                                      : clockText(*s.start) + QStringLiteral(" ~ ") +
                                            (s.end ? clockText(*s.end) : QStringLiteral("진행중"));
        rows.rows.append({machineName(s.machine, record), s.opSeqSub, s.name.isEmpty() ? s.code : s.name, when,
                          countedMinutes.value(i)});
    }
    return rows;
}

Rows defectBarRows(const ParetoBar& bar, const ShiftRecord& record, const QList<double>& countedQuantities)
{
    Rows rows = paretoRows();
    for (const qsizetype i : bar.entries) {
        const ShiftDefect& d = record.defects[i];
        // The entry time is stored "hhmmss".
        const QString when = d.enteredAt.size() >= 4 ? d.enteredAt.left(2) + u':' + d.enteredAt.mid(2, 2) : d.enteredAt;
        rows.rows.append({machineName(d.machine, record), d.opSeqSub, d.name.isEmpty() ? d.code : d.name, when,
                          countedQuantities.value(i)});
    }
    return rows;
}

ShiftNotes shiftNotes(const ShiftRecord& record, const ShiftFrame& frame, const QList<ParetoBar>& downtimeBars,
                      const QList<ParetoBar>& defectBars)
{
    if (frame.until() <= frame.window.start) {
        const QString notBegun = QStringLiteral("아직 시작되지 않은 교대입니다.");
        return {notBegun, notBegun, notBegun};
    }
    ShiftNotes notes;
    if (record.machines.isEmpty())
        notes.machines = QStringLiteral("이 단말기의 설비가 없습니다.");
    else if (record.jobs.isEmpty())
        notes.machines = QStringLiteral("이 교대에 작업이 없습니다.");
    if (downtimeBars.isEmpty())
        notes.downtime = QStringLiteral("이 교대에 비가동이 없습니다.");
    if (defectBars.isEmpty())
        notes.defects = QStringLiteral("이 교대에 불량이 없습니다.");
    return notes;
}
