#include "grid/clsSpread.h"

#include "data/Database.h"
#include "grid/GridCell.h"
#include "grid/GridColors.h"
#include "grid/GridDelegate.h"
#include "grid/GridHeaderView.h"
#include "grid/GridMetrics.h"

#include <QApplication>
#include <QKeyEvent>

using gridcell::CellFormat;

namespace {

constexpr int kHeaderBase = -1000;
constexpr int kRowHeaderWidth = 5;
// Selection background of every grid (0xF7DCAA, light blue): cell colours stay readable under it.
constexpr quint32 kSelectionBack = 16243882;

// The row-header column looks like the column header and is never edited; data columns start out
// as text cells, left and centred vertically.
void setColumnDefaults(SpreadModel::Cell column)
{
    gridcell::setFormat(column, CellFormat{});
    const bool rowHeader = column.column() == 0;
    gridcell::setHAlign(column, rowHeader ? 2 : 0);
    gridcell::setVAlign(column, 2);
    if (!rowHeader)
        return;
    column.setData(Qt::BackgroundRole, QBrush(gridcolor::toQColor(gridcolor::kHeaderBack)));
    column.setData(Qt::ForegroundRole, QBrush(gridcolor::toQColor(gridcolor::kHeaderText)));
    gridcell::setLocked(column, true);
}

} // namespace

clsSpread::clsSpread(Database& db, QObject* parent) : QObject(parent), m_db(db) {}

clsSpread::~clsSpread()
{
    if (m_grid)
        m_grid->removeEventFilter(this);
}

void clsSpread::setSpr(SpreadView* grid)
{
    m_grid = grid;
    m_cells = &grid->cells();
    m_header = new GridHeaderView(grid);
    grid->setHorizontalHeader(m_header);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setSortingEnabled(false);
    grid->setShowGrid(false); // the delegate draws every cell's outline
    grid->setWordWrap(false);
    auto* delegate = new GridDelegate(grid);
    grid->setItemDelegate(delegate);
    connect(delegate, &GridDelegate::enterPressed, this, &clsSpread::moveToCellBelow);
    grid->installEventFilter(this);

    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, gridcolor::toQColor(gridcolor::kWhite));
    palette.setColor(QPalette::Highlight, gridcolor::toQColor(kSelectionBack));
    palette.setColor(QPalette::HighlightedText, gridcolor::toQColor(gridcolor::kBlack));
    grid->setPalette(palette);
}

