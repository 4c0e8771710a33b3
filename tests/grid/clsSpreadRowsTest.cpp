#include "fixtures/TestDatabase.h"
#include "grid/GridCell.h"
#include "grid/GridColors.h"
#include "grid/SpreadView.h"
#include "grid/clsSpread.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kCaption = QStringLiteral("투입LOT");

// A lot grid: the row-header column (markers), then item, lot, quantity and note. Row texts in the
// tests list these five in this order.
struct Column {
    const char* header;
    const char* id;
    const char* tag;
    int type;
    bool locked;
};
const Column kColumns[] = {
    {"품번", "item", "NU", gridcell::Text, false},
    {"LOT NO", "lot", "PK", gridcell::Text, false},
    {"수량", "qty", "", gridcell::Number, true},
    {"비고", "note", "", gridcell::Text, false},
};
constexpr int kColumnCount = int(std::size(kColumns));
constexpr int kLot = 2;
constexpr int kQty = 3;

using RowTexts = QStringList;

class GridRowsTest : public ::testing::Test {
protected:
    explicit GridRowsTest(DbEngine engine = DbEngine::Sqlite, bool connect = false)
        : database(engine), terminal(database, connect), spread(terminal.db)
    {
        spread.setSpr(&table);
    }

    void layOut(int rows)
    {
        spread.SetInit(rows, kColumnCount, 30, 0, 12, false, true, false, QStringLiteral("1"), true);
        for (int i = 0; i < kColumnCount; ++i) {
            const Column& c = kColumns[i];
            spread.SetColType(i + 1, QString::fromUtf8(c.header), QString::fromUtf8(c.id), 10, QString::fromUtf8(c.tag),
                              c.type, 9, 0, true, 0, 2, false, c.locked, false, false, QStringLiteral("-1000"));
        }
    }
    // Lays the grid out with these rows: marker, item, lot, quantity, note.
    void setRows(const QList<RowTexts>& rows)
    {
        layOut(int(rows.size()));
        for (int r = 1; r <= rows.size(); ++r) {
            for (int c = 0; c <= kColumnCount; ++c)
                spread.SetText(c, r, rows[r - 1].value(c));
        }
    }
    RowTexts row(int r) const
    {
        RowTexts texts;
        for (int c = 0; c <= kColumnCount; ++c)
            texts << spread.GetText(c, r);
        return texts;
    }
    QList<RowTexts> rows() const
    {
        QList<RowTexts> all;
        for (int r = 1; r <= spread.MaxRows(); ++r)
            all << row(r);
        return all;
    }
    QStringList markers() const
    {
        QStringList all;
        for (int r = 1; r <= spread.MaxRows(); ++r)
            all << spread.GetText(0, r);
        return all;
    }
    void select(int firstRow, int lastRow)
    {
        table.selectionModel()->select(
            QItemSelection(table.model()->index(firstRow - 1, 1), table.model()->index(lastRow - 1, kColumnCount)),
            QItemSelectionModel::Select);
    }
    // The editor open on (col, row), if any.
    QLineEdit* editorAt(int col, int row) const
    {
        return qobject_cast<QLineEdit*>(table.indexWidget(table.model()->index(row - 1, col)));
    }
    quint32 back(int col, int r) const { return spread.GetColor(col, r).toUInt(); }
    quint32 fore(int col, int r) const { return spread.GetForeColor(col, r).toUInt(); }
    bool editable(int col, int r) const { return !gridcell::isLocked(table.item(r - 1, col)); }

    TestDatabase database;
    TestTerminal terminal;
    SpreadView table;
    clsSpread spread;
};

