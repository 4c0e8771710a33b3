#pragma once

#include "grid/GridColumn.h"
#include "grid/SheetExport.h"
#include "grid/SpreadModel.h"
#include "grid/SpreadView.h"
#include "terminal/DocumentDesk.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <span>

class Database;
class GridHeaderView;
class QTimer;
struct Rows;
struct Statement;

// The grid wrapper every screen lays out, fills, reads and colours its grid through.
//
// Coordinates: data rows and columns count from 1; column 0 is the row-header column (row numbers,
// or the row markers written into it); -1 stands for all rows or all columns; header rows are
// addressed as -1000 + n (n = 0 for the first column-header row) and the row-header column also as
// -1000. A setting made for all rows (row -1) is a column setting and also reaches rows added later
// (by a fill); values never do.
// Units: widths in character widths, heights in points (see GridMetrics.h). Colours: 0xBBGGRR.
// Cell types: 0 date, 1 text, 6 time, 7 button, 8 combo, 10 check box, 12 currency, 13 number.
// Programmatic changes repaint once and raise none of the table's change signals.
class clsSpread final : public QObject {
    Q_OBJECT
public:
    explicit clsSpread(Database& db, QObject* parent = nullptr);
    ~clsSpread() override;

    // Suspends the grid's drawing and change signals for its lifetime; pauses nest, and the outermost
    // one repaints once at its end.
    class DrawingPause {
    public:
        explicit DrawingPause(SpreadView& grid);
        ~DrawingPause();
        DrawingPause(const DrawingPause&) = delete;
        DrawingPause& operator=(const DrawingPause&) = delete;

    private:
        SpreadView& m_grid;
        bool m_outermost;
        bool m_modelBlocked = false;
        bool m_gridBlocked = false;
    };
    // For a screen's loop of cell changes (colouring every row, say).
    [[nodiscard]] DrawingPause pauseDrawing() const;

    // Spr: binds the wrapper to its grid; call once, before anything else.
    void setSpr(SpreadView* grid);
    SpreadView* Spr() const { return m_grid; }

    // Layout.
    // argOperationMode: 0 cells are selected and edited one by one, 2 a touch selects the whole row
    // (other modes behave as 0).
    void SetInit(int argMaxRow, int argMaxCol, int argRowHeight, int argOperationMode, int argFontSize,
                 bool argFontBold, bool argHeadInit, bool argUserColAction, const QString& argColHeaderRows,
                 bool argColUserResize);
    // Font and height of column-header row n (from 0).
    void SetHeadInit(int argHeadRow, int argFontSize, bool argFontBold, int argRowHeight);
    // Font and width of the row-header column (n = 0; there is one).
    void SetHeadInitRow(int argHeadCol, int argFontSize, bool argFontBold, int argColWidth);
    // argCellTag: "PK" key column (white when unlocked by SetLock), "NU" required, or empty.
    // argHalign 0 left, 1 right, 2 centre; argValign 0 top, 1 bottom, 2 centre.
    // argSpreadHeader: the header row that takes the text, "-1000" + n as text.
    void SetColType(int argCol, const QString& argHeadName, const QString& argColID, int argColWidth,
                    const QString& argCellTag, int argCellType, int argMaxLength, int argDecPlaces, bool argShowSep,
                    int argHalign, int argValign, bool argColHidden, bool argLock, bool argPopup, bool argMultiLine,
                    const QString& argSpreadHeader);
    // Lays out columns 1, 2, ... from the table, as SetColType with what every screen passes alike: no
    // key kind, centred vertically, up to 60 characters, numbers with separators; the headers in
    // column-header row `headerRow` (from 0).
    void setColumns(std::span<const GridColumn> columns, int headerRow = 0);
    void SetRowType(int argRow, const QString& argHeadText, int argRowHeight, int argCellType, int argMaxLength,
                    int argDecPlaces, bool argShowSep, int argHalign, int argValign, bool argHidden);
    // Scales the shown data columns, keeping their proportions, so that they fill the grid's width.
    void fitColumnsToWidth();
    // Fits the columns again whenever the grid's visible area changes size (wall boards).
    void keepColumnsFitted();

