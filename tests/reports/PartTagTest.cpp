#include "reports/PartTag.h"

#include "fixtures/DemoPlantFixture.h"
#include "fixtures/QtPrinters.h"
#include "reports/DemoResultRows.h"
#include "reports/PartTagPage.h"

#include <QProcess>
#include <QTemporaryDir>

#include <barrier>
#include <gtest/gtest.h>
#include <thread>

namespace {

class PartTagTest : public DemoPlantFixture {
protected:
    // A page left by an earlier print on another terminal.
    void stageEarlierPage()
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO S_DATAREPORT1 (idx, op_seq_sub, op_seq_sub2, lot_no) "
                                        "VALUES (1, '20261214001001', '20261214001001', '20261214/A')")));
    }
    QStringList stagedNumbers()
    {
        Rows rows;
        terminal.db.OpenRows({QStringLiteral("SELECT op_seq_sub FROM S_DATAREPORT1 ORDER BY idx"), {}},
                             QStringLiteral("test"), rows);
        QStringList numbers;
        for (const QVariantList& row : rows.rows)
            numbers << row.first().toString();
        return numbers;
    }
};

// Runs a command line tool; its standard output, or nothing when it failed.
std::optional<QByteArray> run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

} // namespace

// The refusals leave the staging table as it was; a product without a palette quantity stops
// without a word.
TEST_P(PartTagTest, RefusalsWriteNothing)
{
    ASSERT_TRUE(exec(QStringLiteral("UPDATE B_PRODUCT_MASTER SET palette_ea = NULL WHERE product_code = 'FG1003'")));
    const struct {
        const char* name;
        ResultRow row;
        QStringList shown;
    } cases[] = {
        {"number the production records do not hold",
         [] {
             ResultRow row = finishedMouldingRow();
             row.opSeqSub = QStringLiteral("20261215001");
             return row;
         }(),
         {QStringLiteral("생산이 완료된 품번이 아닙니다. 확인후 다시 출력하세요.")}},
        {"running job without a lot", runningBumperRow(), {QStringLiteral("LOT NO가 없습니다.")}},
        {"product without a palette quantity",
         [] {
             ResultRow row = finishedMouldingRow();
             row.productCode = QStringLiteral("FG1003");
             return row;
         }(),
         {}},
    };
    stageEarlierPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        terminal.notifier.shown.clear();
        EXPECT_FALSE(stagePartTag(terminal.db, terminal.notifier, c.row));
        EXPECT_EQ(terminal.notifier.texts(), c.shown);
        for (const RecordingNotifier::Shown& box : terminal.notifier.shown) {
            EXPECT_EQ(box.title, QStringLiteral("오류"));
            EXPECT_EQ(box.icon, Notifier::Icon::Error);
        }
        EXPECT_EQ(stagedNumbers(), QStringList{QStringLiteral("20261214001001")});
    }
}

// Two prints in a row: the table holds one page, the second print's, with both copies.
TEST_P(PartTagTest, EachPrintStagesExactlyItsOwnPage)
{
    stageEarlierPage();
    ResultRow other = finishedMouldingRow();
    other.opSeqSub = QStringLiteral("20261214001001"); // yesterday's finished job of the same machine
    other.productCode = QStringLiteral("SF2001");
    ASSERT_TRUE(stagePartTag(terminal.db, terminal.notifier, other));
    const std::optional<StagedPartTag> staged = stagePartTag(terminal.db, terminal.notifier, finishedMouldingRow());
    ASSERT_TRUE(staged);
    ASSERT_TRUE(staged->written.committed);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty()) << terminal.notifier.texts().join(u'|').toStdString();

    const PartTagCopy expected{QStringLiteral("싼타페 - CAR"), QStringLiteral("87721-S1000"),
                               QStringLiteral("590"),          QStringLiteral("2026년 12월 15일 "),
                               QStringLiteral("20261215/A"),   QStringLiteral("*20261215001001*"),
                               QStringLiteral("박민수"),       QStringLiteral("20261215001001")};
    ASSERT_EQ(staged->pages.size(), 1);
    for (const PartTagCopy& copy : {staged->pages[0].left, staged->pages[0].right}) {
        EXPECT_EQ(copy.carName, expected.carName);
        EXPECT_EQ(copy.partNo, expected.partNo);
        EXPECT_EQ(copy.quantity, expected.quantity);
        EXPECT_EQ(copy.productionDate, expected.productionDate);
        EXPECT_EQ(copy.lotNo, expected.lotNo);
        EXPECT_EQ(copy.barcode, expected.barcode);
        EXPECT_EQ(copy.employeeName, expected.employeeName);
        EXPECT_EQ(copy.recordNumber, expected.recordNumber);
    }
    EXPECT_EQ(staged->pages[0].carModel, QStringLiteral("싼타페"));

    // The columns the page does not show: the good quantity in both, remarks empty (not NULL).
    Rows rows;
    ASSERT_TRUE(terminal.db.OpenRows(
        {QStringLiteral("SELECT idx, process_name, process_name2, qty, qty2, product_code, product_code2, "
                        "product_name, product_name2, bigo, bigo2 FROM S_DATAREPORT1"),
         {}},
        QStringLiteral("test"), rows));
    ASSERT_EQ(rows.size(), 1);
    const QVariantList expectedRow{1,
                                   QStringLiteral("사출"),
                                   QStringLiteral("사출"),
                                   590,
                                   590,
                                   QStringLiteral("FG1006"),
                                   QStringLiteral("FG1006"),
                                   QStringLiteral("휠 아치 몰딩 (LH)"),
                                   QStringLiteral("휠 아치 몰딩 (LH)"),
                                   QStringLiteral(""),
                                   QStringLiteral("")};
    for (int i = 0; i < expectedRow.size(); ++i) {
        EXPECT_EQ(rows.rows[0][i].toString(), expectedRow[i].toString()) << rows.columns[i].toStdString();
        EXPECT_FALSE(rows.rows[0][i].isNull()) << rows.columns[i].toStdString();
    }
}