TEST_F(GridRowsTest, KeyUpdateChkMarksByTheRowsState)
{
    struct Case {
        const char* before;
        int key;
        const char* after;
    };
    const Case cases[] = {
        {"", 0, "√"},  {"☞", 0, "▶"},  {"▶", 0, "▶"}, {"√", 0, "√"},  {"X", 0, "√"},
        {"", 65, "√"}, {"☞", 65, "▶"}, {"", 13, ""},  {"☞", 13, "☞"}, {"X", 13, "X"},
    };
    for (const Case& c : cases) {
        setRows({{QString::fromUtf8(c.before), QStringLiteral("P-100"), QStringLiteral("L2612150001")},
                 {QString(), QStringLiteral("P-200")}});
        spread.KeyUpdateChk(c.key, 1);
        EXPECT_EQ(markers(), QStringList({QString::fromUtf8(c.after), QString()})) << c.before << " key " << c.key;
    }
}

TEST_F(GridRowsTest, CancelRowRemovesNewRowsAndUnmarksTheOthers)
{
    setRows({
        {"", "P-100", "L1", "10"},
        {"☞", "", "", ""},
        {"√", "P-200", "L2", "20"},
        {"▶", "P-200", "", "20"},
        {"X", "P-300", "L3", "30"},
        {"☞", "", "", ""},
    });
    select(2, 5);
    spread.CancelRow();
    EXPECT_EQ(rows(), (QList<RowTexts>{
                          {"", "P-100", "L1", "10", ""},
                          {"", "P-200", "L2", "20", ""},
                          {"", "P-300", "L3", "30", ""},
                          {"☞", "", "", "", ""},
                      }));
}

TEST_F(GridRowsTest, DeleteChkMarksExistingRowsAndRefusesNewOnes)
{
    struct Case {
        int first, last;
        QStringList after;
        bool message;
    };
    const Case cases[] = {
        {1, 2, {"X", "X", "☞", "▶"}, false},
        {2, 4, {"", "X", "☞", "▶"}, true},
        {3, 3, {"", "√", "☞", "▶"}, true},
    };
    for (const Case& c : cases) {
        setRows({{"", "P-100", "L1"}, {"√", "P-200", "L2"}, {"☞"}, {"▶", "P-200"}});
        terminal.notifier.shown.clear();
        select(c.first, c.last);
        spread.DeleteChk();
        EXPECT_EQ(markers(), c.after) << c.first << "-" << c.last;
        if (c.message) {
            ASSERT_EQ(terminal.notifier.shown.size(), 1);
            EXPECT_EQ(terminal.notifier.shown.first().text, QStringLiteral("입력한 데이타는 행취소 버턴을 누르세요."));
        } else {
            EXPECT_TRUE(terminal.notifier.shown.isEmpty());
        }
    }
}

TEST_F(GridRowsTest, CopyRowInsertsTheTextsBelowWithTheBlankColumnEmpty)
{
    struct Case {
        int row;
        int blankCol;
        QList<RowTexts> after;
    };
    const QList<RowTexts> before{
        {"", "P-100", "L1", "1,250", "1차"},
        {"", "P-200", "L2", "30", ""},
    };
    const Case cases[] = {
        {1, kLot, {before[0], {"▶", "P-100", "", "1,250", "1차"}, before[1]}},
        {2, 0, {before[0], before[1], {"▶", "P-200", "L2", "30", ""}}},
        {0, kLot, before},
    };
    for (const Case& c : cases) {
        setRows(before);
        spread.SetFocus(1, qMax(c.row, 1));
        spread.CopyRow(c.row, c.blankCol);
        EXPECT_EQ(rows(), c.after) << c.row;
        if (c.row == 0)
            continue;
        EXPECT_EQ(spread.ValueWithColID(QStringLiteral("qty"), c.row + 1),
                  spread.ValueWithColID(QStringLiteral("qty"), c.row))
            << "the copy holds the number, not its text";
        EXPECT_EQ(table.currentRow(), c.row);
        EXPECT_EQ(table.currentColumn(), 1);
        QLineEdit* editor = editorAt(1, c.row + 1);
        ASSERT_NE(editor, nullptr) << "the copy's first cell is being edited";
        EXPECT_EQ(editor->selectedText(), editor->text()) << "typing replaces the copied text";
    }
}

