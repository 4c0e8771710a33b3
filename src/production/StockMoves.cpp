#include "production/StockMoves.h"

#include "data/DateText.h"
#include "data/SchemaDefinition.h"
#include "data/SharedFunctions.h"
#include "production/RunningJob.h"
#include "production/StockLedger.h"

#include <cmath>

namespace {

const QString kFinishedProduct = QStringLiteral("완제품");

} // namespace

double bookedQuantity(double entered)
{
    return std::fabs(std::floor(entered));
}

QString outputLotNumber(const QString& seq, const QString& shift)
{
    return seq.left(8) + (shift == QStringLiteral("주간") ? QStringLiteral("/A") : QStringLiteral("/B"));
}

StockMoves lsStockMoves(const SqlDialect& d, const StockMovesInput& in)
{
    StockMoves moves;
    moves.outputLot = outputLotNumber(in.seq, in.shift);
    // The movement number is the job's production sequence.
    const QString number = productionSequenceOf(in.opSeqSub);
    const auto book = [&](Ledger ledger, bool receipt, const QString& product, double quantity, const QString& kind,
                          const QString& lot) {
        moves.statements << ledgerMovementStatements(
            d, {ledger, receipt, number, in.opSeqSub, product, quantity, kind, lot, in.bookingDate, in.userId});
        if (!moves.products.contains(product))
            moves.products << product;
    };

    moves.statements << Statement{
        QStringLiteral("UPDATE P_SANGSAN_MASTER SET lot_no = ? WHERE Op_seq_sub = ? AND idx = ?"),
        {moves.outputLot, in.opSeqSub, in.rowIdx}};
    book(Ledger::WorkInProcess, true, in.productCode, in.goodIncrement, QStringLiteral("재공품추가"), moves.outputLot);
    const QString process = in.processCode.isEmpty() ? QStringLiteral("Empty") : in.processCode;
    QList<QVariantList> lotHistory;
    for (const ConsumedLot& lot : in.lots) {
        book(Ledger::WorkInProcess, false, lot.componentCode, bookedQuantity(lot.quantity),
             QStringLiteral("재공품소모"), lot.lotNo);
        lotHistory.append({in.opSeqSub, in.productCode, kEmptyText, lot.componentCode, moves.outputLot, lot.lotNo,
                           process, in.equipmentCode, in.bookingDate});
    }
    // The history rows read no ledger: one statement (a round trip) for all of them.
    moves.statements << insertRowsStatements(
        d, QStringLiteral("S_LOT_HISTORY"),
        {QStringLiteral("ipgo_no_sub"), QStringLiteral("ipgo_product_code"), QStringLiteral("culgo_no_sub"),
         QStringLiteral("culgo_product_code"), QStringLiteral("lot_no"), QStringLiteral("culgo_lot_no"),
         QStringLiteral("process_code"), QStringLiteral("equipment_code"), QStringLiteral("reg_date")},
        lotHistory);
    if (in.productKind == kFinishedProduct) {
        book(Ledger::WorkInProcess, false, in.productCode, in.goodIncrement, QStringLiteral("제품투입"),
             moves.outputLot);
        moves.statements << insertStatement(
            QStringLiteral("P_PRODUCT_IPGO"),
            {QStringLiteral("ipgo_no"), QStringLiteral("ipgo_no_sub"), QStringLiteral("ipgo_date"),
             QStringLiteral("product_code"), QStringLiteral("lot_no"), QStringLiteral("operation_no_sub"),
             QStringLiteral("ipgo_su"), QStringLiteral("palette_su"), QStringLiteral("ipgo_price"),
             QStringLiteral("ipgo_price_sum"), QStringLiteral("bigo"), QStringLiteral("employee_no"),
             QStringLiteral("last_date"), QStringLiteral("last_time"), QStringLiteral("user_id")},
            {number, in.opSeqSub, in.bookingDate, in.productCode, moves.outputLot, in.opSeqSub, in.goodIncrement, 0, 0,
             0, kEmptyText, in.userId, datetext::date(in.now.date()), datetext::audit(in.now.time()), in.userId});
        book(Ledger::Product, true, in.productCode, in.goodIncrement, QStringLiteral("제품입고"), moves.outputLot);
    }
    moves.products.sort();
    return moves;
}
