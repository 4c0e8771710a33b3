#include "production/StockLedger.h"

QString ledgerTable(Ledger ledger)
{
    return ledger == Ledger::WorkInProcess ? QStringLiteral("S_PRODUCT_STORE") : QStringLiteral("P_PRODUCT_STORE");
}

StatementList ledgerMovementStatements(const SqlDialect& d, const LedgerMovement& m)
{
    const QString table = ledgerTable(m.ledger);
    const double change = m.receipt ? m.quantity : -m.quantity;
    const Statement shift{QStringLiteral("UPDATE ") + table +
                              QStringLiteral(" SET JEGO_SU = JEGO_SU + ? WHERE PRODUCT_CODE = ? AND REG_DATE > ?"),
                          {change, m.productCode, m.date}};

    const QString columns = m.receipt ? QStringLiteral("IPGO_NO, IPGO_NO_SUB, PRODUCT_CODE, IPGO_SU")
                                      : QStringLiteral("CULGO_NO, CULGO_NO_SUB, PRODUCT_CODE, CULGO_SU");
    // The previous balance: the product's row of the largest idx among its rows of the latest
    // booking date on or before this one.
    const QString previous =
        QStringLiteral(" LEFT JOIN ") + table + QStringLiteral(" L ON L.idx = (SELECT MAX(P.idx) FROM ") + table +
        QStringLiteral(" P WHERE P.PRODUCT_CODE = B_PM.product_code AND P.REG_DATE = (SELECT MAX(Q.REG_DATE) FROM ") +
        table + QStringLiteral(" Q WHERE Q.PRODUCT_CODE = B_PM.product_code AND Q.REG_DATE <= ?))");
    const QString quantity = QStringLiteral("CAST(? AS ") + d.decimalType() + u')';
    const Statement insert{
        QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns +
            QStringLiteral(", CULGO_TYPE, lot_no, JEGO_SU, REG_DATE, last_date, last_time, user_id) SELECT ?, ?, "
                           "B_PM.product_code, ") +
            quantity + QStringLiteral(", ?, ?, COALESCE(L.JEGO_SU, 0) + ") + quantity + QStringLiteral(", ?, ") +
            d.serverDate() + QStringLiteral(", ") + d.serverTimeCompact() +
            QStringLiteral(", ? FROM B_PRODUCT_MASTER B_PM") + previous +
            QStringLiteral(" WHERE B_PM.product_code = ?"),
        {m.number, m.subNumber, m.quantity, m.kind, m.lotNo, change, m.date, m.userId, m.date, m.productCode}};
    // The insert reads only rows on or before the date, which the shift leaves alone.
    if (const std::optional<Statement> both = d.chained(shift, insert))
        return {*both};
    return {shift, insert};
}

QString ledgerLockName(const QString& productCode)
{
    return QStringLiteral("STOCK:") + productCode;
}