TEST_F(GridRowsTest, InsertRowAddsANewRowBelowTheActiveRowAndEditsIt)
{
    setRows({{"", "P-100", "L1", "10"}, {"√", "P-200", "L2", "20"}});
    spread.SetFocus(4, 1);
    spread.InsertRow();
    EXPECT_EQ(rows(), (QList<RowTexts>{
                          {"", "P-100", "L1", "10", ""},
                          {"☞", "", "", "", ""},
                          {"√", "P-200", "L2", "20", ""},
                      }));
    EXPECT_EQ(table.currentRow(), 1);
    EXPECT_EQ(table.currentColumn(), 4);
    EXPECT_NE(editorAt(4, 2), nullptr);
}

TEST_F(GridRowsTest, OneAddRowOpensTheKeyAndRequiredCells)
{
    setRows({{"", "P-100", "L1", "10"}, {"", "P-200", "L2", "20"}});
    spread.SetAllLock(true);

    EXPECT_EQ(spread.OneAddRow(2), 3);
    EXPECT_EQ(rows(), (QList<RowTexts>{
                          {"", "P-100", "L1", "10", ""},
                          {"☞", "", "", "", ""},
                          {"", "P-200", "L2", "20", ""},
                      }));
    struct Expected {
        int col;
        quint32 back, fore;
        bool editable;
    };
    const Expected cells[] = {
        {1, gridcolor::kEditable, gridcolor::kBlack, true},       // "NU"
        {kLot, gridcolor::kWhite, gridcolor::kBlack, true},       // "PK"
        {kQty, gridcolor::kWhite, gridcolor::kLockedText, false}, // left as it was
        {4, gridcolor::kWhite, gridcolor::kLockedText, false},
    };
    for (const Expected& e : cells) {
        EXPECT_EQ(back(e.col, 2), e.back) << e.col;
        EXPECT_EQ(fore(e.col, 2), e.fore) << e.col;
        EXPECT_EQ(editable(e.col, 2), e.editable) << e.col;
        EXPECT_FALSE(editable(e.col, 3)) << "the row moved down keeps its lock";
    }

    EXPECT_EQ(spread.OneAddRow(0), 4);
    EXPECT_EQ(row(4), RowTexts({"", "", "", "", ""})) << "a row added at the end is unmarked";
    EXPECT_TRUE(editable(kLot, 4));
    EXPECT_FALSE(editable(kQty, 4));
}

TEST_F(GridRowsTest, UnchkDelRowRemovesEveryMatchingRowAdjacentOnesToo)
{
    setRows({
        {"", "P-100", "L1", "5"},
        {"", "P-100", "L2", "5"},
        {"", "P-200", "L3", "7"},
        {"", "P-100", "L4", "5"},
        {"", "P-100", "L5", "5"},
    });
    spread.UnchkDelRow(QStringLiteral("P-100"), 1);
    EXPECT_EQ(rows(), QList<RowTexts>({{"", "P-200", "L3", "7", ""}}));

    setRows({{"", "P-100", "L1", "5"}, {"", "P-100", "L2", "5"}, {"", "P-200", "L3", "7"}});
    spread.UnchkDelRow(5, kQty);
    EXPECT_EQ(rows(), QList<RowTexts>({{"", "P-200", "L3", "7", ""}})) << "a number compared as text";

    spread.DeleteRow(1);
    EXPECT_EQ(spread.MaxRows(), 0);
}

