#include "production/OneRowPerCode.h"

#include "data/Database.h"
#include "data/SharedFunctions.h"

QString productionRowLock(const QString& opSeqSub)
{
    return QStringLiteral("P_SANGSAN_MASTER:op_seq_sub:") + opSeqSub;
}

QHash<QString, QStringList> storedRowsByCode(const Rows& stored)
{
    QHash<QString, QStringList> byCode;
    for (const QVariantList& row : stored.rows)
        byCode[CleanText(row.value(1))].append(CleanText(row.value(0)));
    return byCode;
}

bool writeOneRowOfCode(Transaction& tx, const QStringList& storedIdx, bool keep, const CodeRowWriter& writer)
{
    qsizetype removeFrom = 0;
    if (keep) {
        if (!tx.exec(storedIdx.isEmpty() ? writer.insert() : writer.update(storedIdx.first())))
            return false;
        removeFrom = 1;
    }
    for (qsizetype i = removeFrom; i < storedIdx.size(); ++i) {
        if (!tx.exec(writer.remove(storedIdx[i])))
            return false;
    }
    return true;
}