// The page as PDF, turned into an image by pdftoppm: zbarimg reads the production row number from
// each tag's Code 39 symbol, and no other symbol.
TEST_P(PartTagTest, PdfPageCarriesTheProductionRowNumberAsCode39)
{
    const std::optional<StagedPartTag> staged = stagePartTag(terminal.db, terminal.notifier, finishedMouldingRow());
    ASSERT_TRUE(staged && staged->written.committed);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tag.pdf"));
    ASSERT_TRUE(writePartTagPdf(pdf, staged->pages));

    // A4 landscape at 300 dpi is 3508 x 2480 pixels: each half holds one tag.
    for (const int left : {0, 1754}) {
        SCOPED_TRACE(left == 0 ? "left tag" : "right tag");
        const QString image = dir.filePath(QStringLiteral("tag-%1").arg(left));
        ASSERT_TRUE(run(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-x"), QString::number(left),
                         QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"), QStringLiteral("1754"),
                         QStringLiteral("-H"), QStringLiteral("2480"), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), pdf, image}))
            << "pdftoppm (poppler-utils) is needed";
        const std::optional<QByteArray> decoded =
            run(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), image + QStringLiteral(".png")});
        ASSERT_TRUE(decoded) << "zbarimg (zbar-tools) found no bar code";
        EXPECT_EQ(QString::fromUtf8(*decoded).trimmed(), QStringLiteral("CODE-39:20261215001001"));
    }
}

// Two terminals print tags at the same moment, round after round: the staging table's one page is
// taken in turn, and each print reads back exactly its own page.
TEST(PartTagConcurrency, TwoTerminalsPrintingAtOnceEachGetTheirOwnPage)
{
    for (DbEngine engine : availableEngines()) {
        SCOPED_TRACE(engineTestName(engine));
        TestDatabase database(engine);
        TestTerminal plant(database);
        ASSERT_TRUE(createSchema(plant.db));
        ASSERT_TRUE(seedDemoPlant(plant.db, {QStringLiteral("127.0.0.1"), plant.clock.today()}));

        ResultRow yesterdays = finishedMouldingRow();
        yesterdays.opSeqSub = QStringLiteral("20261214001001");
        yesterdays.productCode = QStringLiteral("SF2001");
        const ResultRow rows[2] = {finishedMouldingRow(), yesterdays};
        constexpr int kRounds = 20;
        std::optional<StagedPartTag> staged[kRounds][2];
        std::barrier sync(2);
        const auto terminalRun = [&](int t) {
            TestTerminal terminal(database);
            for (int round = 0; round < kRounds; ++round) {
                sync.arrive_and_wait();
                staged[round][t] = stagePartTag(terminal.db, terminal.notifier, rows[t]);
            }
        };
        std::thread first(terminalRun, 0);
        std::thread second(terminalRun, 1);
        first.join();
        second.join();
        for (int round = 0; round < kRounds; ++round) {
            for (int t = 0; t < 2; ++t) {
                ASSERT_TRUE(staged[round][t]) << "round " << round;
                EXPECT_TRUE(staged[round][t]->written.committed) << "round " << round;
                ASSERT_EQ(staged[round][t]->pages.size(), 1) << "round " << round;
                EXPECT_EQ(staged[round][t]->pages[0].right.recordNumber, rows[t].opSeqSub) << "round " << round;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PartTagTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });
