#include "grid/clsSpread.h"

#include "fixtures/ConsoleWarnings.h"
#include "fixtures/TestDatabase.h"
#include "grid/GridCell.h"
#include "grid/GridColors.h"
#include "grid/GridMetrics.h"
#include "grid/SpreadView.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kCaption = QStringLiteral("품목조회");

// The grid of these tests, in the column-definition order of every screen.
struct Column {
    const char* header;
    const char* id;
    int width;
    const char* tag;
    int type;
    int decimals;
    int halign;
    bool locked;
    bool popup;
};
const Column kColumns[] = {
    {"코드", "code", 10, "PK", gridcell::Text, 0, 0, false, false},
    {"수량", "qty", 12, "", gridcell::Number, 0, 1, true, false},
    {"단가\r\n(원)", "price", 14, "", gridcell::Currency, 0, 1, true, false},
    {"일자", "day", 12, "", gridcell::Date, 0, 2, true, false},
    {"담당", "who", 20, "", gridcell::Text, 0, 0, false, true},
    {"시각", "at", 8, "", gridcell::Time, 0, 2, true, false},
    {"확인", "ok", 6, "", gridcell::CheckBox, 0, 2, false, false},
    {"출력", "print", 8, "", gridcell::Button, 0, 2, false, false},
    {"구분", "kind", 10, "", gridcell::Combo, 0, 0, false, false},
    {"비율", "rate", 10, "", gridcell::Number, 2, 1, false, false},
};
constexpr int kColumnCount = int(std::size(kColumns));

int col(const char* id)
{
    for (int i = 0; i < kColumnCount; ++i) {
        if (QString::fromUtf8(kColumns[i].id) == QString::fromUtf8(id))
            return i + 1;
    }
    return -1;
}

class GridTest : public ::testing::Test {
protected:
    explicit GridTest(DbEngine engine = DbEngine::Sqlite, bool connect = false)
        : database(engine), terminal(database, connect), spread(terminal.db)
    {
        spread.setSpr(&table);
    }

    void layOut(int rows, const QString& headerRows = QStringLiteral("1"))
    {
        spread.SetInit(rows, kColumnCount, 30, 0, 12, false, true, false, headerRows, true);
        for (int i = 0; i < kColumnCount; ++i) {
            const Column& c = kColumns[i];
            spread.SetColType(i + 1, QString::fromUtf8(c.header), QString::fromUtf8(c.id), c.width,
                              QString::fromUtf8(c.tag), c.type, 9, c.decimals, true, c.halign, 2, false, c.locked,
                              c.popup, false, QStringLiteral("-1000"));
        }
    }
    SpreadItem item(const char* id, int row) { return table.item(row - 1, col(id)); }

    TestDatabase database;
    TestTerminal terminal;
    SpreadView table;
    clsSpread spread;
};

class GridFillTest : public GridTest, public ::testing::WithParamInterface<DbEngine> {
protected:
    GridFillTest() : GridTest(GetParam(), true) {}

