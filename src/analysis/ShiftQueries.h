#pragma once

#include "analysis/Pareto.h"
#include "analysis/ShiftFigures.h"
#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QDate>
#include <QString>

class Database;

// The shift a work order runs in: its juya_gubun "0" is the night, anything else (a null too) the day.
enum class Shift { Day, Night };

// A defect entry of the shift: what a touch on a defect bar lists.
struct ShiftDefect {
    QString machine;
    QString opSeqSub;
    QString code;
    QString name;
    double quantity = 0;
    QString enteredAt; // the entry's last_time as stored
};

// The production rows, stops and defect entries of the terminal's machines (by its IP) for one
// production day and shift.
struct ShiftRecord {
    QList<ShiftJob> jobs;
    QList<ShiftStop> stops;
    QList<ShiftDefect> defects;
};

Statement shiftJobsQuery(const SqlDialect& dialect, const QString& terminalIp, QDate day, Shift shift);
Statement shiftStopsQuery(const SqlDialect& dialect, const QString& terminalIp, QDate day, Shift shift);
Statement shiftDefectsQuery(const SqlDialect& dialect, const QString& terminalIp, QDate day, Shift shift);

// Runs the three queries; nothing when one fails (reported and logged by the database).
std::optional<ShiftRecord> loadShift(Database& db, const QString& terminalIp, QDate day, Shift shift,
                                     const QString& location);

// The bar of the stops that still wait for their reason (a press stop nobody has explained yet).
inline const QString kStopWithoutReason = QStringLiteral("사유 미입력");

// The Pareto inputs: downtime minutes (running stops up to `now`) and defect quantities by code.
QList<ParetoEntry> downtimeEntries(const QList<ShiftStop>& stops, const QDateTime& now);
QList<ParetoEntry> defectEntries(const QList<ShiftDefect>& defects);