TEST_F(GridRowsTest, DuplicateChkLooksUpwardsFirst)
{
    setRows({{"", "P-100", "L1"}, {"", "P-200", "L2"}, {"", "P-100", "L3"}, {"", "P-300", "L4"}, {"", "P-200", "L5"}});
    struct Case {
        int row;
        int found; // 0: none
    };
    const Case cases[] = {{1, 3}, {3, 1}, {5, 2}, {2, 5}, {4, 0}};
    for (const Case& c : cases) {
        terminal.notifier.shown.clear();
        EXPECT_EQ(spread.DuplicateChk(QStringLiteral("item"), c.row), c.found != 0) << c.row;
        if (c.found == 0) {
            EXPECT_TRUE(terminal.notifier.shown.isEmpty()) << c.row;
            continue;
        }
        ASSERT_EQ(terminal.notifier.shown.size(), 1);
        EXPECT_EQ(terminal.notifier.shown.first().title, QStringLiteral("입력오류"));
        EXPECT_EQ(terminal.notifier.shown.first().text, QStringLiteral("%1 행에 중복된 값이 있습니다.").arg(c.found));
        EXPECT_EQ(terminal.notifier.shown.first().icon, Notifier::Icon::Error);
    }
}

TEST_F(GridRowsTest, DuplicateChk2ComparesPairsAndNeverTheRowItself)
{
    setRows({{"", "P-100", "L1"}, {"", "P-100", "L2"}, {"", "P-200", "L1"}, {"", "P-100", "L1"}});
    struct Case {
        int row;
        int found;
    };
    const Case cases[] = {{1, 4}, {4, 1}, {2, 0}, {3, 0}};
    for (const Case& c : cases) {
        terminal.notifier.shown.clear();
        EXPECT_EQ(spread.DuplicateChk2(QStringLiteral("item"), QStringLiteral("lot"), c.row), c.found != 0) << c.row;
        EXPECT_EQ(terminal.notifier.texts(),
                  c.found ? QStringList{QStringLiteral("%1 행에 중복된 값이 있습니다.").arg(c.found)} : QStringList())
            << c.row;
    }
}

TEST_F(GridRowsTest, FindsAndChecksReadTheMarkers)
{
    setRows({{"▶", "P-100", "L1"}, {"", "P-200", ""}, {"☞"}, {"▶", "P-100"}, {"X", "P-300", "L3"}});
    EXPECT_EQ(spread.FindRow(QStringLiteral("▶")), 1);
    EXPECT_EQ(spread.FindRow(QStringLiteral("X")), 5);
    EXPECT_EQ(spread.FindRow(QStringLiteral("√")), 0);
    EXPECT_EQ(spread.FindRcount(QStringLiteral("▶")), 2);
    EXPECT_EQ(spread.FindRcount(QStringLiteral("√")), 0);
    EXPECT_EQ(spread.FindInsertRow(), 3) << "a new row is preferred to an earlier filled one";
    EXPECT_TRUE(spread.EditChk());
    EXPECT_TRUE(spread.InsertChk());
    EXPECT_EQ(spread.CheckPKField(1), 0);
    EXPECT_EQ(spread.CheckPKField(2), kLot);

    spread.DeleteRow(3);
    EXPECT_EQ(spread.FindInsertRow(), 1);

    struct Case {
        QStringList markers;
        bool edited, inserted;
    };
    const Case cases[] = {
        {{"", ""}, false, false}, {{"", "☞"}, false, true}, {{"", "▶"}, true, true},
        {{"X", ""}, true, false}, {{"", "√"}, true, false},
    };
    for (const Case& c : cases) {
        setRows({{c.markers[0], "P-100", "L1"}, {c.markers[1], "P-200", "L2"}});
        EXPECT_EQ(spread.EditChk(), c.edited) << c.markers.join(u',').toStdString();
        EXPECT_EQ(spread.InsertChk(), c.inserted) << c.markers.join(u',').toStdString();
        EXPECT_EQ(spread.FindInsertRow(), c.inserted ? 2 : -1);
    }
}

