#pragma once

#include "analysis/Pareto.h"
#include "analysis/PressPace.h"
#include "analysis/ShiftFigures.h"
#include "analysis/ShiftQueries.h"
#include "data/Statement.h"
#include "grid/ChartSeries.h"

#include <QStringList>

// What the analysis screen draws, worked out from one shift's rows without any widget.

// Percent (0 to 100) of a share, 0 where there is none.
double percentOf(const std::optional<double>& share);

// A machine as the figures chart names it: "· 무작업" after a machine that had no job in the shift so far.
QString machineLabel(const MachineShift& machine);

// Hours from midnight of the shift's first day (a night shift's hours after midnight go on past 24).
double hoursOf(const ShiftFrame& frame, const QDateTime& moment);

// The shift's bars of one kind per machine name, in hours (hoursOf), cut to the shift so far, by start,
// bars that overlap or touch as one: the jobs, one line for every machine of the record in its order,
// also when it has no job; the timed stops, planned or not, within their jobs; and the time without
// any job.
QList<GanttLine> jobLines(const ShiftRecord& record, const ShiftFrame& frame);
QList<GanttLine> stopLines(const ShiftRecord& record, const ShiftFrame& frame, bool planned);
QList<GanttLine> idleLines(const ShiftRecord& record, const ShiftFrame& frame);
// The short stops the press links saw (shortStandsInShift), on the lines of their machines.
QList<GanttLine> shortStopLines(const ShiftRecord& record, const ShiftFrame& frame, const QList<PressStand>& stands);

// The rows behind one Pareto bar, as the list of a touched bar shows them (the ids of
// paretorowcolumn), each with what it counts in the shift (countedStopMinutes, countedDefects).
Rows downtimeBarRows(const ParetoBar& bar, const ShiftRecord& record, const QList<double>& countedMinutes);
Rows defectBarRows(const ParetoBar& bar, const ShiftRecord& record, const QList<double>& countedQuantities);

namespace paretorowcolumn {
inline const QString kMachine = QStringLiteral("설비명");
inline const QString kOpSeqSub = QStringLiteral("생산실적순번");
inline const QString kName = QStringLiteral("내용");
inline const QString kWhen = QStringLiteral("시각");
inline const QString kAmount = QStringLiteral("수량/분");
} // namespace paretorowcolumn

// The line a chart shows over itself when it has nothing of the chosen shift to draw; empty when it
// has. The machine charts (figures and the Gantt) share one.
struct ShiftNotes {
    QString machines;
    QString downtime;
    QString defects;
};
ShiftNotes shiftNotes(const ShiftRecord& record, const ShiftFrame& frame, const QList<ParetoBar>& downtimeBars,
                      const QList<ParetoBar>& defectBars);
// What every chart says when the shift could not be read.
inline const QString kShiftUnread = QStringLiteral("자료를 읽지 못했습니다.");
