#include "fixtures/ModalAnswer.h"
#include "grid/GridCell.h"
#include "grid/SpreadView.h"
#include "production/DayReportFixture.h"
#include "production/LotSelectQueries.h"
#include "production/frm_S_lot_select.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {

// The demo plant's lots of RM3001 up to today, as the lot selection lists them.
const QString kPriorityLot = QStringLiteral("선진행재고-PP261105-01"); // received first, 150 kg
const QString kOlderLot = QStringLiteral("PP261125-01");               // 60 kg left
const QString kNewestLot = QStringLiteral("PP261209-01");              // 748 kg left

// Columns of the day report's lot grid (0 holds the row markers).
enum LotColumn { Marker = 0, Component = 1, PartNo = 4, LotNo = 8, LotStock = 9, Quantity = 10 };

SpreadView* gridOf(QWidget& window)
{
    return window.findChild<SpreadView*>(QStringLiteral("ss"));
}

void touchCell(SpreadView& grid, int row, int column)
{
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

// A cell as the grid draws it (numbers with their decimals and separators).
QString shownText(const SpreadView& grid, int row, int column)
{
    const SpreadItem item = grid.item(row, column);
    return gridcell::displayText(item.data(Qt::EditRole), gridcell::format(item));
}

QStringList columnTexts(SpreadView& grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid.rowCount(); ++row)
        texts << shownText(grid, row, column);
    return texts;
}

// The day report of today's moulding job on R002 (SF2001, made of RM3001), nothing made since its
// last save.
class LotGridScreen : public DayReportTest {
protected:
    void SetUp() override
    {
        DayReportTest::SetUp();
        screen->show();
        handOver(demojob::kToday002);
        grid = gridOf(*screen);
    }

    QString cell(int row, int column) const { return shownText(*grid, row, column); }

    // Touches the LOT NO of a grid row and works the lot selection it opens with `use`; the
    // selection is closed afterwards when `use` left it open.
    void withLotSelection(int row, const std::function<void(QWidget& dialog)>& use)
    {
        bool opened = false;
        answerNextModal([&](QWidget& dialog) {
            opened = true;
            EXPECT_EQ(dialog.objectName(), QStringLiteral("frm_S_lot_select"));
            use(dialog);
            if (dialog.isVisible())
                clickButtons(dialog, {QStringLiteral("Command14")});
        });
        touchCell(*grid, row, LotNo);
        EXPECT_TRUE(opened);
    }

    // Touches the lot in the selection's list and saves; `warning` answers the first-in first-out
    // warning when one comes up (and fails the test when none does).
    static void saveLot(QWidget& dialog, const QString& lot,
                        const std::function<void(QMessageBox& warning)>& warning = {})
    {
        SpreadView& lots = *gridOf(dialog);
        const int row = int(columnTexts(lots, 1).indexOf(lot));
        ASSERT_GE(row, 0) << qPrintable(lot);
        touchCell(lots, row, 1);
        if (warning)
            answerNextModal([&](QWidget& box) { warning(static_cast<QMessageBox&>(box)); });
        clickButtons(dialog, {QStringLiteral("cmdSave")});
    }

    SpreadView* grid = nullptr;
};

TEST_P(LotGridScreen, JobLoadShowsEachComponentAtItsFirstLot)
{
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(cell(0, Component), QStringLiteral("RM3001"));
    EXPECT_EQ(cell(0, PartNo), QStringLiteral("PP-TD20-BK"));
    EXPECT_EQ(cell(0, LotNo), kPriorityLot) << "the priority lot before older numbers";
    EXPECT_EQ(cell(0, LotStock), QStringLiteral("150"));
    EXPECT_EQ(cell(0, Quantity), QStringLiteral("0"));
    EXPECT_EQ(cell(0, Marker), QString()) << "nothing made since the last save: nothing to book";
}

// A good count typed on the keypad allocates what it adds since the last save (120 good) to the
// lots, first in first out, and marks the rows for the next save.
TEST_P(LotGridScreen, AGoodCountEntryAllocatesItsIncrementToTheLots)
{
    const auto typeGoodCount = [&](const QString& digits) {
        answerNextModal([&](QWidget& keys) {
            QStringList names;
            for (const QChar digit : digits)
                names << QStringLiteral("cmd") + digit;
            clickButtons(keys, names << QStringLiteral("Command13"));
        });
        QTest::mouseClick(label("lblOk_Cnt"), Qt::LeftButton);
    };
    typeGoodCount(QStringLiteral("160"));
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(cell(0, LotNo), kPriorityLot);
    EXPECT_EQ(cell(0, Quantity), QStringLiteral("94")) << "40 more x 2.35 kg";
    EXPECT_EQ(cell(0, Marker), QStringLiteral("√"));

    typeGoodCount(QStringLiteral("200"));
    ASSERT_EQ(grid->rowCount(), 2) << "188 kg: more than the priority lot holds";
    EXPECT_EQ(columnTexts(*grid, LotNo), (QStringList{kPriorityLot, kOlderLot}));
    EXPECT_EQ(columnTexts(*grid, Quantity), (QStringList{"150", "38"}));
    EXPECT_EQ(cell(1, Marker), QStringLiteral("▶"));
}

