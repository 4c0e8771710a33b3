#include "production/StockMoves.h"

#include "fixtures/DemoPlantFixture.h"
#include "production/LedgerCheck.h"

namespace {

TEST(OutputLotNumber, DateOfTheOrderAndShift)
{
    const struct {
        const char* seq;
        const char* shift;
        const char* lot;
    } cases[] = {
        {"20261215002001", "주간", "20261215/A"},
        {"20261215002001", "야간", "20261215/B"},
        {"20261215002001", "", "20261215/B"},
        {"W12", "주간", "W12/A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outputLotNumber(QString::fromUtf8(c.seq), QString::fromUtf8(c.shift)), QString::fromUtf8(c.lot));
}

class StockMovesTest : public DemoPlantFixture {
protected:
    // Today's job 002 (SF2001 on 사출기 2호기) saving 120 more good units from two lots of FG1004's
    // material and one of FG1005's.
    StockMovesInput save(const QString& kind)
    {
        StockMovesInput in;
        in.productCode = QStringLiteral("SF2001");
        in.seq = QStringLiteral("20261215002001");
        in.opSeqSub = QStringLiteral("20261215002001");
        in.rowIdx =
            value(QStringLiteral("SELECT idx FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"), {in.opSeqSub}).toLongLong();
        in.processCode = QStringLiteral("PR10");
        in.equipmentCode = QStringLiteral("R002");
        in.productKind = kind;
        in.shift = QStringLiteral("주간");
        in.userId = QStringLiteral("E1003");
        in.bookingDate = QStringLiteral("2026-12-15");
        in.now = terminal.clock.now();
        in.goodIncrement = 120;
        in.lots = {{QStringLiteral("FG1004"), QStringLiteral("L-2611-01"), 80.7},
                   {QStringLiteral("FG1004"), QStringLiteral("L-2611-02"), -40.2},
                   {QStringLiteral("FG1005"), QStringLiteral("L-2612-01"), 0}};
        return in;
    }

    QStringList ledgerRows(const QString& table)
    {
        Rows rows;
        terminal.db.OpenQuery(
            {QStringLiteral("SELECT PRODUCT_CODE, IPGO_SU, CULGO_SU, CULGO_TYPE, lot_no, IPGO_NO, "
                            "CULGO_NO_SUB FROM ") +
                 table + QStringLiteral(" WHERE COALESCE(IPGO_NO_SUB, CULGO_NO_SUB) = '20261215002001' ORDER BY idx"),
             {}},
            rows);
        QStringList texts;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            QStringList fields;
            for (int c = 0; c < rows.columns.size(); ++c) {
                const QVariant v = rows.rows[r][c];
                fields << (v.isNull() ? QStringLiteral("-") : v.toString());
            }
            texts << fields.join(u' ');
        }
        return texts;
    }
};

TEST_P(StockMovesTest, AFinishedProductIsBookedIntoBothLedgersWithItsReceiptRecord)
{
    const StockMoves moves = lsStockMoves(terminal.db.dialect(), save(QStringLiteral("완제품")));
    EXPECT_EQ(moves.outputLot, QStringLiteral("20261215/A"));
    EXPECT_EQ(moves.products, (QStringList{"FG1004", "FG1005", "SF2001"}));
    ASSERT_TRUE(terminal.db.ExecSqlList(moves.statements, QStringLiteral("test")));

    EXPECT_EQ(value(QStringLiteral("SELECT lot_no FROM P_SANGSAN_MASTER WHERE op_seq_sub = '20261215002001'")),
              QStringLiteral("20261215/A"));
    EXPECT_EQ(ledgerRows(QStringLiteral("S_PRODUCT_STORE")),
              (QStringList{"SF2001 120 - 재공품추가 20261215/A 20261215002 -",
                           "FG1004 - 80 재공품소모 L-2611-01 - 20261215002001",
                           "FG1004 - 41 재공품소모 L-2611-02 - 20261215002001",
                           "FG1005 - 0 재공품소모 L-2612-01 - 20261215002001",
                           "SF2001 - 120 제품투입 20261215/A - 20261215002001"}));
    EXPECT_EQ(ledgerRows(QStringLiteral("P_PRODUCT_STORE")),
              QStringList{"SF2001 120 - 제품입고 20261215/A 20261215002 -"});
    Rows history;
    ASSERT_TRUE(terminal.db.OpenQuery({QStringLiteral("SELECT ipgo_no_sub, ipgo_product_code, culgo_no_sub,"
                                                      " culgo_product_code, lot_no, culgo_lot_no, process_code,"
                                                      " equipment_code, reg_date FROM S_LOT_HISTORY"
                                                      " WHERE ipgo_no_sub = '20261215002001' ORDER BY culgo_lot_no"),
                                       {}},
                                      history));
    const auto historyRow = [](const char* component, const char* lot) {
        return QVariantList{QStringLiteral("20261215002001"), QStringLiteral("SF2001"), QStringLiteral(""),
                            QString::fromUtf8(component), QStringLiteral("20261215/A"), QString::fromUtf8(lot),
                            QStringLiteral("PR10"), QStringLiteral("R002"), QStringLiteral("2026-12-15")};
    };
    EXPECT_EQ(history.rows, QList<QVariantList>({historyRow("FG1004", "L-2611-01"), historyRow("FG1004", "L-2611-02"),
                                                 historyRow("FG1005", "L-2612-01")}))
        << "a row for every lot, the one of no quantity too, in one statement";
    EXPECT_EQ(
        value(QStringLiteral("SELECT ipgo_su FROM P_PRODUCT_IPGO WHERE ipgo_no_sub = '20261215002001'")).toDouble(),
        120);

    const std::optional<QList<LedgerMismatch>> mismatches = findLedgerMismatches(terminal.db, QStringLiteral("test"));
    ASSERT_TRUE(mismatches.has_value());
    EXPECT_TRUE(mismatches->isEmpty());
}

TEST_P(StockMovesTest, ASemiFinishedProductStaysInWorkInProcess)
{
    StockMovesInput in = save(QStringLiteral("반제품"));
    in.processCode.clear();
    in.goodIncrement = -15;
    ASSERT_TRUE(terminal.db.ExecSqlList(lsStockMoves(terminal.db.dialect(), in).statements, QStringLiteral("test")));
    EXPECT_EQ(ledgerRows(QStringLiteral("S_PRODUCT_STORE")).first(),
              QStringLiteral("SF2001 -15 - 재공품추가 20261215/A 20261215002 -"));
    EXPECT_EQ(ledgerRows(QStringLiteral("S_PRODUCT_STORE")).size(), 4);
    EXPECT_TRUE(ledgerRows(QStringLiteral("P_PRODUCT_STORE")).isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM P_PRODUCT_IPGO WHERE ipgo_no_sub = '20261215002001'")).toInt(),
              0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM S_LOT_HISTORY WHERE ipgo_no_sub = '20261215002001'"
                                   " AND process_code = 'Empty'"))
                  .toInt(),
              3);
}

INSTANTIATE_TEST_SUITE_P(Engines, StockMovesTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
