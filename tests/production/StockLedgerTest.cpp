#include "production/StockLedger.h"

#include "fixtures/DemoPlantFixture.h"
#include "production/LedgerCheck.h"
#include "terminal/ExitCodes.h"

namespace {

const QString kProduct = QStringLiteral("P-LEDGER");

class StockLedgerTest : public DemoPlantFixture {
protected:
    void SetUp() override
    {
        DemoPlantFixture::SetUp();
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, use_yn)"
                                        " VALUES (?, 'LEDGER-01', '원장 시험 품목', 1)"),
                         {kProduct}));
    }

    bool book(Ledger ledger, bool receipt, const QString& product, double quantity, const char* date)
    {
        const LedgerMovement movement{ledger,
                                      receipt,
                                      QStringLiteral("20261210001"),
                                      QStringLiteral("20261210001001"),
                                      product,
                                      quantity,
                                      receipt ? QStringLiteral("재공품추가") : QStringLiteral("재공품소모"),
                                      QStringLiteral("20261210/A"),
                                      QString::fromUtf8(date),
                                      QStringLiteral("E1001")};
        return terminal.db.ExecSqlList(ledgerMovementStatements(terminal.db.dialect(), movement),
                                       QStringLiteral("test"));
    }

    // "date in out balance" per row of the product, in ledger order.
    QStringList rows(Ledger ledger, const QString& product)
    {
        Rows found;
        terminal.db.OpenQuery({QStringLiteral("SELECT REG_DATE, IPGO_SU, CULGO_SU, JEGO_SU, last_date FROM ") +
                                   ledgerTable(ledger) +
                                   QStringLiteral(" WHERE PRODUCT_CODE = ? ORDER BY REG_DATE, idx"),
                               {product}},
                              found);
        QStringList texts;
        for (qsizetype r = 0; r < found.size(); ++r) {
            const auto number = [&](const char* column) {
                const QVariant v = found.value(r, QString::fromLatin1(column));
                return v.isNull() ? QStringLiteral("-") : QString::number(v.toDouble());
            };
            EXPECT_EQ(found.value(r, QStringLiteral("last_date")).toString().size(), 10) << "the server's date";
            texts << found.value(r, QStringLiteral("REG_DATE")).toString() + u' ' + number("IPGO_SU") + u' ' +
                         number("CULGO_SU") + u' ' + number("JEGO_SU");
        }
        return texts;
    }
};

// Each movement follows the running-balance rule, whatever order the dates come in.
TEST_P(StockLedgerTest, EveryMovementCarriesTheRunningBalance)
{
    const struct {
        bool receipt;
        double quantity;
        const char* date;
    } movements[] = {
        {true, 100, "2026-12-10"},                           // the product's first row: from 0
        {false, 30, "2026-12-12"}, {true, 50, "2026-12-11"}, // backdated: the row of the 12th moves up by 50
        {false, 0, "2026-12-12"},                            // a row of 0 is booked too
        {true, -20, "2026-12-12"},                           // a good count lowered below the last save
    };
    for (const auto& m : movements)
        ASSERT_TRUE(book(Ledger::WorkInProcess, m.receipt, kProduct, m.quantity, m.date)) << m.date;

    EXPECT_EQ(rows(Ledger::WorkInProcess, kProduct),
              (QStringList{"2026-12-10 100 - 100", "2026-12-11 50 - 150", "2026-12-12 - 30 120", "2026-12-12 - 0 120",
                           "2026-12-12 -20 - 100"}));
    EXPECT_TRUE(rows(Ledger::Product, kProduct).isEmpty()) << "each ledger keeps its own balance";

    ASSERT_TRUE(book(Ledger::Product, true, kProduct, 40, "2026-12-12"));
    EXPECT_EQ(rows(Ledger::Product, kProduct), QStringList{"2026-12-12 40 - 40"});
}

TEST_P(StockLedgerTest, AProductCodeOutsideTheProductMasterGetsNoRow)
{
    ASSERT_TRUE(book(Ledger::WorkInProcess, true, QStringLiteral("NO-SUCH"), 10, "2026-12-15"));
    EXPECT_TRUE(rows(Ledger::WorkInProcess, QStringLiteral("NO-SUCH")).isEmpty());
}

// The check recomputes every balance and names the rows that disagree; booking by the rule leaves
// none.
TEST_P(StockLedgerTest, TheLedgerCheckFindsABalanceChangedByHand)
{
    for (const char* date : {"2026-12-10", "2026-12-12", "2026-12-11"})
        ASSERT_TRUE(book(Ledger::WorkInProcess, true, kProduct, 25, date));
    ASSERT_TRUE(book(Ledger::Product, false, kProduct, 5, "2026-12-12"));
    const std::optional<QList<LedgerMismatch>> clean = findLedgerMismatches(terminal.db, QStringLiteral("test"));
    ASSERT_TRUE(clean.has_value());
    EXPECT_TRUE(clean->isEmpty());
    const auto check = [&](QString& report) {
        QTextStream out(&report);
        return checkLedgers(terminal.db, out);
    };
    QString report;
    EXPECT_EQ(check(report), kExitNormal);

    ASSERT_TRUE(exec(QStringLiteral("UPDATE S_PRODUCT_STORE SET JEGO_SU = 999 WHERE PRODUCT_CODE = ? AND REG_DATE = ?"),
                     {kProduct, QStringLiteral("2026-12-11")}));
    const std::optional<QList<LedgerMismatch>> found = findLedgerMismatches(terminal.db, QStringLiteral("test"));
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 1) << "only the changed row: the others' balances follow from the movements";
    EXPECT_EQ(found->first().productCode, kProduct);
    EXPECT_EQ(found->first().regDate, QStringLiteral("2026-12-11"));
    EXPECT_EQ(found->first().stored, 999);
    EXPECT_EQ(found->first().expected, 50);

    report.clear();
    EXPECT_EQ(check(report), kExitLedgerMismatch);
    EXPECT_TRUE(report.startsWith(QStringLiteral("S_PRODUCT_STORE P-LEDGER idx ")));
    EXPECT_TRUE(report.endsWith(QStringLiteral(" 2026-12-11 stored 999 expected 50\n1 running balances differ\n")))
        << report.toStdString();
}

