#include "production/JobSave.h"

#include "data/DateText.h"
#include "data/Schema.h"
#include "data/SchemaDefinition.h"
#include "production/JobCounts.h"
#include "production/JobGuard.h"
#include "production/LotAllocation.h"
#include "production/LotQueries.h"
#include "production/OneRowPerCode.h"
#include "production/StockLedger.h"

#include <cmath>

namespace {

StockMovesInput stockMovesOf(const RunningJob& job, const JobSaveRequest& request)
{
    StockMovesInput in;
    in.productCode = job.productCode;
    in.seq = job.seq;
    in.opSeqSub = job.opSeqSub;
    in.rowIdx = job.rowIdx;
    in.processCode = job.workCenterCode;
    in.equipmentCode = request.equipmentCode;
    in.productKind = job.productKind;
    in.shift = job.shift;
    in.userId = request.userId;
    in.bookingDate = datetext::date(request.now.date());
    in.now = request.now;
    in.goodIncrement = job.good - job.savedGood;
    in.lots = request.lots;
    return in;
}

} // namespace

StatementList lsResultSave(const RunningJob& job, const JobSaveRequest& r)
{
    const QString today = datetext::date(r.now.date());
    const QString auditTime = datetext::audit(r.now.time());
    const QString endYn = r.end ? schema::code::orderFinished : schema::code::orderRunning;
    // The end the operator typed, else the save's moment: the minutes were counted to the same one.
    const QDateTime end = typedEnd(job).value_or(r.now);
    const qint64 minutes = elapsedMinutes(job, r.now).value_or(0);
    StatementList statements{
        {QStringLiteral("UPDATE P_SANGSAN_MASTER SET Qty = ?, Bad_Qty = ?, EDATE = ?, ETIME = ?, SDATE = ?, STIME = ?,"
                        " MIN = ?, EMPLOYEE_SU = ?, employee_no = ?, Last_date = ?, Last_time = ?, User_id = ?"
                        " WHERE Op_seq_sub = ? AND idx = ? AND Seq = ?"),
         {job.good, job.bad, datetext::date(end.date()), datetext::hourMinute(end.time()), job.orderDate, job.startTime,
          minutes, job.crew.toInt(), job.worker.employeeNo, today, auditTime, r.userId, job.opSeqSub, job.rowIdx,
          job.seq}},
        // Set, not added: the sums over every production row of the order, this one's new counts
        // among them, so that a continued order keeps its earlier jobs' counts.
        {QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET"
                        " Qty = (SELECT COALESCE(SUM(COALESCE(P_SM.Qty, 0)), 0) FROM P_SANGSAN_MASTER P_SM"
                        " WHERE P_SM.Seq = ?),"
                        " Bad_Qty = (SELECT COALESCE(SUM(COALESCE(P_SM.Bad_Qty, 0)), 0) FROM P_SANGSAN_MASTER P_SM"
                        " WHERE P_SM.Seq = ?),"
                        " end_yn = ? WHERE Seq = ? AND end_yn = ?"),
         {job.seq, job.seq, endYn, job.seq, schema::code::orderRunning}},
    };
    if (!job.moldNo.isEmpty()) {
        const double shots = r.pressShots ? double(*r.pressShots) : job.good + job.bad - job.savedGood - job.savedBad;
        statements << insertStatement(
            QStringLiteral("B_METALLIC_COUNT"),
            {QStringLiteral("Op_Seq_sub"), QStringLiteral("mold_no"), QStringLiteral("Product_Code"),
             QStringLiteral("Qty"), QStringLiteral("jakup_Date"), QStringLiteral("Last_date"),
             QStringLiteral("Last_time"), QStringLiteral("User_id")},
            {job.opSeqSub, job.moldNo, job.productCode, qRound(shots), today, today, auditTime, r.userId});
    }
    return statements;
}

namespace {

// The lots the save books: as the grid asked them while their stock as of the booking date covers
// them (the usual case, read lot by lot), else drawn again against every lot of their components.
// Read inside the transaction; nothing when a read failed.
std::optional<QList<ConsumedLot>> lotsToBook(Transaction& tx, const StockMovesInput& in)
{
    const QStringList components = drawingComponents(in.lots);
    if (components.isEmpty())
        return in.lots;
    Rows drawn;
    if (!tx.query(drawnLotsStockQuery(in.lots, in.bookingDate), drawn))
        return std::nullopt;
    if (stockCovers(in.lots, lotLookup(lotStockByComponent(drawn))))
        return in.lots;
    Rows all;
    if (!tx.query(lotStockQuery(components, in.bookingDate), all))
        return std::nullopt;
    return drawAgainstStock(in.lots, lotLookup(lotStockByComponent(all)));
}

} // namespace

JobSaveResult saveJob(Database& db, const RunningJob& job, const JobSaveRequest& request, const QString& location)
{
    if (countBelowSaved(job, job.good))
        return {{false, kCountBelowSaved}, {}};
    StockMovesInput input = stockMovesOf(job, request);
    StockMoves moves = lsStockMoves(db.dialect(), input);
    const StatementList results = lsResultSave(job, request);
    const TxResult result = db.RunTransaction(location, [&](Transaction& tx) {
        Rows state;
        if (const QString reuse = db.dialect().reuseCachedPlans(); !reuse.isEmpty() && !tx.exec({reuse, {}}))
            return false;
        if (!tx.lock(productionRowLock(job.opSeqSub)) || !tx.query(jobStateQuery(job.opSeqSub), state))
            return false;
        if (!jobIsAsLoaded(state, job))
            return tx.refuse(kJobChangedElsewhere);

        QStringList ledgerLocks;
        for (const QString& product : moves.products)
            ledgerLocks << ledgerLockName(product);
        if (!tx.lock(ledgerLocks))
            return false;
        // Under the ledgers' locks no other save draws from these lots until this one commits.
        const std::optional<QList<ConsumedLot>> lots = lotsToBook(tx, input);
        if (!lots)
            return false;
        if (*lots != input.lots) {
            input.lots = *lots;
            moves = lsStockMoves(db.dialect(), input);
        }
        for (const Statement& statement : moves.statements) {
            if (!tx.exec(statement))
                return false;
        }
        // The work order and the production row must each be written once.
        return tx.exec(results[0], 1) && tx.exec(results[1], 1) && (results.size() < 3 || tx.exec(results[2], 1));
    });
    return {result, result ? moves.outputLot : QString()};
}