TEST_P(LotGridScreen, LotChosenDespiteTheFirstInFirstOutWarningFillsTheRow)
{
    QString warned;
    withLotSelection(0, [&](QWidget& dialog) {
        EXPECT_EQ(columnTexts(*gridOf(dialog), 1), (QStringList{kOlderLot, kNewestLot, kPriorityLot}));
        EXPECT_EQ(columnTexts(*gridOf(dialog), 2), (QStringList{"60.00", "748.00", "150.00"}));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblCurrentLot"))->text(),
                  QStringLiteral("현재 LOT: ") + kPriorityLot);
        QString told;
        answerNextModal(readInformation(told));
        clickButtons(dialog, {QStringLiteral("cmdSave")});
        EXPECT_EQ(told, QStringLiteral("목록에서 투입할 LOT를 먼저 선택하세요.")) << "저장 without a touched lot";
        EXPECT_TRUE(dialog.findChild<QLineEdit*>(QStringLiteral("txtBarcode"))->isVisible());
        saveLot(dialog, kNewestLot, [&](QMessageBox& warning) {
            warned = warning.windowTitle() + u'|' + warning.text();
            EXPECT_EQ(warning.button(QMessageBox::Yes)->text(), QStringLiteral("예"));
            EXPECT_EQ(warning.button(QMessageBox::No)->text(), QStringLiteral("아니오"));
            QTest::mouseClick(warning.button(QMessageBox::Yes), Qt::LeftButton);
        });
    });
    EXPECT_EQ(warned, QStringLiteral("입력오류|LOT NO (") + kPriorityLot +
                          QStringLiteral(") 가 먼저 투입 되어야 합니다.\n무시하고 투입 하시겠습니까?"));
    EXPECT_EQ(cell(0, LotNo), kNewestLot);
    EXPECT_EQ(cell(0, LotStock), QStringLiteral("748"));

    // Opened again, on the lot now in the row: the oldest lot goes in without a warning.
    withLotSelection(0, [&](QWidget& dialog) { saveLot(dialog, kPriorityLot); });
    EXPECT_EQ(cell(0, LotNo), kPriorityLot);
    EXPECT_EQ(cell(0, LotStock), QStringLiteral("150"));
}

TEST_P(LotGridScreen, DecliningTheWarningKeepsTheSelectionOpenAndTheRowAsItWas)
{
    withLotSelection(0, [&](QWidget& dialog) {
        saveLot(dialog, kOlderLot, [](QMessageBox& warning) {
            EXPECT_TRUE(warning.text().contains(kPriorityLot));
            QTest::mouseClick(warning.button(QMessageBox::No), Qt::LeftButton);
        });
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(cell(0, LotNo), kPriorityLot);
    EXPECT_EQ(cell(0, LotStock), QStringLiteral("150"));
}

// A scanned label is checked as a lot touched in the list: a lot of another product, one the ledger
// does not know and one without stock are refused with a word and change nothing; a lot of this
// component passes the first-in first-out warning and comes with its real stock.
TEST_P(LotGridScreen, AScannedLabelIsCheckedLikeAChosenLot)
{
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO S_PRODUCT_STORE (product_code, lot_no, ipgo_su, culgo_su, jego_su,"
                                    " reg_date) VALUES ('RM3001', 'PP261101-09', 40, 40, 0, '2026-11-01')")));
    const struct {
        const char* label;
        const char* refusal;
    } refused[] = {
        {"*CL261203-01/RM3004*", "해당제품의 LOT가 아닙니다.."},
        {"*PP990101-01/RM3001*", "등록되지 않은 LOT입니다.\n(PP990101-01)"},
        {"*PP261101-09/RM3001*", "재고가 없는 LOT입니다.\n(PP261101-09)"},
    };
    QString warned;
    withLotSelection(0, [&](QWidget& dialog) {
        auto* barcode = dialog.findChild<QLineEdit*>(QStringLiteral("txtBarcode"));
        for (const auto& r : refused) {
            terminal.notifier.shown.clear();
            QTest::keyClicks(barcode, QString::fromUtf8(r.label));
            QTest::keyClick(barcode, Qt::Key_Return);
            EXPECT_EQ(terminal.notifier.texts(), QStringList{QString::fromUtf8(r.refusal)}) << r.label;
            EXPECT_EQ(terminal.notifier.shown.value(0).title, QStringLiteral("오류"));
            EXPECT_EQ(barcode->text(), QString());
            EXPECT_TRUE(dialog.isVisible());
        }
        answerNextModal([&](QWidget& box) {
            warned = static_cast<QMessageBox&>(box).text();
            QTest::mouseClick(static_cast<QMessageBox&>(box).button(QMessageBox::Yes), Qt::LeftButton);
        });
        QTest::keyClicks(barcode, QStringLiteral("*") + kOlderLot + QStringLiteral("/RM3001*"));
        QTest::keyClick(barcode, Qt::Key_Return);
    });
    EXPECT_TRUE(warned.contains(kPriorityLot)) << "the older lot with stock is named first";
    EXPECT_EQ(cell(0, LotNo), kOlderLot);
    EXPECT_EQ(cell(0, LotStock), QStringLiteral("60"));
}

