#include "production/JobChanges.h"

#include "data/Schema.h"
#include "data/SharedFunctions.h"
#include "workorders/JobStart.h"

namespace {

using schema::code::orderFinished;
using schema::code::orderNotStarted;
using schema::code::orderRunning;

// Takes the job away when it is still running, checked under the lock every change of the order's
// state takes, so that an end or cancel at another terminal meanwhile is seen.
TxResult removeRunningJob(Database& db, const RunningJob& job, const QString& endYn, const QString& refusal,
                          const QString& location)
{
    return db.RunTransaction(location, [&](Transaction& tx) {
        Rows order;
        Rows production;
        if (!tx.lock(orderLockName(job.seq)) || !tx.query(orderStateQuery(job.seq), order) ||
            !tx.query(productionRowQuery(job.opSeqSub), production))
            return false;
        const bool running = !order.isEmpty() && CleanText(order.rows.first().value(0)).trimmed() == orderRunning;
        if (!running || production.isEmpty())
            return tx.refuse(refusal);
        for (const Statement& statement : removeJobStatements(job.opSeqSub, job.seq, endYn)) {
            if (!tx.exec(statement, 1))
                return false;
        }
        return true;
    });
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

Statement productionRowQuery(const QString& opSeqSub)
{
    return {QStringLiteral("SELECT op_seq_sub FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"), {opSeqSub}};
}

StatementList removeJobStatements(const QString& opSeqSub, const QString& seq, const QString& endYn)
{
    return {{QStringLiteral("DELETE FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"), {opSeqSub}},
            {QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = ? WHERE seq = ? AND end_yn = ?"),
             {endYn, seq, orderRunning}}};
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
