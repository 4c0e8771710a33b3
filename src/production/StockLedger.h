#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QString>

// The two stock ledgers: work in process (S_PRODUCT_STORE) and products (P_PRODUCT_STORE). Each
// row is one movement and carries the product's running balance after it (JEGO_SU), over the rows
// of the product ordered by booking date (REG_DATE), then idx.
enum class Ledger { WorkInProcess, Product };

QString ledgerTable(Ledger ledger);

// One movement to book.
struct LedgerMovement {
    Ledger ledger = Ledger::WorkInProcess;
    bool receipt = true; // receipt (IPGO_*) or issue (CULGO_*)
    QString number;      // IPGO_NO / CULGO_NO
    QString subNumber;   // IPGO_NO_SUB / CULGO_NO_SUB
    QString productCode;
    double quantity = 0; // IPGO_SU / CULGO_SU; the balance moves by it, up for a receipt, down for an issue
    QString kind;        // CULGO_TYPE
    QString lotNo;
    QString date; // REG_DATE, "yyyy-mm-dd"
    QString userId;
};

// The movement's statements: the balances of the product's later-dated rows move by the
// quantity; then the row is inserted with the balance of the product's last row on or before its
// date (0 when there is none) moved by the quantity. Two statements, or one where the engine runs
// both in one round trip. A product code that B_PRODUCT_MASTER does not hold gets no row.
// last_date / last_time come from the database server's clock.
StatementList ledgerMovementStatements(const SqlDialect& dialect, const LedgerMovement& movement);

// The lock a save holds on a product's rows of both ledgers while it books movements of it, so that
// two saves never read the same previous balance. Taken in sorted product order.
QString ledgerLockName(const QString& productCode);
