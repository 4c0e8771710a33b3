#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QDate>
#include <QTime>

// The columns of the production charts' queries (the chart wrapper's label and value columns).
namespace chartcolumn {
inline const QString kMachine = QStringLiteral("설비");
inline const QString kGoodQty = QStringLiteral("양품수량");
inline const QString kHour = QStringLiteral("시각");
} // namespace chartcolumn

// The good quantity of each machine of the terminal on `day`: one row per machine that worked,
// by machine code (for clsChart::SetbindRS).
Statement goodQuantityByMachineQuery(const SqlDialect& dialect, const QString& terminalIp, QDate day);

// The jobs of the terminal's machines on `day` as Gantt rows (for clsChart::SetbindRSGantt): per
// job a row with its start and then a row with its end, as hours of the day (8.5 for 08:30); a job
// still running ends `now`. Jobs without a start time are left out. By machine, then job.
Statement jobGanttQuery(const SqlDialect& dialect, const QString& terminalIp, QDate day, QTime now);
