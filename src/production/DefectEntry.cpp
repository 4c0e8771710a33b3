#include "production/DefectEntry.h"

#include "data/DateText.h"
#include "data/SharedFunctions.h"
#include "production/JobGuard.h"
#include "production/OneRowPerCode.h"
#include "production/RunningJob.h"

#include <QSet>

#include <limits>

Statement defectListQuery(const SqlDialect& d, const RunningJob& job)
{
    namespace col = defectcolumn;
    const QString sql =
        QStringLiteral("SELECT ") +
        d.selectList({{QStringLiteral("PBAD.idx"), col::kIdx},
                      {QStringLiteral("CAST(? AS VARCHAR(20))"), col::kOpSeqSub},
                      {QStringLiteral("CAST(? AS VARCHAR(20))"), col::kProcess},
                      {QStringLiteral("CAST(? AS VARCHAR(20))"), col::kProduct},
                      {QStringLiteral("BPRO.processbad_code"), col::kCode},
                      {QStringLiteral("BPRO.processbad_name"), col::kName},
                      {QStringLiteral("COALESCE(PBAD.bad_qty, 0)"), col::kQty},
                      {QStringLiteral("COALESCE(PBAD.bigo, '')"), col::kRemark}}) +
        QStringLiteral(" FROM B_PROCESSBAD BPRO"
                       " INNER JOIN B_PROCESSBAD1 B_PR1 ON B_PR1.processbad_code = BPRO.processbad_code"
                       " LEFT JOIN (SELECT processbad_code, MIN(idx) AS idx, SUM(bad_qty) AS bad_qty,"
                       " MAX(bigo) AS bigo FROM P_BADQTY WHERE op_seq_sub = ? GROUP BY processbad_code) PBAD"
                       " ON PBAD.processbad_code = BPRO.processbad_code"
                       " WHERE B_PR1.process_code = ?"
                       " ORDER BY BPRO.processbad_name");
    return {sql, {job.opSeqSub, job.workCenterCode, job.productCode, job.opSeqSub, job.workCenterCode}};
}

QString enteredDefectsOf(const QString& opSeqSub)
{
    return QStringLiteral("(SELECT COALESCE(SUM(COALESCE(P_BADQTY.bad_qty, 0)), 0) FROM P_BADQTY"
                          " WHERE P_BADQTY.op_seq_sub = ") +
           opSeqSub + u')';
}

Statement storedDefectsQuery(const QString& opSeqSub)
{
    return {QStringLiteral("SELECT idx, processbad_code, COALESCE(bad_qty, 0) AS bad_qty FROM P_BADQTY"
                           " WHERE op_seq_sub = ? ORDER BY idx"),
            {opSeqSub}};
}

Statement defectInsert(const RunningJob& job, const DefectLine& line, const QString& userId, const QDateTime& now)
{
    return {QStringLiteral("INSERT INTO P_BADQTY (prod_no, seq, op_seq, op_seq_sub, processbad_code, bad_qty,"
                           " process_code, equipment_code, bigo, product_code, employee_no, last_date, last_time,"
                           " user_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {kEmptyText, kEmptyText, productionSequenceOf(job.opSeqSub), job.opSeqSub, line.code, line.qty,
             orEmpty(job.workCenterCode), orEmpty(job.equipmentCode), orEmpty(line.remark), orEmpty(job.productCode),
             orEmpty(userId), datetext::date(now.date()), datetext::audit(now.time()), orEmpty(userId)}};
}

Statement defectUpdate(const QString& idx, const DefectLine& line, const QString& userId, const QDateTime& now)
{
    return {QStringLiteral("UPDATE P_BADQTY SET bad_qty = ?, bigo = ?, employee_no = ?, user_id = ?, last_date = ?,"
                           " last_time = ? WHERE idx = ?"),
            {line.qty, orEmpty(line.remark), orEmpty(userId), orEmpty(userId), datetext::date(now.date()),
             datetext::audit(now.time()), idx.toLongLong()}};
}

Statement defectDelete(const QString& idx)
{
    return {QStringLiteral("DELETE FROM P_BADQTY WHERE idx = ?"), {idx.toLongLong()}};
}

namespace {

// What the defects of a code the dialog did not list add up to: their rows stay, and count.
qint64 unlistedDefects(const Rows& stored, const QList<DefectLine>& lines)
{
    QSet<QString> listed;
    for (const DefectLine& line : lines)
        listed.insert(line.code);
    qint64 sum = 0;
    for (qsizetype r = 0; r < stored.size(); ++r) {
        if (!listed.contains(CleanText(stored.value(r, QStringLiteral("processbad_code")))))
            sum += stored.value(r, QStringLiteral("bad_qty")).toLongLong();
    }
    return sum;
}

} // namespace

DefectSave saveDefects(Database& db, const RunningJob& job, const QList<DefectLine>& lines, const QString& userId,
                       const QDateTime& now, const QString& location)
{
    DefectSave save;
    qint64 listedTotal = 0;
    for (const DefectLine& line : lines)
        listedTotal += line.qty;
    save.result = db.RunTransaction(location, [&](Transaction& tx) {
        Rows stored;
        if (!lockRunningJob(tx, job) || !tx.query(storedDefectsQuery(job.opSeqSub), stored))
            return false;
        // The production row's defective count holds 32 bits, however many codes add up to it.
        const qint64 total = listedTotal + unlistedDefects(stored, lines);
        if (total > std::numeric_limits<int>::max())
            return tx.refuse(kCountTooLarge);
        save.total = int(total);
        const QHash<QString, QStringList> storedByCode = storedRowsByCode(stored);
        for (const DefectLine& line : lines) {
            const CodeRowWriter writer{
                [&] { return defectInsert(job, line, userId, now); },
                [&](const QString& idx) { return defectUpdate(idx, line, userId, now); },
                defectDelete,
            };
            if (!writeOneRowOfCode(tx, storedByCode.value(line.code), line.qty != 0, writer))
                return false;
        }
        return true;
    });
    if (!save.result)
        save.total = 0;
    return save;
}
