#pragma once

#include "analysis/Pareto.h"
#include "analysis/ShiftFigures.h"
#include "analysis/ShiftWindow.h"
#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QString>

#include <optional>

class Database;

// The machines of the terminal's processes (the terminal's machines in B_EQUIPMENT_TIME), by code.
Statement shiftMachinesQuery(const SqlDialect& dialect, const QString& terminalIp);

// The production rows of the terminal's machines that may have run in the window, and their stops and
// defect entries: rows begun by the window's last day (a saved row holds its order date there, which
// is never after its real start) that ended on its first day or later, or whose order is still in
// progress. The jobs' rows say whether the row runs (its order in progress, no later row of it).
Statement shiftJobsQuery(const SqlDialect& dialect, const QString& terminalIp, const ShiftWindow& window);
Statement shiftStopsQuery(const SqlDialect& dialect, const QString& terminalIp, const ShiftWindow& window);
Statement shiftDefectsQuery(const SqlDialect& dialect, const QString& terminalIp, const ShiftWindow& window);

// The shift of the terminal's machines: every machine, the jobs that ran in the window at their real
// times (realJobSpan), with their stops and defect entries. A shift with nothing in it is an empty
// record; nothing only when a query failed (reported and logged by the database).
std::optional<ShiftRecord> loadShift(Database& db, const QString& terminalIp, const ShiftWindow& window,
                                     const QString& location);

// The bar of the stops that still wait for their reason (a press stop nobody has explained yet).
inline const QString kStopWithoutReason = QStringLiteral("사유 미입력");

// The Pareto inputs, entry i for stop or defect i of the record with what it counts in the shift
// (countedStopMinutes, countedDefects), by code.
QList<ParetoEntry> downtimeEntries(const ShiftRecord& record, const QList<double>& countedMinutes);
QList<ParetoEntry> defectEntries(const ShiftRecord& record, const QList<double>& countedQuantities);
