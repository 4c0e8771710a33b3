#pragma once

#include "data/Database.h"
#include "data/Statement.h"
#include "production/RunningJob.h"

#include <QString>

// Changes the day report makes to the running job's rows outside a save: the crew size, and taking
// the job away by a cancel or a forced end. Neither of the two touches the defect, downtime, mould or
// stock rows already written for the production row, except that a stop period still open ends
// then, and its machine is flagged running again.

// Makes `crew` the crew size (employee_su) of the job's production row.
Statement jobCrewUpdate(const QString& opSeqSub, int crew);

// Saves the crew size at once; false when the update failed (shown and logged by the data layer).
bool saveJobCrew(Database& db, const RunningJob& job, int crew, const QString& location);

// The two statements that take a job away: its production row (the one the screen loaded) deleted,
// its work order set to `endYn` while it is still in progress ('1' waiting again after a cancel, '3'
// finished after a forced end). Each affects exactly one row.
StatementList removeJobStatements(const RunningJob& job, const QString& endYn);

// The refusals of a cancel and a forced end: the job is no longer running (ended or cancelled at
// another terminal), or a database error (shown and logged by the data layer) ended the transaction.
inline const QString kCancelFailed = QStringLiteral("취소 실패");
inline const QString kForcedEndFailed = QStringLiteral("강제종료 실패");

// Cancels the job in one transaction: the production row deleted and the work order waiting again.
// Refused with kCancelFailed, nothing written, unless the production row is there and the work
// order still in progress, read under the order's lock.
TxResult cancelRunningJob(Database& db, const RunningJob& job, const QString& location);

// Ends the job by force in one transaction: the production row deleted and the work order finished.
// Refused as the cancel is, with kForcedEndFailed.
TxResult forceEndRunningJob(Database& db, const RunningJob& job, const QString& location);

// What the day report keeps of a job taken away by a forced end: the process and mould the list
// handed over and the mould's shots; every other field empty and every count 0.
RunningJob jobTakenAway(const RunningJob& job);
