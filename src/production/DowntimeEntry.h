#pragma once

#include "data/Database.h"
#include "data/SqlDialect.h"
#include "data/Statement.h"
#include "production/StopPeriods.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct RunningJob;

// The downtime list's columns as its query names them (the grid's column identifiers).
namespace downtimecolumn {
inline const QString kIdx = QStringLiteral("idx");
inline const QString kOpSeqSub = QStringLiteral("생산실적순번");
inline const QString kProduct = QStringLiteral("제품코드");
inline const QString kCode = QStringLiteral("비가동코드");
inline const QString kName = QStringLiteral("비가동명");
inline const QString kMinutes = QStringLiteral("분");
inline const QString kStopMinutes = QStringLiteral("정지(분)");
} // namespace downtimecolumn

// Every downtime code, by code, with the minutes typed for the job's production row (rows without a
// start time; 0 when none) and the minutes of its stop periods given that code (rows with their own
// start time, which stay rows of their own). Typed rows recorded twice for one code (by older
// terminals) show as one: their minutes added, the first row's number.
Statement downtimeListQuery(const SqlDialect& dialect, const RunningJob& job);

// One downtime code of the job as the operator leaves it.
struct DowntimeLine {
    QString code;
    int minutes = 0;
};

// The typed downtime rows (no start time) of a production row: idx and bigadong_code, oldest first.
Statement storedDowntimeQuery(const QString& opSeqSub);
// A code's minutes with the job's crew, dated today; no start or end time, an empty remark.
Statement downtimeInsert(const RunningJob& job, const DowntimeLine& line, const QString& userId, const QDateTime& now);
// Minutes, crew and date of a stored row; its remark, which this terminal does not edit, stays.
Statement downtimeUpdate(const QString& idx, const RunningJob& job, const DowntimeLine& line, const QString& userId,
                         const QDateTime& now);
Statement downtimeDelete(const QString& idx);

// Saves the job's typed downtime in one transaction: for every line, minutes leave exactly one typed
// row of that code for the production row (inserted, or the first stored row updated and any other
// deleted) and 0 leaves none; stop periods keep their rows, times and minutes. What is stored is read inside the
// transaction under a lock on the production row. A stop period's reason, when given, is written in the same
// transaction. No lines and no reason: nothing to write, committed without a transaction.
TxResult saveDowntime(Database& db, const RunningJob& job, const QList<DowntimeLine>& lines, const QString& userId,
                      const QDateTime& now, const QString& location,
                      const std::optional<StopReason>& reason = std::nullopt);

// A timed downtime period of the job's machine that starts now by the server's clock, or at
// `startedAt` (a press that stood still since its last shot): no code yet, dated with the work order
// date.
Statement downtimeStartInsert(const SqlDialect& dialect, const RunningJob& job, const QString& userId,
                              const QDateTime& now, const std::optional<QDateTime>& startedAt = std::nullopt);
// The open periods (a start and no end) of the job's machine and production row: idx, sdate, stime.
Statement openDowntimeQuery(const RunningJob& job);
// The moment an open period began, "yyyy-mm-ddTHH:MM:SS" as every engine reads it, from its start
// date and time as stored; nothing when they are no date and time (another system's row).
std::optional<QString> downtimeStart(const QVariant& sdate, const QVariant& stime);
// Ends one open period now by the server's clock, with the minutes since `start` counted by the
// server, or 0 minutes where its start could not be read.
Statement downtimeStopUpdate(const SqlDialect& dialect, qint64 idx, const std::optional<QString>& start);
// The machine's live downtime flag ('TRUE' while stopped) and the server's time of the change.
Statement machineDowntimeFlag(const SqlDialect& dialect, const QString& equipmentCode, bool stopped);

// The hidden stop button (or the press link, from `startedAt`): opens a period and flags the machine
// stopped, in one transaction.
TxResult startDowntime(Database& db, const RunningJob& job, const QString& userId, const QDateTime& now,
                       const QString& location, const std::optional<QDateTime>& startedAt = std::nullopt);
// Ends the open periods of the job's machine and production row now, inside the caller's transaction:
// how many there were, nothing when a statement failed (which ends the transaction). A period whose
// start is no date and time (another system's row) ends with 0 minutes and is named in `unreadable`.
std::optional<qsizetype> endOpenStops(Transaction& tx, const RunningJob& job, QStringList& unreadable);
// Logs the rows endOpenStops ended with 0 minutes, once their transaction committed.
void noteUnreadableStarts(Database& db, const QStringList& unreadable, const QString& location);

// The hidden run button: ends the open periods and flags the machine running, in one transaction.
TxResult stopDowntime(Database& db, const RunningJob& job, const QString& location);