    // How result columns reach grid columns: the one whose name is the grid column's identifier
    // (ignoring case), or result column i into grid column i.
    enum class FillBy { Name, Position };
    // Replaces all rows by the query's. Returns the row count, -99 when the connection is not open
    // (grid untouched), 0 when the query failed (logged, shown; grid untouched).
    long SetbindRS(const Statement& argSql, const QString& argCaption, FillBy by = FillBy::Name);
    // Replaces all rows by `rows`. By name, a grid column with an identifier that no result column
    // bears stays empty, with a warning on the console (a query and its grid out of step).
    void fill(const Rows& rows, FillBy by = FillBy::Name);
    // Whether the last SetbindRS left the grid as it was (no connection, or the query failed).
    bool lastFillFailed() const { return m_lastFillFailed; }

    int MaxRows() const;
    int MaxCols() const;

    // Cells by number.
    QString GetText(int col, int row) const;
    void SetText(int col, int row, const QString& text);
    // Numbers as double, check marks as 0/1, anything else as text; an empty cell gives empty text.
    QVariant GetValue(int col, int row) const;
    void SetValue(int col, int row, const QVariant& value);
    QString GetCellNote(int col, int row) const;
    void SetCellNote(int col, int row, const QString& note);
    void SetBolckText(int col, int col2, int row, int row2, const QString& text);
    int GetCellType(int col, int row) const;
    void SetCellType(int col, int row, int code);

    // Cells by column identifier. An identifier no column bears is the caller's error: reads give
    // empty results and writes do nothing (with a warning on the console).
    QString GetColID(int col) const;
    QString TextWithColID(const QString& ColID, int Row) const;
    void setTextWithColID(const QString& ColID, int Row, const QString& argValue);
    // As GetValue, but an empty number or currency cell gives 0.
    QVariant ValueWithColID(const QString& ColID, int Row) const;
    void setValueWithColID(const QString& ColID, int Row, const QVariant& argValue);
    QPixmap PicWithColID(const QString& ColID, int Row) const;
    // Stretches the picture over the cell on a white background.
    void setPicWithColID(const QString& ColID, int Row, const QPixmap& argPicture);
    // Date, text, combo: the text; check box, number: the value; other types: empty.
    QString GetCellText(const QString& argID, int argRow) const;
    // Text: the text; button: the caption; number: the number (empty text writes 0); other types:
    // nothing. Row -1 writes the whole column.
    void SetCellText(const QString& argID, int argRow, const QString& argValue);

    // Look.
    void SetHAlign(int col, int row, int align);
    void SetVAlign(int col, int row, int align);
    void SetAlign(int col, int col2, int row, int row2, int valign, int halign);
    void SetColHidden(int col, bool hidden);
    void SetRowHidden(int row, bool hidden);
    void SetRowHidden2(int row, int row2, bool hidden);
    // Merge mode not 0: adjacent cells of equal text are joined (a column again after every fill; a
    // row once, as it stands).
    void SetColMerge(int col, int mode);
    void SetRowMerge(int row, int mode);
    // Joins colCount x rowCount cells from (col, row), header cells included, and writes the text.
    void SPCellSpan(int col, int colCount, const QString& text, int row, int rowCount);
    // Combo cells: items separated by tabs (a blank list changes nothing), drop-down width in
    // character widths (0 changes nothing).
    void SetCboAddList(int col, int row, const QString& items, int width);
    void SetCboClsList(int col, int row);
    void SetColor(int Col, int Col2, int Row, int Row2, quint32 argColor);
    void SetForeColor(int col, int row, quint32 color);
    void SetForeColor2(int col, int row, int col2, int row2, quint32 color);
    // Colours as drawn, as decimal 0xBBGGRR text.
    QString GetColor(int col, int row) const;
    QString GetForeColor(int col, int row) const;