TEST_F(GridRowsTest, BlinkTurnsTheMatchingCellsRedThenWhite)
{
    setRows({{"", "P-100", "불량"}, {"", "P-200", "L2"}, {"", "P-300", "불량"}});
    QTimer timer;
    spread.setUseTimer(&timer);
    spread.SetTwinkle(kLot, QStringLiteral("불량"));
    spread.EnableTimer(true);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 1000);

    const quint32 untouched = back(kLot, 2);
    struct Step {
        quint32 back, fore;
    };
    const Step steps[] = {
        {0x0000FF, gridcolor::kWhite}, {gridcolor::kWhite, gridcolor::kBlack}, {0x0000FF, gridcolor::kWhite}};
    for (const Step& s : steps) {
        spread.blinkTick();
        for (int r : {1, 3}) {
            EXPECT_EQ(back(kLot, r), s.back) << r;
            EXPECT_EQ(fore(kLot, r), s.fore) << r;
        }
        EXPECT_EQ(back(kLot, 2), untouched);
        EXPECT_EQ(back(1, 1), gridcolor::kEditable) << "only the blink column";
    }

    // The timer drives the same step.
    timer.start(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(back(kLot, 1), gridcolor::kWhite);
    spread.EnableTimer(false);
    EXPECT_FALSE(timer.isActive());
}

TEST_F(GridRowsTest, ShadedRowGreysEveryNthRow)
{
    struct Case {
        int n;
        QList<int> shaded;
    };
    const Case cases[] = {{2, {2, 4}}, {1, {1, 2, 3, 4, 5}}, {3, {3}}, {0, {}}};
    for (const Case& c : cases) {
        setRows({{}, {}, {}, {}, {}});
        spread.ShadedRow(c.n);
        for (int r = 1; r <= 5; ++r) {
            const bool shaded = c.shaded.contains(r);
            for (int col = 1; col <= kColumnCount; ++col)
                EXPECT_EQ(back(col, r) == 0xE0E0E0, shaded) << "n " << c.n << " row " << r << " col " << col;
        }
    }
}

class GridRowsFillTest : public GridRowsTest, public ::testing::WithParamInterface<DbEngine> {
protected:
    GridRowsFillTest() : GridRowsTest(GetParam(), true) {}
};

TEST_P(GridRowsFillTest, AFillStartsEveryRowUnmarked)
{
    Database& db = terminal.db;
    ASSERT_TRUE(db.isOpen());
    ASSERT_TRUE(db.ExecSqlList(
        {
            {QStringLiteral("CREATE TABLE T_LOT (item VARCHAR(20), lot VARCHAR(20), qty INTEGER, note VARCHAR(20))"),
             {}},
            {QStringLiteral("INSERT INTO T_LOT VALUES (?, ?, ?, ?)"),
             {QStringLiteral("P-100"), QStringLiteral("L2612150001"), 1250, nullText()}},
            {QStringLiteral("INSERT INTO T_LOT VALUES (?, ?, ?, ?)"),
             {QStringLiteral("P-100"), QStringLiteral("L2612150002"), 300, QStringLiteral("잔량")}},
        },
        kCaption));
    const Statement lots{QStringLiteral("SELECT item, lot, qty, note FROM T_LOT WHERE item = ? ORDER BY lot"),
                         {QStringLiteral("P-100")}};
    layOut(0);
    ASSERT_EQ(spread.SetbindRS(lots, kCaption), 2);
    spread.KeyUpdateChk(0, 1);
    spread.OneAddRow(1);
    spread.CopyRow(2, kLot);
    ASSERT_EQ(markers(), QStringList({"☞", "√", "▶", ""}));

    ASSERT_EQ(spread.SetbindRS(lots, kCaption), 2);
    EXPECT_EQ(markers(), QStringList({"", ""}));
    EXPECT_FALSE(spread.EditChk());
    EXPECT_FALSE(spread.InsertChk());
    EXPECT_EQ(row(1), RowTexts({"", "P-100", "L2612150001", "1,250", ""}));
}

INSTANTIATE_TEST_SUITE_P(Engines, GridRowsFillTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