// The operator types a larger quantity, splits the row by hand, draws the rest from the priority
// lot and takes the split back: the lot another system attached for it goes too.
TEST_P(LotGridScreen, HandSplitAndItsCancel)
{
    answerNextModal([](QWidget& keypad) {
        clickButtons(keypad, {QStringLiteral("cmd2"), QStringLiteral("cmd0"), QStringLiteral("cmd0"),
                              QStringLiteral("Command13")});
    });
    touchCell(*grid, 0, Quantity);
    EXPECT_EQ(cell(0, Quantity), QStringLiteral("200"));

    touchCell(*grid, 0, PartNo);
    screen->findChild<QAbstractButton*>(QStringLiteral("cmdRowCopy"))->click();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(cell(0, Quantity), QStringLiteral("150")) << "as much as the lot holds";
    EXPECT_EQ(cell(1, Marker), QStringLiteral("▶"));
    EXPECT_EQ(cell(1, Component), QStringLiteral("RM3001"));
    EXPECT_EQ(cell(1, LotNo), QString());
    EXPECT_EQ(cell(1, LotStock), QStringLiteral("0"));
    EXPECT_EQ(cell(1, Quantity), QStringLiteral("50"));

    withLotSelection(1, [&](QWidget& dialog) {
        saveLot(dialog, kOlderLot,
                [](QMessageBox& warning) { QTest::mouseClick(warning.button(QMessageBox::Yes), Qt::LeftButton); });
    });
    EXPECT_EQ(cell(1, LotNo), kOlderLot);
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO PANLE_S_LOT_HISTORY (H_product_code, S_product_code, lot_no)"
                                    " VALUES (?, ?, ?)"),
                     {QStringLiteral("RM3001"), QStringLiteral("SF2001"), kOlderLot}));

    // Cancelling the first row (no split) only takes its mark away.
    touchCell(*grid, 0, PartNo);
    screen->findChild<QAbstractButton*>(QStringLiteral("CmdCancel"))->click();
    EXPECT_EQ(grid->rowCount(), 2);

    touchCell(*grid, 1, PartNo);
    screen->findChild<QAbstractButton*>(QStringLiteral("CmdCancel"))->click();
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(cell(0, LotNo), kPriorityLot);
    const QString countSql = QStringLiteral("SELECT COUNT(*) FROM PANLE_S_LOT_HISTORY WHERE lot_no = ?");
    EXPECT_EQ(value(countSql, {kOlderLot}).toInt(), 0);
    EXPECT_EQ(value(countSql, {kPriorityLot}).toInt(), 1) << "another lot's attachment stays";

    // The last row of a component is never removed this way.
    touchCell(*grid, 0, PartNo);
    screen->findChild<QAbstractButton*>(QStringLiteral("CmdCancel"))->click();
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

TEST_P(LotGridScreen, TempLotRowsOfThisProductionRowAreDeleted)
{
    const QString insert = QStringLiteral("INSERT INTO ") + terminal.db.dialect().tempLotTable() +
                           QStringLiteral(" (op_seq_sub, product_code, lot_no, lot_su) VALUES (?, ?, ?, ?)");
    ASSERT_TRUE(exec(insert, {QStringLiteral("20261215002001"), QStringLiteral("RM3001"), kOlderLot, 60}));
    ASSERT_TRUE(
        exec(insert, {QStringLiteral("20261214003001"), QStringLiteral("RM3003"), QStringLiteral("PC261206-01"), 600}));
    screen->lsDeleteTempDB();
    EXPECT_EQ(value(QStringLiteral("SELECT op_seq_sub FROM ") + terminal.db.dialect().tempLotTable()).toString(),
              QStringLiteral("20261214003001"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ") + terminal.db.dialect().tempLotTable()).toInt(), 1);

    // Without the table there is nothing to delete, and nothing to report.
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE ") + terminal.db.dialect().tempLotTable()));
    screen->lsDeleteTempDB();
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

TEST(LotBarcode, ScannerMarksAndReturnsAreRemoved)
{
    const ScannedLot scanned = readLotBarcode(QStringLiteral("*PP261209-01/RM3001*\r"));
    EXPECT_EQ(scanned.lotNo, QStringLiteral("PP261209-01"));
    EXPECT_EQ(scanned.productCode, QStringLiteral("RM3001"));
    EXPECT_EQ(readLotBarcode(QStringLiteral("PP261209-01")).productCode, QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, LotGridScreen, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
