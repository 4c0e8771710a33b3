#include "production/JobGuard.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/SharedFunctions.h"
#include "production/DefectEntry.h"
#include "production/OneRowPerCode.h"
#include "production/RunningJob.h"

#include <cmath>

Statement jobStateQuery(const QString& opSeqSub)
{
    return {
        QStringLiteral("SELECT P_SM.idx, P_SM.Seq AS seq, COALESCE(P_SM.Qty, 0) AS qty,"
                       " COALESCE(P_SM.Bad_Qty, 0) AS bad_qty, ") +
            enteredDefectsOf(QStringLiteral("P_SM.Op_seq_sub")) +
            QStringLiteral(" AS entered_bad, B_JAK.end_yn FROM P_SANGSAN_MASTER P_SM"
                           " INNER JOIN B_JAKUPJISI_MASTER B_JAK ON B_JAK.seq = P_SM.Seq WHERE P_SM.Op_seq_sub = ?"),
        {opSeqSub}};
}

bool jobRunsAsLoaded(const Rows& state, const RunningJob& job)
{
    return state.size() == 1 && state.value(0, QStringLiteral("idx")).toLongLong() == job.rowIdx &&
           CleanText(state.value(0, QStringLiteral("seq"))).trimmed() == job.seq.trimmed() &&
           CleanText(state.value(0, QStringLiteral("end_yn"))).trimmed() == schema::code::orderRunning;
}

bool jobIsAsLoaded(const Rows& state, const RunningJob& job)
{
    const auto same = [&](const char* column, double known) {
        return std::fabs(state.value(0, QString::fromLatin1(column)).toDouble() - known) < 0.5;
    };
    return jobRunsAsLoaded(state, job) && same("qty", job.savedGood) && same("bad_qty", job.savedBad) &&
           same("entered_bad", job.bad);
}

bool lockRunningJob(Transaction& tx, const RunningJob& job)
{
    Rows state;
    if (!tx.lock(productionRowLock(job.opSeqSub)) || !tx.query(jobStateQuery(job.opSeqSub), state))
        return false;
    return jobRunsAsLoaded(state, job) || tx.refuse(kJobChangedElsewhere);
}