    // Locks. Locked: white and read-only. Unlocked: light yellow ("PK" columns white), black text.
    void SetLock(int col, int row, int col2, int row2, bool locked);
    void SetAllLock(bool locked);
    // One editable cell: light yellow, unlocked.
    void SetInsertRow(int row, int col);
    // One locked chooser cell: light green when picker, white otherwise.
    void gsSprPopup(const QString& colID, int row, bool picker);
    // Makes (col, row) the active cell and scrolls it into view.
    void SetFocus(int col, int row);
    // Makes (col, row) the active cell and leaves the grid where it is scrolled to.
    void setActiveCell(int col, int row);

    // Spreadsheet export: the shown columns and rows, the header rows on top (joined as in the
    // header), numbers of number and currency columns as numbers, everything else as the text shown.
    // Buttons are no data: a column of buttons stays out, a button cell elsewhere goes out empty.
    // The grid itself is not touched. The workbook goes under the desk's excel/ folder.
    void setDocumentDesk(DocumentDesk desk) { m_desk = std::move(desk); }
    SheetContent sheetContent() const;
    // Writes the workbook and opens it with the desktop's spreadsheet program. Returns the file
    // written; empty when the grid has no rows or the writing failed (both told in a message box).
    QString Excel_Convert(QWidget* argForm, const QString& argCenterHeader, const QString& argLeftHeader,
                          const QString& argRightHeader);
    // Writes the workbook and prints the sheet with the same page set-up: through the print dialog,
    // or to a PDF beside the workbook when the desk prints to PDF. argOrientation 1 portrait, 2
    // landscape. Returns the PDF or the workbook written; empty as Excel_Convert.
    QString Excel_Print(QWidget* argForm, const QString& argCenterHeader, const QString& argLeftHeader,
                        const QString& argRightHeader, int argOrientation);

