#include "production/JobChanges.h"

#include "data/Schema.h"
#include "data/SharedFunctions.h"
#include "production/DowntimeEntry.h"
#include "production/JobGuard.h"
#include "production/OneRowPerCode.h"
#include "workorders/JobStart.h"

namespace {

using schema::code::orderFinished;
using schema::code::orderNotStarted;
using schema::code::orderRunning;

// Takes the job away when it still runs as loaded, checked under the lock every change of the
// order's state takes and the production row's, so that an end or cancel at another terminal
// meanwhile is seen and a save or entry there waits for it.
TxResult removeRunningJob(Database& db, const RunningJob& job, const QString& endYn, const QString& refusal,
                          const QString& location)
{
    QStringList unreadable;
    const TxResult result = db.RunTransaction(location, [&](Transaction& tx) {
        unreadable.clear();
        Rows state;
        if (!tx.lock(QStringList{orderLockName(job.seq), productionRowLock(job.opSeqSub)}) ||
            !tx.query(jobStateQuery(job.opSeqSub), state))
            return false;
        if (!jobRunsAsLoaded(state, job))
            return tx.refuse(refusal);
        // A stop still open ends with the job, and its machine no longer shows it stopped.
        const std::optional<qsizetype> stopsEnded = endOpenStops(tx, job, unreadable);
        if (!stopsEnded || (*stopsEnded > 0 && !tx.exec(machineDowntimeFlag(db.dialect(), job.equipmentCode, false))))
            return false;
        for (const Statement& statement : removeJobStatements(job, endYn)) {
            if (!tx.exec(statement, 1))
                return false;
        }
        return true;
    });
    if (result.committed)
        noteUnreadableStarts(db, unreadable, location);
    return result;
}

} // namespace

Statement jobCrewUpdate(const QString& opSeqSub, int crew)
{
    return {QStringLiteral("UPDATE P_SANGSAN_MASTER SET employee_su = ? WHERE op_seq_sub = ?"), {crew, opSeqSub}};
}

bool saveJobCrew(Database& db, const RunningJob& job, int crew, const QString& location)
{
    return db.ExecSql(jobCrewUpdate(job.opSeqSub, crew), location);
}

StatementList removeJobStatements(const RunningJob& job, const QString& endYn)
{
    return {{QStringLiteral("DELETE FROM P_SANGSAN_MASTER WHERE op_seq_sub = ? AND idx = ? AND seq = ?"),
             {job.opSeqSub, job.rowIdx, job.seq}},
            {QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = ? WHERE seq = ? AND end_yn = ?"),
             {endYn, job.seq, orderRunning}}};
}

TxResult cancelRunningJob(Database& db, const RunningJob& job, const QString& location)
{
    return removeRunningJob(db, job, orderNotStarted, kCancelFailed, location);
}

TxResult forceEndRunningJob(Database& db, const RunningJob& job, const QString& location)
{
    return removeRunningJob(db, job, orderFinished, kForcedEndFailed, location);
}

RunningJob jobTakenAway(const RunningJob& job)
{
    RunningJob emptied;
    emptied.processCode = job.processCode;
    emptied.moldNo = job.moldNo;
    emptied.mould = job.mould;
    return emptied;
}