// Ledgers as plants hold them, written by other systems too: rows booked out of date order, days
// without rows, quantities and balances left NULL, rows without a product or a date, several
// products in both ledgers. Every engine names the same rows with the same figures.
TEST_P(StockLedgerTest, TheLedgerCheckNamesTheSameRowsOnEveryEngine)
{
    const QVariant none(QMetaType::fromType<double>());
    const QVariant noText(QMetaType::fromType<QString>());
    const struct {
        const char* table;
        QVariant product;
        QVariant date;
        QVariant in;
        QVariant out;
        QVariant balance;
    } rows[] = {
        // booked out of date order: the row of the 2nd comes after the 3rd's, both right
        {"S_PRODUCT_STORE", "T-A", "2026-12-01", 100, none, 100},
        {"S_PRODUCT_STORE", "T-A", "2026-12-03", none, 30, 120},
        {"S_PRODUCT_STORE", "T-A", "2026-12-02", 50, none, 150},
        {"S_PRODUCT_STORE", "T-A", "2026-12-04", none, none, 120}, // a row that moves nothing
        {"S_PRODUCT_STORE", "T-A", noText, 1000, none, 1000},      // no date: in no order
        {"S_PRODUCT_STORE", noText, "2026-12-01", 5, none, 99},    // no product
        // a week without rows, then a balance left NULL on the second row of one day
        {"S_PRODUCT_STORE", "T-B", "2026-12-01", 10, none, 10},
        {"S_PRODUCT_STORE", "T-B", "2026-12-10", none, 4, 6},
        {"S_PRODUCT_STORE", "T-B", "2026-12-10", 0, none, none},
        {"S_PRODUCT_STORE", "T-B", "2026-12-11", none, 6, 0},
        // a receipt changed by hand afterwards (120 stored as 100): every later balance is off by 20
        {"S_PRODUCT_STORE", "T-C", "2026-12-01", 120, none, 100},
        {"S_PRODUCT_STORE", "T-C", "2026-12-02", none, 5, 95},
        {"S_PRODUCT_STORE", "T-C", "2026-12-03", none, 5.5, 89.5},
        // fractions summed: a difference below the fourth decimal is rounding
        {"S_PRODUCT_STORE", "T-D", "2026-12-01", 0.1, none, 0.1},
        {"S_PRODUCT_STORE", "T-D", "2026-12-01", 0.2, none, 0.30004},
        // the product ledger: one wrong balance between right ones
        {"P_PRODUCT_STORE", "T-A", "2026-12-01", 5, none, 5},
        {"P_PRODUCT_STORE", "T-A", "2026-12-02", none, 2, 4},
        {"P_PRODUCT_STORE", "T-A", "2026-12-03", none, 3, 0},
        {"P_PRODUCT_STORE", "T-B", "2026-12-02", 7, none, 7},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO %1 (PRODUCT_CODE, REG_DATE, IPGO_SU, CULGO_SU, JEGO_SU)"
                                        " VALUES (?, ?, ?, ?, ?)")
                             .arg(QString::fromLatin1(r.table)),
                         {r.product, r.date, r.in, r.out, r.balance}));
    }
    const std::optional<QList<LedgerMismatch>> found = findLedgerMismatches(terminal.db, QStringLiteral("test"));
    ASSERT_TRUE(found.has_value());
    QStringList named;
    for (const LedgerMismatch& m : *found) {
        named << QStringLiteral("%1 %2 %3 stored %4 expected %5")
                     .arg(ledgerTable(m.ledger), m.productCode, m.regDate)
                     .arg(m.stored)
                     .arg(m.expected);
    }
    EXPECT_EQ(named, (QStringList{"S_PRODUCT_STORE T-B 2026-12-10 stored 0 expected 6",
                                  "S_PRODUCT_STORE T-C 2026-12-01 stored 100 expected 120",
                                  "S_PRODUCT_STORE T-C 2026-12-02 stored 95 expected 115",
                                  "S_PRODUCT_STORE T-C 2026-12-03 stored 89.5 expected 109.5",
                                  "P_PRODUCT_STORE T-A 2026-12-02 stored 4 expected 3"}));
}

// In an SQLite file the check reads each ledger from one index alone, in its order: reading the
// table's rows in that order is a random read each once the ledger outgrows the memory.
TEST_P(StockLedgerTest, TheLedgerCheckReadsAnSQLiteLedgerFromItsIndexAlone)
{
    if (GetParam() != DbEngine::Sqlite)
        GTEST_SKIP() << "a server sorts the rows it scans";
    for (const Ledger ledger : {Ledger::WorkInProcess, Ledger::Product}) {
        Rows plan;
        ASSERT_TRUE(terminal.db.OpenQuery(
            {QStringLiteral("EXPLAIN QUERY PLAN ") + ledgerMismatchQuery(ledger).sql, {}}, plan));
        QStringList steps;
        for (const QVariantList& row : plan.rows)
            steps << row.last().toString();
        EXPECT_TRUE(steps.filter(QStringLiteral("USING COVERING INDEX")).size() == 1 &&
                    steps.filter(QStringLiteral("TEMP B-TREE")).size() == 1)
            << "one covering index, a sort of the mismatches only: " << steps.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, StockLedgerTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