    // Row editing, row-state markers and input checks.
    // Markers in the row-header column: "☞" new row, "▶" new row holding data, "√" changed row,
    // "X" row to delete, empty an unchanged row (every row after a fill).
    static inline const QString kMarkNew = QStringLiteral("☞");
    static inline const QString kMarkNewWithData = QStringLiteral("▶");
    static inline const QString kMarkChanged = QStringLiteral("√");
    static inline const QString kMarkDeleted = QStringLiteral("X");
    // argRow above 0: a blank row inserted there, marked new; else a blank last row, unmarked. The
    // added row's "PK" cells turn white and its "NU" cells light yellow, both unlocked. Returns the
    // row count.
    long OneAddRow(int argRow);
    // A blank row, marked new, below the active row; it becomes the active row, in edit mode.
    void InsertRow();
    // A copy of row argRow's texts below it, marked "▶", with column argBlankCol (0: none) left
    // empty; its first cell becomes the active cell, in edit mode. Row 0 or less: nothing.
    void CopyRow(int argRow, int argBlankCol);
    // Over the selected rows: new rows go, the others lose their marker.
    void CancelRow();
    void DeleteRow(int argRow);
    // Removes every row whose value in column argColNo equals argValue as text.
    void UnchkDelRow(const QVariant& argValue, int argColNo);
    // Marks row argRow changed ("☞" becomes "▶", "▶" stays, any other "√"). A key code other than
    // 0 marks nothing for Enter (13) or an empty grid.
    void KeyUpdateChk(int argKeyAscii, int argRow);
    // Marks the selected existing rows "X"; selected new rows keep their marks, and a message says
    // to cancel them instead.
    void DeleteChk();
    // Whether any row is marked "▶", "X" or "√".
    bool EditChk() const;
    // Whether any row is marked "☞" or "▶".
    bool InsertChk() const;
    // The first "PK" column whose text in row argRow is empty; 0 when there is none.
    long CheckPKField(int argRow) const;
    // Whether another row holds the same text in the column (looking upwards first); the first
    // such row is named in an error message.
    bool DuplicateChk(const QString& argColID, int argRow);
    // As DuplicateChk, for the pair of texts in two columns.
    bool DuplicateChk2(const QString& argColID, const QString& argColID2, int argRow);
    // The first row marked argStr; 0 when none.
    long FindRow(const QString& argStr) const;
    long FindRcount(const QString& argStr) const;
    // The first row marked "☞", else the first marked "▶", else -1.
    long FindInsertRow() const;
    // The blinking highlight: every tick, the cells of column argCol holding argGB turn red with
    // white text, then white with black text, and so on.
    void SetTwinkle(int argCol, const QString& argGB);
    void SetColPos(int argCol);
    // The timer that drives the blink (the screen's); EnableTimer starts it at one tick a second or
    // stops it.
    void setUseTimer(QTimer* argTimer);
    void EnableTimer(bool argEnable);
    // One blink step; the timer's tick.
    void blinkTick();
    // Every argRowCount-th row light grey (0 or less: no row).
    void ShadedRow(int argRowCount);

protected:
    // Delete clears the active cell unless it is locked or being edited; Enter moves down.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Block {
        int col1, col2, row1, row2;
        bool allRows;
    };
    // Whether a change made for all rows also reaches rows added later (settings do, values not).
    enum class Scope { Cells, CellsAndNewRows };
    using Cell = SpreadModel::Cell;
    // A change is a setting: made twice, it leaves the cell as made once. (A change for all rows is
    // made to the column's settings first, and the cells that read through them see it before their
    // own turn.)
    using CellChange = std::function<void(Cell&)>;

    // A block with -1 spread to all data rows or columns and clipped to the grid; header rows give
    // no cells.
    Block block(int col, int col2, int row, int row2) const;
    void changeCells(const Block& cells, Scope scope, const CellChange& change);
    void changeCell(int col, int row, Scope scope, const CellChange& change)
    {
        changeCells(block(col, col, row, row), scope, change);
    }
    // The data cell (col, row); none outside the grid.
    std::optional<Cell> cell(int col, int row) const;
    // The cell a read addresses: a data cell, or for row -1 the column's settings.
    std::optional<Cell> readCell(int col, int row) const;
    QModelIndex indexOf(int col, int row) const;
    int columnOf(const QString& id) const;
    // The row-header column is also addressed as -1000.
    static int gridColumn(int col);
    // n of header row -1000 + n; -1 when it is no header row.
    int headerRow(int row) const;
    void appendRows(int count);
    // The result column each grid column takes its fields from.
    QList<int> fieldSources(const Rows& rows, FillBy by) const;
    void applyColumnMerges();
    // Joins runs of adjacent cells of equal, non-empty text along one column or one row.
    void mergeRuns(int index, Qt::Orientation along);
    void moveToCellBelow();
    bool editorOpen() const;

    Database& m_db;
    QPointer<SpreadView> m_grid;
    SpreadModel* m_cells = nullptr;
    GridHeaderView* m_header = nullptr;
    // Per grid column (0 = row header): the identifier, the width in character widths and the merge
    // mode.
    QStringList m_columnIds;
    QList<int> m_columnWidths;
    QList<int> m_columnMerge;
    bool m_lastFillFailed = false;

    // Row editing and the blink.
    struct RowBlock {
        int first, last;
    };
    QString marker(int row) const;
    void setMarker(int row, const QString& text);
    // A blank row at `row` (from 1; the rows from there move down), its cells reading their columns'
    // settings.
    void insertBlankRow(int row);
    // The first row after `after`, up to `last`, whose text in column `col` equals `text`; -1 when
    // none.
    int findInColumn(int col, const QString& text, int after, int last) const;
    // The rows of the selection, else the active cell's row; nothing when there is neither.
    std::optional<RowBlock> selectedRows() const;
    void startEditing(int col, int row);
    void reportDuplicate(int row);

    // The workbook of an export, written; empty when there was nothing to write or it failed.
    QString writeWorkbook(const SheetExport& sheet);

    DocumentDesk m_desk;
    QPointer<QTimer> m_blinkTimer;
    int m_blinkCol = 0;
    QString m_blinkText;
    bool m_blinkOn = false;
};
