// Alignment, visibility, joins, combo lists, colours and locks.
#include "grid/GridCell.h"
#include "grid/GridColors.h"
#include "grid/GridHeaderView.h"
#include "grid/clsSpread.h"

void clsSpread::SetHAlign(int col, int row, int align)
{
    changeCell(col, row, Scope::CellsAndNewRows, [&](Cell& c) { gridcell::setHAlign(c, align); });
}

void clsSpread::SetVAlign(int col, int row, int align)
{
    changeCell(col, row, Scope::CellsAndNewRows, [&](Cell& c) { gridcell::setVAlign(c, align); });
}

void clsSpread::SetAlign(int col, int col2, int row, int row2, int valign, int halign)
{
    changeCells(block(col, col2, row, row2), Scope::CellsAndNewRows, [&](Cell& c) {
        gridcell::setVAlign(c, valign);
        gridcell::setHAlign(c, halign);
    });
}

void clsSpread::SetColHidden(int col, bool hidden)
{
    const Block cells = block(col, col, 1, 1);
    for (int c = cells.col1; c <= cells.col2; ++c)
        m_grid->setColumnHidden(c, hidden);
}

void clsSpread::SetRowHidden(int row, bool hidden)
{
    SetRowHidden2(row, row, hidden);
}

void clsSpread::SetRowHidden2(int row, int row2, bool hidden)
{
    const Block cells = block(0, 0, row, row2);
    for (int r = cells.row1; r <= cells.row2; ++r)
        m_grid->setRowHidden(r - 1, hidden);
}

void clsSpread::SetColMerge(int col, int mode)
{
    if (col < 1 || col > MaxCols())
        return;
    m_columnMerge[col] = mode;
    if (mode != 0)
        mergeRuns(col, Qt::Vertical);
}

void clsSpread::SetRowMerge(int row, int mode)
{
    if (mode != 0 && row >= 1 && row <= MaxRows())
        mergeRuns(row, Qt::Horizontal);
}

void clsSpread::applyColumnMerges()
{
    for (int c = 1; c <= MaxCols(); ++c) {
        if (m_columnMerge[c] != 0)
            mergeRuns(c, Qt::Vertical);
    }
}

void clsSpread::mergeRuns(int index, Qt::Orientation along)
{
    const bool down = along == Qt::Vertical;
    const int last = down ? MaxRows() : MaxCols();
    const auto textAt = [&](int i) { return down ? GetText(index, i) : GetText(i, index); };
    int start = 1;
    QString runText = textAt(start);
    for (int i = 2; i <= last + 1; ++i) {
        const QString text = i <= last ? textAt(i) : QString();
        if (i <= last && !text.isEmpty() && text == runText)
            continue;
        if (i - start > 1) {
            if (down)
                m_grid->setSpan(start - 1, index, i - start, 1);
            else
                m_grid->setSpan(index - 1, start, 1, i - start);
        }
        start = i;
        runText = text;
    }
}

void clsSpread::SPCellSpan(int col, int colCount, const QString& text, int row, int rowCount)
{
    const int column = gridColumn(col);
    if (const int n = headerRow(row); n >= 0)
        m_header->setSpan(n, column, rowCount, colCount);
    else if (row >= 1 && (rowCount > 1 || colCount > 1))
        m_grid->setSpan(row - 1, column, qMax(rowCount, 1), qMax(colCount, 1));
    SetText(column, row, text);
}

void clsSpread::SetCboAddList(int col, int row, const QString& items, int width)
{
    const QStringList list = items.trimmed().isEmpty() ? QStringList() : items.split(u'\t');
    changeCell(col, row, Scope::CellsAndNewRows, [&](Cell& c) {
        if (!list.isEmpty())
            c.setData(gridcell::ComboItemsRole, list);
        if (width > 0)
            c.setData(gridcell::ComboWidthRole, width);
    });
}

void clsSpread::SetCboClsList(int col, int row)
{
    changeCell(col, row, Scope::CellsAndNewRows, [](Cell& c) { c.setData(gridcell::ComboItemsRole, QStringList()); });
}

void clsSpread::SetColor(int Col, int Col2, int Row, int Row2, quint32 argColor)
{
    const QVariant brush = QBrush(gridcolor::toQColor(argColor));
    changeCells(block(Col, Col2, Row, Row2), Scope::CellsAndNewRows,
                [&](Cell& c) { c.setData(Qt::BackgroundRole, brush); });
}

void clsSpread::SetForeColor(int col, int row, quint32 color)
{
    SetForeColor2(col, row, col, row, color);
}

void clsSpread::SetForeColor2(int col, int row, int col2, int row2, quint32 color)
{
    const QVariant brush = QBrush(gridcolor::toQColor(color));
    changeCells(block(col, col2, row, row2), Scope::CellsAndNewRows,
                [&](Cell& c) { c.setData(Qt::ForegroundRole, brush); });
}

QString clsSpread::GetColor(int col, int row) const
{
    const std::optional<Cell> c = readCell(col, row);
    return c ? QString::number(gridcell::background(*c)) : QString();
}

QString clsSpread::GetForeColor(int col, int row) const
{
    const std::optional<Cell> c = readCell(col, row);
    return c ? QString::number(gridcell::foreground(*c)) : QString();
}

void clsSpread::SetLock(int col, int row, int col2, int row2, bool locked)
{
    const QBrush white = gridcolor::toQColor(gridcolor::kWhite);
    const QBrush editable = gridcolor::toQColor(gridcolor::kEditable);
    const QBrush black = gridcolor::toQColor(gridcolor::kBlack);
    changeCells(block(col, col2, row, row2), Scope::CellsAndNewRows, [&](Cell& c) {
        if (locked) {
            c.setData(Qt::BackgroundRole, white);
        } else {
            const bool key = c.data(gridcell::TagRole).toString() == QStringLiteral("PK");
            c.setData(Qt::BackgroundRole, key ? white : editable);
            c.setData(Qt::ForegroundRole, black);
        }
        gridcell::setLocked(c, locked);
    });
}

void clsSpread::SetAllLock(bool locked)
{
    SetLock(-1, -1, -1, -1, locked);
}

void clsSpread::SetInsertRow(int row, int col)
{
    const QBrush editable = gridcolor::toQColor(gridcolor::kEditable);
    changeCell(col, row, Scope::CellsAndNewRows, [&](Cell& c) {
        c.setData(Qt::BackgroundRole, editable);
        gridcell::setLocked(c, false);
    });
}

void clsSpread::gsSprPopup(const QString& colID, int row, bool picker)
{
    const int col = columnOf(colID);
    if (col < 1)
        return;
    const QBrush background = gridcolor::toQColor(picker ? gridcolor::kPicker : gridcolor::kWhite);
    changeCell(col, row, Scope::CellsAndNewRows, [&](Cell& c) {
        c.setData(Qt::BackgroundRole, background);
        gridcell::setLocked(c, true);
    });
}
