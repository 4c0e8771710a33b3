#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A material lot the job consumed since the last save, as its lot grid row holds it.
struct ConsumedLot {
    QString componentCode;
    QString lotNo;
    double quantity = 0; // as entered: booked as bookedQuantity()

    bool operator==(const ConsumedLot&) const = default;
};

// What a lot row's entered quantity books: the absolute value of its whole part.
double bookedQuantity(double entered);

// What a save books into the stock ledgers.
struct StockMovesInput {
    QString productCode;
    QString seq;      // work order number
    QString opSeqSub; // production row number
    QString processCode;
    QString equipmentCode; // the machine chosen on the day report
    QString productKind;   // "완제품" books the output on into product stock
    QString shift;         // "주간" or "야간"
    QString userId;
    QString bookingDate;      // "yyyy-mm-dd", the terminal's date of the save
    QDateTime now;            // the terminal's clock, for the product receipt record
    double goodIncrement = 0; // good count less the last saved good count; may be negative
    QList<ConsumedLot> lots;
    qint64 rowIdx = 0; // the production row's P_SANGSAN_MASTER.idx
};

struct StockMoves {
    QString outputLot;
    StatementList statements;
    // Every product whose ledger rows the statements move, sorted: the save locks them in this order.
    QStringList products;
};

// The output lot number of a work order's save: its first 8 characters (all of a shorter number),
// "/", then "A" for the day shift and "B" for any other.
QString outputLotNumber(const QString& seq, const QString& shift);

// The ledger statements of one save, in booking order: the production row's output lot; the
// work-in-process receipt of the output; per consumed lot its issue, then every lot's history row; for a
// finished product the issue of the output, its receipt record and its product-stock receipt.
StockMoves lsStockMoves(const SqlDialect& dialect, const StockMovesInput& input);
