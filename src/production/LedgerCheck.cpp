#include "production/LedgerCheck.h"

#include "data/Database.h"
#include "data/SharedFunctions.h"
#include "terminal/ExitCodes.h"

Statement ledgerMismatchQuery(Ledger ledger)
{
    // The window reads the ledger in ledger order: on a server from its own sort of the scanned
    // rows, in an embedded file front to back from the ledger-order index, which holds every column
    // read here (see SqlDialect::ledgerOrderIndexHoldsBalances). Either is linear in the rows, where
    // reading the table's rows in index order is a random read each once the ledger outgrows the
    // memory. A row
    // without a product or a date is in no product's order (the ledger rule never counts it, and
    // the engines would put it first or last): it is not checked. Balances are kept to four
    // decimals: a smaller difference is rounding, not a wrong balance.
    return {
        QStringLiteral("SELECT PRODUCT_CODE, idx, REG_DATE, stored, expected FROM (SELECT PRODUCT_CODE, idx, REG_DATE,"
                       " COALESCE(JEGO_SU, 0) AS stored, SUM(COALESCE(IPGO_SU, 0) - COALESCE(CULGO_SU, 0))"
                       " OVER (PARTITION BY PRODUCT_CODE ORDER BY REG_DATE, idx ROWS UNBOUNDED PRECEDING) AS expected"
                       " FROM ") +
            ledgerTable(ledger) +
            QStringLiteral(" WHERE PRODUCT_CODE IS NOT NULL AND REG_DATE IS NOT NULL) R"
                           " WHERE ABS(stored - expected) > 0.00005 ORDER BY PRODUCT_CODE, REG_DATE, idx"),
        {}};
}

std::optional<QList<LedgerMismatch>> findLedgerMismatches(Database& db, const QString& location)
{
    QList<LedgerMismatch> found;
    for (const Ledger ledger : {Ledger::WorkInProcess, Ledger::Product}) {
        Rows rows;
        if (!db.queryAt(ledgerMismatchQuery(ledger), location, rows))
            return std::nullopt;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            found.append({ledger, CleanText(rows.value(r, QStringLiteral("PRODUCT_CODE"))),
                          rows.value(r, QStringLiteral("idx")).toLongLong(),
                          CleanText(rows.value(r, QStringLiteral("REG_DATE"))),
                          rows.value(r, QStringLiteral("stored")).toDouble(),
                          rows.value(r, QStringLiteral("expected")).toDouble()});
        }
    }
    return found;
}

QString describeMismatch(const LedgerMismatch& m)
{
    return QStringLiteral("%1 %2 idx %3 %4 stored %5 expected %6")
        .arg(ledgerTable(m.ledger), m.productCode)
        .arg(m.idx)
        .arg(m.regDate)
        .arg(m.stored, 0, 'g', 15)
        .arg(m.expected, 0, 'g', 15);
}

int checkLedgers(Database& db, QTextStream& out)
{
    const std::optional<QList<LedgerMismatch>> mismatches = findLedgerMismatches(db, QStringLiteral("check-ledger"));
    if (!mismatches) {
        out << "the ledgers could not be read\n";
        out.flush();
        return kExitNoConnection;
    }
    for (const LedgerMismatch& m : *mismatches)
        out << describeMismatch(m) << '\n';
    out << mismatches->size() << " running balances differ\n";
    out.flush();
    return mismatches->isEmpty() ? kExitNormal : kExitLedgerMismatch;
}