void clsSpread::SetInit(int argMaxRow, int argMaxCol, int argRowHeight, int argOperationMode, int argFontSize,
                        bool argFontBold, bool argHeadInit, bool argUserColAction, const QString& argColHeaderRows,
                        bool argColUserResize)
{
    m_grid->clearSpans();
    m_cells->reset(0);
    m_header->clearCells();

    const bool rowMode = argOperationMode == 2;
    m_grid->setSelectionBehavior(rowMode ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(rowMode ? QAbstractItemView::SingleSelection : QAbstractItemView::ContiguousSelection);

    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Typing into a cell starts editing and replaces its content.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_grid->setTabKeyNavigation(true);
    m_header->setSectionResizeMode(argColUserResize ? QHeaderView::Interactive : QHeaderView::Fixed);
    m_header->setSectionsClickable(argUserColAction);

    const QFont font = gridmetrics::font(argFontSize, argFontBold);
    const int rowHeight = gridmetrics::heightToPixels(argRowHeight);
    m_grid->setFont(font);
    m_grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Header rows that SetHeadInit does not style: the grid font in bold, the data rows' height.
    m_header->setRows(argColHeaderRows.toInt(), gridmetrics::font(argFontSize, true), rowHeight);
    m_header->setVisible(m_header->rowCount() > 0);

    const int columns = qMax(argMaxCol, 0) + 1;
    m_cells->reset(columns);
    for (int c = 0; c < columns; ++c)
        setColumnDefaults(m_cells->cell(-1, c));
    m_columnIds = QStringList(columns, QString());
    m_columnWidths = QList<int>(columns, 0);
    m_columnMerge = QList<int>(columns, 0);
    SetHeadInitRow(0, argFontSize, argFontBold, kRowHeaderWidth);
    appendRows(qMax(argMaxRow, 0));

    if (argHeadInit)
        SetHeadInit(0, 20, true, 60);
}

void clsSpread::SetHeadInit(int argHeadRow, int argFontSize, bool argFontBold, int argRowHeight)
{
    m_header->setRowStyle(argHeadRow, gridmetrics::font(argFontSize, argFontBold),
                          gridmetrics::heightToPixels(argRowHeight));
}

void clsSpread::SetHeadInitRow(int argHeadCol, int argFontSize, bool argFontBold, int argColWidth)
{
    if (argHeadCol != 0 || m_columnIds.isEmpty())
        return;
    m_columnWidths[0] = argColWidth;
    m_grid->setColumnWidth(0, gridmetrics::widthToPixels(argColWidth));
    const QFont font = gridmetrics::font(argFontSize, argFontBold);
    changeCells(block(0, 0, -1, -1), Scope::CellsAndNewRows, [&](Cell& c) { c.setData(Qt::FontRole, font); });
}

void clsSpread::SetColType(int argCol, const QString& argHeadName, const QString& argColID, int argColWidth,
                           const QString& argCellTag, int argCellType, int argMaxLength, int argDecPlaces,
                           bool argShowSep, int argHalign, int argValign, bool argColHidden, bool argLock,
                           bool argPopup, bool argMultiLine, const QString& argSpreadHeader)
{
    if (argCol < 1 || argCol > MaxCols())
        return;
    m_header->setText(headerRow(argSpreadHeader.toInt()), argCol, argHeadName);
    m_columnIds[argCol] = argColID;
    m_columnWidths[argCol] = argColWidth;
    m_grid->setColumnHidden(argCol, argColHidden);
    m_grid->setColumnWidth(argCol, gridmetrics::widthToPixels(argColWidth));

    CellFormat format;
    format.type = argCellType;
    if (argCellType == gridcell::Number) {
        format.maxLength = argMaxLength;
        format.decimals = argDecPlaces;
        format.separator = argShowSep;
    } else if (argCellType == gridcell::Text) {
        format.maxLength = argMaxLength;
        format.multiLine = argMultiLine;
    }
    const QVariant tag = argCellTag;
    const QVariant formatValue = QVariant::fromValue(format);
    const bool coloured = argPopup || !argLock;
    const QBrush background = gridcolor::toQColor(argPopup ? gridcolor::kPicker : gridcolor::kEditable);
    changeCells(block(argCol, argCol, -1, -1), Scope::CellsAndNewRows, [&](Cell& c) {
        c.setData(gridcell::TagRole, tag);
        c.setData(gridcell::FormatRole, formatValue);
        gridcell::setHAlign(c, argHalign);
        gridcell::setVAlign(c, argValign);
        if (coloured)
            c.setData(Qt::BackgroundRole, background);
        gridcell::setLocked(c, argLock);
    });
}

void clsSpread::setColumns(std::span<const GridColumn> columns, int headerRow)
{
    const QString header = QString::number(kHeaderBase + headerRow);
    int col = 1;
    for (const GridColumn& c : columns) {
        SetColType(col++, c.header.isEmpty() ? c.id : c.header, c.id, c.width, QString(), c.type, 60, c.decimals, true,
                   c.halign, 2, c.hidden, c.locked, false, c.multiLine, header);
    }
}

void clsSpread::SetRowType(int argRow, const QString& argHeadText, int argRowHeight, int argCellType, int argMaxLength,
                           int argDecPlaces, bool argShowSep, int argHalign, int argValign, bool argHidden)
{
    SetText(0, argRow, argHeadText);
    const Block cells = block(-1, -1, argRow, argRow);
    for (int r = cells.row1; r <= cells.row2; ++r) {
        m_grid->setRowHidden(r - 1, argHidden);
        m_grid->setRowHeight(r - 1, gridmetrics::heightToPixels(argRowHeight));
    }
    changeCells(cells, Scope::CellsAndNewRows, [&](Cell& c) {
        CellFormat format = gridcell::format(c);
        format.type = argCellType;
        if (argCellType == gridcell::Number) {
            format.decimals = argDecPlaces;
            format.separator = argShowSep;
        } else if (argCellType == gridcell::Text) {
            format.maxLength = argMaxLength;
        }
        gridcell::setFormat(c, format);
        gridcell::setHAlign(c, argHalign);
        gridcell::setVAlign(c, argValign);
    });
}

void clsSpread::fitColumnsToWidth()
{
    if (!m_grid || m_columnIds.isEmpty())
        return;
    QList<int> shown;
    int units = 0;
    for (int c = 1; c <= MaxCols(); ++c) {
        if (!m_grid->isColumnHidden(c) && m_columnWidths[c] > 0) {
            shown << c;
            units += m_columnWidths[c];
        }
    }
    const int available = m_grid->viewport()->width() - (m_grid->isColumnHidden(0) ? 0 : m_grid->columnWidth(0));
    if (units == 0 || available <= 0)
        return;
    int used = 0;
    int unitsSoFar = 0;
    for (int c : shown) {
        // Rounded on the running total, so that the columns end exactly at the right edge.
        unitsSoFar += m_columnWidths[c];
        const int right = int(qint64(available) * unitsSoFar / units);
        m_grid->setColumnWidth(c, right - used);
        used = right;
    }
}

long clsSpread::SetbindRS(const Statement& argSql, const QString& argCaption, FillBy by)
{
    BusyPointer busy(m_db.notifier());
    m_lastFillFailed = true;
    if (!m_db.isOpen())
        return -99;
    Rows rows;
    if (!m_db.queryAt(argSql, argCaption, rows))
        return 0;
    fill(rows, by);
    m_lastFillFailed = false;
    return MaxRows();
}

QList<int> clsSpread::fieldSources(const Rows& rows, FillBy by) const
{
    QList<int> sources(m_columnIds.size(), -1);
    for (int c = 1; c < sources.size(); ++c) {
        if (by == FillBy::Position) {
            sources[c] = c - 1;
            continue;
        }
        sources[c] = rows.column(m_columnIds[c]);
        if (sources[c] < 0 && !m_columnIds[c].isEmpty())
            qWarning("grid %s: no result column %s", qPrintable(m_grid->objectName()), qPrintable(m_columnIds[c]));
    }
    return sources;
}

void clsSpread::fill(const Rows& rows, FillBy by)
{
    m_grid->clearSpans();
    // The rows that a fill keeps keep their place in the view: a large grid refreshed every few
    // seconds (a wall board) would otherwise have the view forget and learn every row each time. A
    // cell being edited is the exception: dropping its row closes the editor.
    const int count = int(rows.size());
    const int kept = editorOpen() ? 0 : qMin(count, m_grid->rowCount());
    m_cells->setRowCount(kept);
    m_grid->selectionModel()->clear();
    const int defaultHeight = m_grid->verticalHeader()->defaultSectionSize();
    {
        DrawingPause batch(*m_grid);
        for (int row = 0; row < kept; ++row) {
            if (m_grid->isRowHidden(row))
                m_grid->setRowHidden(row, false);
            if (m_grid->rowHeight(row) != defaultHeight)
                m_grid->setRowHeight(row, defaultHeight);
        }
    }
    m_cells->setRowCount(count);
    {
        DrawingPause batch(*m_grid);
        m_cells->replaceValues(rows.rows, fieldSources(rows, by));
    }
    applyColumnMerges();
}

void clsSpread::appendRows(int count)
{
    if (count > 0)
        m_cells->setRowCount(m_cells->rowCount() + count);
}

int clsSpread::MaxRows() const
{
    return m_grid ? m_grid->rowCount() : 0;
}

int clsSpread::MaxCols() const
{
    return m_grid ? qMax(m_grid->columnCount() - 1, 0) : 0;
}

int clsSpread::gridColumn(int col)
{
    return col == kHeaderBase ? 0 : col;
}

int clsSpread::headerRow(int row) const
{
    const int n = row - kHeaderBase;
    return n >= 0 && n < m_header->rowCount() ? n : -1;
}

clsSpread::Block clsSpread::block(int col, int col2, int row, int row2) const
{
    Block cells{qMin(gridColumn(col), gridColumn(col2)), qMax(gridColumn(col), gridColumn(col2)), qMin(row, row2),
                qMax(row, row2), false};
    if (col == -1 || col2 == -1) {
        cells.col1 = 1;
        cells.col2 = MaxCols();
    }
    if (row == -1 || row2 == -1) {
        cells.row1 = 1;
        cells.row2 = MaxRows();
        cells.allRows = true;
    }
    cells.col1 = qMax(cells.col1, 0);
    cells.col2 = qMin(cells.col2, MaxCols());
    cells.row1 = qMax(cells.row1, 1);
    cells.row2 = qMin(cells.row2, MaxRows());
    return cells;
}

std::optional<clsSpread::Cell> clsSpread::cell(int col, int row) const
{
    const int column = gridColumn(col);
    if (!m_grid || row < 1 || row > MaxRows() || column < 0 || column > MaxCols())
        return std::nullopt;
    return m_cells->cell(row - 1, column);
}

std::optional<clsSpread::Cell> clsSpread::readCell(int col, int row) const
{
    if (row != -1)
        return cell(col, row);
    if (!m_grid || col < 0 || col > MaxCols())
        return std::nullopt;
    return m_cells->cell(-1, col);
}

QModelIndex clsSpread::indexOf(int col, int row) const
{
    return m_grid && row >= 1 ? m_cells->index(row - 1, gridColumn(col)) : QModelIndex();
}

void clsSpread::changeCells(const Block& cells, Scope scope, const CellChange& change)
{
    if (!m_grid)
        return;
    DrawingPause batch(*m_grid);
    for (int c = cells.col1; c <= cells.col2; ++c) {
        if (scope == Scope::CellsAndNewRows && cells.allRows) {
            Cell column = m_cells->cell(-1, c);
            change(column);
        }
        for (int r = cells.row1; r <= cells.row2; ++r) {
            Cell each = m_cells->cell(r - 1, c);
            change(each);
        }
    }
}

int clsSpread::columnOf(const QString& id) const
{
    const int col = int(m_columnIds.indexOf(id, 1));
    if (col < 1)
        qWarning("clsSpread: no column has the identifier \"%s\"", qUtf8Printable(id));
    return col;
}

void clsSpread::SetFocus(int col, int row)
{
    setActiveCell(col, row);
    if (const QModelIndex index = indexOf(col, row); index.isValid())
        m_grid->scrollTo(index);
}

void clsSpread::setActiveCell(int col, int row)
{
    const QModelIndex index = indexOf(col, row);
    if (!index.isValid())
        return;
    // The view scrolls to a new current cell by itself; only SetFocus asks for that.
    const bool autoScroll = m_grid->hasAutoScroll();
    m_grid->setAutoScroll(false);
    m_grid->setCurrentIndex(index);
    m_grid->setAutoScroll(autoScroll);
}

void clsSpread::moveToCellBelow()
{
    const QModelIndex current = m_grid->currentIndex();
    if (current.isValid() && current.row() + 1 < m_grid->rowCount())
        m_grid->setCurrentCell(current.row() + 1, current.column());
}

clsSpread::DrawingPause::DrawingPause(SpreadView& grid) : m_grid(grid), m_outermost(grid.updatesEnabled())
{
    // Only the outermost pause does the work: a screen's loop of single-cell changes, each
    // pausing on its own, then repaints once.
    if (!m_outermost)
        return;
    m_modelBlocked = grid.model()->blockSignals(true);
    m_gridBlocked = grid.blockSignals(true);
    m_grid.setUpdatesEnabled(false);
}

clsSpread::DrawingPause::~DrawingPause()
{
    if (!m_outermost)
        return;
    m_grid.model()->blockSignals(m_modelBlocked);
    m_grid.blockSignals(m_gridBlocked);
    m_grid.setUpdatesEnabled(true);
    m_grid.viewport()->update();
}

bool clsSpread::editorOpen() const
{
    // While a cell is being edited its editor has the focus.
    QWidget* focus = QApplication::focusWidget();
    return focus && focus != m_grid && m_grid->isAncestorOf(focus);
}

clsSpread::DrawingPause clsSpread::pauseDrawing() const
{
    return DrawingPause(*m_grid);
}

void clsSpread::keepColumnsFitted()
{
    if (m_grid)
        m_grid->viewport()->installEventFilter(this);
    fitColumnsToWidth();
}

bool clsSpread::eventFilter(QObject* watched, QEvent* event)
{
    if (m_grid && watched == m_grid->viewport() && event->type() == QEvent::Resize) {
        fitColumnsToWidth();
        return false;
    }
    if (watched != m_grid || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // Keys an open editor passes on are not the grid's.
    if (editorOpen())
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        moveToCellBelow();
        return true;
    }
    if (key == Qt::Key_Delete) {
        const QModelIndex current = m_grid->currentIndex();
        if (current.isValid() && current.flags().testFlag(Qt::ItemIsEditable))
            m_grid->model()->setData(current, QString(), Qt::EditRole); // a user's edit: signals go out
        return true;
    }
    return false;
}
