#pragma once

#include "analysis/Pareto.h"
#include "analysis/ShiftFigures.h"
#include "analysis/ShiftQueries.h"
#include "data/Statement.h"
#include "grid/ChartSeries.h"

#include <QDate>
#include <QStringList>

// What the analysis screen draws, worked out from one shift's rows without any widget.

// The moment a shift's open rows (a running job or stop) count up to: now, but at most 08:00 of the
// day after `day`, when the night shift has ended. A row left open on an earlier day (a terminal
// switched off mid-job) would otherwise stretch over every day since.
QDateTime shiftCutOff(QDate day, const QDateTime& now);

// Percent (0 to 100) of a share, 0 where there is none.
double percentOf(const std::optional<double>& share);

// The shift's bars of one kind per machine name, in hours from midnight of `day` (a night shift's
// hours after midnight go on past 24): the jobs (a running one up to `now`) and the stops.
QList<GanttLine> jobLines(const QList<ShiftJob>& jobs, QDate day, const QDateTime& now);
QList<GanttLine> stopLines(const QList<ShiftStop>& stops, const QList<ShiftJob>& jobs, QDate day, const QDateTime& now);

// The rows behind one Pareto bar, as the list of a touched bar shows them (the ids of
// paretoRowColumns).
Rows downtimeBarRows(const ParetoBar& bar, const QList<ShiftStop>& stops, const QList<ShiftJob>& jobs,
                     const QDateTime& now);
Rows defectBarRows(const ParetoBar& bar, const QList<ShiftDefect>& defects, const QList<ShiftJob>& jobs);

namespace paretorowcolumn {
inline const QString kMachine = QStringLiteral("설비명");
inline const QString kOpSeqSub = QStringLiteral("생산실적순번");
inline const QString kName = QStringLiteral("내용");
inline const QString kWhen = QStringLiteral("시각");
inline const QString kAmount = QStringLiteral("수량/분");
} // namespace paretorowcolumn