    void SetUp() override
    {
        Database& db = terminal.db;
        ASSERT_TRUE(db.isOpen());
        ASSERT_TRUE(db.ExecSqlList(
            {
                {QStringLiteral("CREATE TABLE T_ITEM (code VARCHAR(10) PRIMARY KEY, qty INTEGER, price NUMERIC(12, 2), "
                                "day VARCHAR(10), who VARCHAR(20))"),
                 {}},
                {QStringLiteral("INSERT INTO T_ITEM VALUES (?, ?, ?, ?, ?)"),
                 {QStringLiteral("A1"), 1234567, 1500.5, QStringLiteral("2026-12-15"), QStringLiteral("김반장")}},
                {QStringLiteral("INSERT INTO T_ITEM VALUES (?, ?, ?, ?, ?)"),
                 {QStringLiteral("B2"), QVariant(QMetaType::fromType<int>()), QVariant(QMetaType::fromType<double>()),
                  QStringLiteral("2026-12-16"), nullText()}},
                {QStringLiteral("INSERT INTO T_ITEM VALUES (?, ?, ?, ?, ?)"),
                 {QStringLiteral("C3"), 7, 0, QStringLiteral("2026-12-16"), QStringLiteral("이사원")}},
            },
            kCaption));
        layOut(0);
    }
    // The aliases are not the identifiers: filled by position.
    static Statement itemQuery()
    {
        return {QStringLiteral("SELECT code AS c1, qty AS c2, price AS c3, day AS c4, who AS c5 FROM T_ITEM "
                               "WHERE code <> ? ORDER BY code"),
                {QStringLiteral("none")}};
    }
    QString logText()
    {
        QFile file(terminal.log.fileFor(terminal.clock.now()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

} // namespace

namespace {

TEST_P(GridFillTest, FillsByPositionAndKeepsTheLayout)
{
    spread.SetCellText(QStringLiteral("print"), -1, QStringLiteral("출력"));
    spread.SetColMerge(col("day"), 1);
    QSignalSpy edits(&table, &SpreadView::cellChanged);

    ASSERT_EQ(spread.SetbindRS(itemQuery(), kCaption, clsSpread::FillBy::Position), 3);
    EXPECT_EQ(spread.MaxRows(), 3);
    EXPECT_EQ(edits.count(), 0) << "a fill is no user edit";

    EXPECT_EQ(spread.TextWithColID(QStringLiteral("code"), 1), QStringLiteral("A1"));
    EXPECT_EQ(spread.TextWithColID(QStringLiteral("qty"), 1), QStringLiteral("1,234,567"));
    EXPECT_EQ(spread.ValueWithColID(QStringLiteral("qty"), 1).toDouble(), 1234567.0);
    EXPECT_EQ(spread.ValueWithColID(QStringLiteral("price"), 1).toDouble(), 1500.5);
    EXPECT_EQ(spread.TextWithColID(QStringLiteral("day"), 3), QStringLiteral("2026-12-16"));
    EXPECT_EQ(spread.TextWithColID(QStringLiteral("who"), 1), QStringLiteral("김반장"));
    EXPECT_EQ(spread.TextWithColID(QStringLiteral("who"), 2), QString()) << "NULL shows empty";
    EXPECT_EQ(spread.TextWithColID(QStringLiteral("at"), 1), QString()) << "columns beyond the query stay empty";
    EXPECT_EQ(spread.GetText(0, 2), QString()) << "the row-header column takes no field";

    for (int i = 0; i < kColumnCount; ++i) {
        const Column& c = kColumns[i];
        EXPECT_EQ(spread.GetColID(i + 1), QString::fromUtf8(c.id));
        EXPECT_EQ(spread.GetText(i + 1, -1000),
                  QString::fromUtf8(c.header).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(table.columnWidth(i + 1), gridmetrics::widthToPixels(c.width)) << c.id;
        EXPECT_EQ(spread.GetCellType(i + 1, 3), c.type) << c.id;
        EXPECT_EQ(table.item(2, i + 1).flags().testFlag(Qt::ItemIsEditable), !c.locked) << c.id;
    }
    EXPECT_EQ(gridcell::format(item("print", 3)).buttonCaption, QStringLiteral("출력"))
        << "a whole column's button caption reaches rows filled later";
    EXPECT_EQ(table.rowSpan(1, col("day")), 2) << "equal days of rows 2 and 3 merged after the fill";
}

// Each column takes the result column named as its identifier, wherever the query lists it; a
// column that no result column names stays empty and says so on the console.
TEST_P(GridFillTest, FillsByNameWhateverTheQueryOrder)
{
    table.setObjectName(QStringLiteral("ss"));
    const Statement reordered{
        QStringLiteral(
            "SELECT who, day AS \"DAY\", price, code, qty AS quantity FROM T_ITEM WHERE code <> ? ORDER BY code"),
        {QStringLiteral("none")}};
    const ConsoleWarnings warnings;
    ASSERT_EQ(spread.SetbindRS(reordered, kCaption), 3);

    EXPECT_EQ(spread.TextWithColID(QStringLiteral("code"), 1), QStringLiteral("A1"));
    EXPECT_EQ(spread.ValueWithColID(QStringLiteral("price"), 1).toDouble(), 1500.5);
    EXPECT_EQ(spread.TextWithColID(QStringLiteral("day"), 2), QStringLiteral("2026-12-16")) << "names ignore case";
    EXPECT_EQ(spread.TextWithColID(QStringLiteral("who"), 3), QStringLiteral("이사원"));
    EXPECT_EQ(spread.TextWithColID(QStringLiteral("qty"), 1), QString()) << "its result column is named otherwise";
    EXPECT_TRUE(warnings.unfilledGridColumns().contains(QStringLiteral("grid ss: no result column qty")));
    EXPECT_FALSE(warnings.unfilledGridColumns().contains(QStringLiteral("grid ss: no result column day")));
}

TEST_P(GridFillTest, EmptyFailedAndClosedFills)
{
    ASSERT_EQ(spread.SetbindRS(itemQuery(), kCaption, clsSpread::FillBy::Position), 3);

    const Statement failing{QStringLiteral("SELECT code FROM T_MISSING WHERE code = ?"), {QStringLiteral("A1")}};
    EXPECT_EQ(spread.SetbindRS(failing, kCaption), 0);
    EXPECT_EQ(spread.MaxRows(), 3) << "a failed fill leaves the grid as it was";
    ASSERT_EQ(terminal.notifier.shown.size(), 1);
    EXPECT_FALSE(terminal.notifier.shown.first().text.isEmpty()) << "the error's description is shown";
    EXPECT_TRUE(logText().contains(QStringLiteral("ERR LOCATION : 품목조회 / ")));
    EXPECT_FALSE(terminal.notifier.busy());

    terminal.db.close();
    EXPECT_EQ(spread.SetbindRS(itemQuery(), kCaption), -99);
    EXPECT_EQ(spread.MaxRows(), 3) << "a closed connection leaves the grid untouched";
    EXPECT_EQ(spread.TextWithColID(QStringLiteral("code"), 3), QStringLiteral("C3"));
    EXPECT_EQ(terminal.notifier.shown.size(), 1) << "and shows nothing";

    ASSERT_TRUE(terminal.db.ConnectDb());
    const Statement none{QStringLiteral("SELECT code FROM T_ITEM WHERE code = ?"), {QStringLiteral("none")}};
    EXPECT_EQ(spread.SetbindRS(none, kCaption), 0);
    EXPECT_EQ(spread.MaxRows(), 0);
    EXPECT_EQ(terminal.notifier.shown.size(), 1);
}

// Its speed is measured by the board benchmark, not here: a loaded machine would make a timed test flaky.
// A refill keeps the rows' cells but must leave them as a fill of an empty grid would: nothing of
// the rows before (colours, locks, notes, hidden rows, heights, the chosen cell) stays.
TEST_P(GridFillTest, ARefillLeavesNothingOfTheRowsBefore)
{
    ASSERT_EQ(spread.SetbindRS(itemQuery(), kCaption, clsSpread::FillBy::Position), 3);
    const QString columnBack = spread.GetColor(col("qty"), 2);
    spread.SetColor(1, kColumnCount, 1, 1, 0x8080FF);
    spread.SetLock(col("qty"), 2, col("qty"), 2, false);
    spread.SetCellNote(col("code"), 3, QStringLiteral("확인"));
    spread.SetRowHidden(2, true);
    table.setRowHeight(2, 90);
    spread.SetFocus(col("code"), 3);

    const Statement fewer{
        QStringLiteral("SELECT code, qty, price, day, who FROM T_ITEM WHERE code <> ? ORDER BY code DESC"),
        {QStringLiteral("B2")}};
    ASSERT_EQ(spread.SetbindRS(fewer, kCaption), 2);
    EXPECT_EQ(spread.TextWithColID(QStringLiteral("code"), 1), QStringLiteral("C3"));
    EXPECT_EQ(spread.TextWithColID(QStringLiteral("who"), 2), QStringLiteral("김반장"));
    EXPECT_EQ(spread.GetColor(col("qty"), 1), columnBack);
    EXPECT_TRUE(gridcell::isLocked(item("qty", 2)));
    EXPECT_EQ(spread.GetCellNote(col("code"), 2), QString());
    EXPECT_FALSE(table.isRowHidden(1));
    EXPECT_EQ(table.rowHeight(1), table.verticalHeader()->defaultSectionSize());
    EXPECT_EQ(table.currentRow(), -1);

    ASSERT_EQ(spread.SetbindRS(itemQuery(), kCaption, clsSpread::FillBy::Position), 3) << "more rows than before";
    EXPECT_EQ(spread.TextWithColID(QStringLiteral("code"), 3), QStringLiteral("C3"));
    EXPECT_EQ(spread.GetText(col("qty"), 2), QString()) << "the null of another system stays empty";
}

TEST_P(GridFillTest, TwentyThousandRowsFillCompletely)
{
    spread.SetInit(0, 16, 30, 0, 12, false, true, false, QStringLiteral("1"), true);
    QStringList fields;
    for (int c = 1; c <= 16; ++c) {
        const bool number = c % 4 == 0;
        spread.SetColType(c, QStringLiteral("열%1").arg(c), QStringLiteral("c%1").arg(c), 10, QString(),
                          number ? gridcell::Number : gridcell::Text, 60, 0, true, number ? 1 : 0, 2, false, true,
                          false, false, QStringLiteral("-1000"));
        fields << (number ? QStringLiteral("i * %1").arg(c) : QStringLiteral("'품목' || i")) +
                      QStringLiteral(" AS c%1").arg(c);
    }
    const Statement rows{QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                        "SELECT %1 FROM n")
                             .arg(fields.join(QStringLiteral(", "))),
                         {20000}};
    ASSERT_EQ(spread.SetbindRS(rows, kCaption), 20000);
    EXPECT_EQ(spread.GetText(4, 20000), QStringLiteral("80,000"));
}

INSTANTIATE_TEST_SUITE_P(Engines, GridFillTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

TEST_F(GridTest, CellTextFollowsTheCellType)
{
    layOut(1);
    struct Case {
        const char* id;
        const char* before;
        const char* written;
        const char* cellText; // GetCellText afterwards
        const char* shown;    // TextWithColID afterwards
    };
    const Case cases[] = {
        {"code", "", "X1", "X1", "X1"},
        {"qty", "12", "", "0", "0"},                   // empty text writes 0
        {"rate", "", "1,234.5", "1234.5", "1,234.50"}, // the number, shown with its format
        {"day", "2026-12-15", "2027-01-01", "2026-12-15", "2026-12-15"},
        {"at", "08:30", "09:00", "", "08:30"},
        {"ok", "1", "0", "1", "1"},
        {"price", "1500", "9", "", "1,500"},
        {"print", "", "출력", "", ""},
        {"kind", "A", "B", "A", "A"},
    };
    for (const Case& c : cases) {
        const QString id = QString::fromUtf8(c.id);
        spread.SetText(col(c.id), 1, QString::fromUtf8(c.before));
        spread.SetCellText(id, 1, QString::fromUtf8(c.written));
        EXPECT_EQ(spread.GetCellText(id, 1), QString::fromUtf8(c.cellText)) << c.id;
        EXPECT_EQ(spread.TextWithColID(id, 1), QString::fromUtf8(c.shown)) << c.id;
    }
    EXPECT_EQ(gridcell::format(item("print", 1)).buttonCaption, QStringLiteral("출력"));

    for (const char* id : {"qty", "price"}) {
        spread.SetText(col(id), 1, QString());
        EXPECT_EQ(spread.ValueWithColID(QString::fromUtf8(id), 1), QVariant(0.0)) << id;
        EXPECT_EQ(spread.TextWithColID(QString::fromUtf8(id), 1), QString()) << id;
        EXPECT_EQ(spread.GetValue(col(id), 1).toString(), QString()) << id;
    }
}

TEST_F(GridTest, LocksAndColours)
{
    layOut(1);
    const auto back = [&](const char* id) { return spread.GetColor(col(id), 1).toUInt(); };
    const auto fore = [&](const char* id) { return spread.GetForeColor(col(id), 1).toUInt(); };
    const auto editable = [&](const char* id) { return item(id, 1).flags().testFlag(Qt::ItemIsEditable); };

    EXPECT_EQ(back("code"), gridcolor::kEditable);
    EXPECT_EQ(back("who"), gridcolor::kPicker) << "a picker column is green even though it is unlocked";
    EXPECT_EQ(back("qty"), gridcolor::kWhite);
    EXPECT_FALSE(editable("qty"));
    EXPECT_EQ(fore("qty"), gridcolor::kLockedText);

    spread.SetLock(1, 1, kColumnCount, 1, false);
    EXPECT_EQ(back("code"), gridcolor::kWhite) << "a key column stays white when unlocked";
    EXPECT_EQ(back("qty"), gridcolor::kEditable);
    EXPECT_EQ(fore("qty"), gridcolor::kBlack);
    EXPECT_TRUE(editable("qty"));

    spread.SetAllLock(true);
    EXPECT_EQ(back("who"), gridcolor::kWhite);
    EXPECT_FALSE(editable("who"));

    spread.SetInsertRow(1, col("qty"));
    EXPECT_EQ(back("qty"), gridcolor::kEditable);
    EXPECT_TRUE(editable("qty"));
    spread.gsSprPopup(QStringLiteral("qty"), 1, true);
    EXPECT_EQ(back("qty"), gridcolor::kPicker);
    EXPECT_FALSE(editable("qty"));
    spread.gsSprPopup(QStringLiteral("qty"), 1, false);
    EXPECT_EQ(back("qty"), gridcolor::kWhite);

    spread.SetColor(1, kColumnCount, 1, 1, 0x8080FF);
    spread.SetForeColor2(1, 1, 2, 1, 0x0000FF);
    EXPECT_EQ(back("kind"), 0x8080FFu);
    EXPECT_EQ(item("kind", 1).background().color(), QColor(255, 128, 128));
    EXPECT_EQ(fore("qty"), 0x0000FFu);
    EXPECT_EQ(item("qty", 1).foreground().color(), QColor(255, 0, 0));
}

TEST_F(GridTest, TwoHeaderRowsWithJoinedCells)
{
    spread.SetInit(0, 3, 30, 0, 12, false, true, false, QStringLiteral("2"), true);
    spread.SetColType(1, QStringLiteral("코드"), QStringLiteral("code"), 10, QString(), gridcell::Text, 60, 0, false, 0,
                      2, false, true, false, false, QStringLiteral("-999"));
    spread.SetColType(2, QStringLiteral("명칭"), QStringLiteral("name"), 10, QString(), gridcell::Text, 60, 0, false, 0,
                      2, false, true, false, false, QStringLiteral("-999"));
    spread.SetColType(3, QStringLiteral("단가\r\n(원)"), QStringLiteral("price"), 10, QString(), gridcell::Number, 9, 0,
                      true, 1, 2, false, true, false, false, QStringLiteral("-1000"));
    spread.SPCellSpan(1, 2, QStringLiteral("품목"), -1000, 1);
    spread.SPCellSpan(3, 1, spread.GetText(3, -1000), -1000, 2);

    EXPECT_EQ(spread.GetText(1, -1000), QStringLiteral("품목"));
    EXPECT_EQ(spread.GetText(1, -999), QStringLiteral("코드"));
    EXPECT_EQ(spread.GetText(2, -999), QStringLiteral("명칭"));
    EXPECT_EQ(spread.GetText(3, -1000), QStringLiteral("단가\n(원)")) << "shown on two lines";
    EXPECT_EQ(table.horizontalHeader()->sizeHint().height(),
              gridmetrics::heightToPixels(60) + gridmetrics::heightToPixels(30))
        << "the styled first row and a second row of the data rows' height";
}

TEST_F(GridTest, ComboListIgnoresBlankListsAndZeroWidths)
{
    layOut(1);
    const int kind = col("kind");
    spread.SetCboAddList(kind, 1, QStringLiteral("사출\t프레스\t조립"), 20);
    spread.SetCboAddList(kind, 1, QStringLiteral(" \t  "), 0);

    table.setCurrentCell(0, kind);
    table.edit(table.item(0, kind).index());
    auto* combo = table.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("프레스"));
    EXPECT_EQ(combo->view()->minimumWidth(), gridmetrics::widthToPixels(20));

    combo->setCurrentIndex(2);
    table.setCurrentCell(0, col("code")); // closes the editor and writes its choice
    EXPECT_EQ(spread.TextWithColID(QStringLiteral("kind"), 1), QStringLiteral("조립"));

    spread.SetCboClsList(kind, 1);
    EXPECT_TRUE(table.item(0, kind).data(gridcell::ComboItemsRole).toStringList().isEmpty());
}

TEST_F(GridTest, DeleteClearsOnlyAnUnlockedCellThatIsNotBeingEdited)
{
    layOut(2);
    table.show();
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    struct Case {
        const char* id;
        bool editing;
        const char* after;
    };
    const Case cases[] = {
        {"code", false, ""},
        {"qty", false, "5"}, // locked
        {"kind", false, ""},
        {"kind", true, "사출"}, // the list editor passes Delete on to the grid: it must not clear the cell
    };
    for (const Case& c : cases) {
        spread.SetText(col("code"), 1, QStringLiteral("A1"));
        spread.SetText(col("qty"), 1, QStringLiteral("5"));
        spread.SetText(col("kind"), 1, QStringLiteral("사출"));
        spread.SetFocus(col(c.id), 1);
        if (c.editing)
            table.edit(item(c.id, 1).index());
        QWidget* target = QApplication::focusWidget();
        ASSERT_EQ(target != &table, c.editing) << c.id;
        QTest::keyClick(target, Qt::Key_Delete);
        EXPECT_EQ(spread.GetText(col(c.id), 1), QString::fromUtf8(c.after)) << c.id << " editing " << c.editing;
        if (c.editing)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // leaves the cell unchanged
        ASSERT_EQ(QApplication::focusWidget(), &table);
    }

    spread.SetFocus(col("code"), 1);
    QTest::keyClick(&table, Qt::Key_Return);
    EXPECT_EQ(table.currentRow(), 1) << "Enter moves to the cell below";
}

TEST_F(GridTest, JoinsCellsAndMergesEqualRuns)
{
    layOut(4);
    const char* codes[] = {"A", "A", "B", ""};
    for (int r = 1; r <= 4; ++r)
        spread.SetText(col("code"), r, QString::fromUtf8(codes[r - 1]));
    spread.SetColMerge(col("code"), 1);
    EXPECT_EQ(table.rowSpan(0, col("code")), 2);
    EXPECT_EQ(table.rowSpan(2, col("code")), 1);

    spread.SPCellSpan(col("code"), 3, QStringLiteral("합계"), 4, 1);
    EXPECT_EQ(table.columnSpan(3, col("code")), 3);
    EXPECT_EQ(spread.GetText(col("code"), 4), QStringLiteral("합계"));
}

TEST_F(GridTest, FitColumnsFillTheWidthKeepingProportions)
{
    layOut(1);
    spread.SetColHidden(col("price"), true);
    table.resize(1400, 300);
    table.show();
    spread.fitColumnsToWidth();
    int total = 0;
    for (int c = 0; c <= kColumnCount; ++c)
        total += table.isColumnHidden(c) ? 0 : table.columnWidth(c);
    EXPECT_EQ(total, table.viewport()->width());
    EXPECT_NEAR(double(table.columnWidth(col("who"))) / table.columnWidth(col("code")), 2.0, 0.02);
    EXPECT_EQ(table.columnWidth(0), gridmetrics::widthToPixels(5)) << "the row-header column keeps its width";
}

TEST(GridColours, BgrValuesBecomeQtColours)
{
    struct Case {
        quint32 bgr;
        QColor color;
    };
    const Case cases[] = {
        {gridcolor::kHeaderBack, QColor(217, 222, 253)}, {gridcolor::kEditable, QColor(255, 255, 192)},
        {gridcolor::kPicker, QColor(213, 254, 175)},     {0x8080FF, QColor(255, 128, 128)},
        {gridcolor::kLockedText, QColor(40, 40, 40)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gridcolor::toQColor(c.bgr), c.color) << c.bgr;
        if (c.bgr != gridcolor::kLockedText) {
            EXPECT_EQ(gridcolor::toBgr(c.color), c.bgr);
        }
    }
}

} // namespace
