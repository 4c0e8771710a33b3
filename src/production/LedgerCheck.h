#pragma once

#include "production/StockLedger.h"

#include <QList>
#include <QString>
#include <QTextStream>

#include <optional>

class Database;

// A ledger row whose stored running balance is not the sum of the product's movements up to it.
struct LedgerMismatch {
    Ledger ledger = Ledger::WorkInProcess;
    QString productCode;
    qint64 idx = 0;
    QString regDate;
    double stored = 0; // JEGO_SU (NULL as 0)
    double expected = 0;
};

// The rows of one ledger whose JEGO_SU differs from the running sum of receipts less issues over the
// product's rows ordered by REG_DATE, then idx (a missing quantity or balance as 0; rows without a
// product or a date left out); by product and ledger order. Read only.
Statement ledgerMismatchQuery(Ledger ledger);

// Every mismatch of both ledgers; nothing when a query failed (logged and shown by the data layer).
std::optional<QList<LedgerMismatch>> findLedgerMismatches(Database& db, const QString& location);

// One line of the check's report: "S_PRODUCT_STORE P1 idx 42 2026-12-10 stored 120 expected 100".
QString describeMismatch(const LedgerMismatch& mismatch);

// The ledger check of the command line: one line per mismatch and a closing count on `out`. The exit
// code: normal when every balance agrees, kExitLedgerMismatch when any differs, kExitNoConnection when
// the ledgers could not be read.
int checkLedgers(Database& db, QTextStream& out);
