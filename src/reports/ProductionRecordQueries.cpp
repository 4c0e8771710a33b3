#include "reports/ProductionRecordQueries.h"

Statement productionLotQuery(const QString& opSeqSub)
{
    return {QStringLiteral("SELECT p_sm.lot_no FROM P_SANGSAN_MASTER p_sm WHERE p_sm.op_seq_sub = ?"), {opSeqSub}};
}

Statement productionQuantityQuery(const QString& opSeqSub)
{
    return {QStringLiteral("SELECT p_sm.qty FROM P_SANGSAN_MASTER p_sm WHERE p_sm.op_seq_sub = ?"), {opSeqSub}};
}
