// Reading and writing cell contents.
#include "grid/GridCell.h"
#include "grid/GridColors.h"
#include "grid/GridHeaderView.h"
#include "grid/clsSpread.h"

using gridcell::CellFormat;

QString clsSpread::GetText(int col, int row) const
{
    if (const int n = headerRow(row); n >= 0)
        return m_header->text(n, gridColumn(col));
    const std::optional<Cell> c = readCell(col, row);
    return c ? gridcell::displayText(c->data(Qt::EditRole), gridcell::format(*c)) : QString();
}

void clsSpread::SetText(int col, int row, const QString& text)
{
    if (const int n = headerRow(row); n >= 0) {
        m_header->setText(n, gridColumn(col), text);
        return;
    }
    changeCell(col, row, Scope::Cells,
               [&](Cell& c) { c.setData(Qt::EditRole, gridcell::valueFromText(text, gridcell::format(c))); });
}

QVariant clsSpread::GetValue(int col, int row) const
{
    if (headerRow(row) >= 0)
        return GetText(col, row);
    const std::optional<Cell> c = readCell(col, row);
    return c ? c->data(Qt::EditRole) : QVariant(QString());
}

void clsSpread::SetValue(int col, int row, const QVariant& value)
{
    SetText(col, row, value.toString());
}

QString clsSpread::GetCellNote(int col, int row) const
{
    const std::optional<Cell> c = readCell(col, row);
    return c ? c->data(Qt::ToolTipRole).toString() : QString();
}

void clsSpread::SetCellNote(int col, int row, const QString& note)
{
    changeCell(col, row, Scope::CellsAndNewRows, [&](Cell& c) { c.setData(Qt::ToolTipRole, note); });
}

void clsSpread::SetBolckText(int col, int col2, int row, int row2, const QString& text)
{
    changeCells(block(col, col2, row, row2), Scope::Cells,
                [&](Cell& c) { c.setData(Qt::EditRole, gridcell::valueFromText(text, gridcell::format(c))); });
}

int clsSpread::GetCellType(int col, int row) const
{
    const std::optional<Cell> c = readCell(col, row);
    return c ? gridcell::format(*c).type : gridcell::Text;
}

void clsSpread::SetCellType(int col, int row, int code)
{
    changeCell(col, row, Scope::CellsAndNewRows, [&](Cell& c) {
        CellFormat format = gridcell::format(c);
        format.type = code;
        gridcell::setFormat(c, format);
    });
}

QString clsSpread::GetColID(int col) const
{
    return m_columnIds.value(col);
}

QString clsSpread::TextWithColID(const QString& ColID, int Row) const
{
    const int col = columnOf(ColID);
    return col > 0 ? GetText(col, Row) : QString();
}

void clsSpread::setTextWithColID(const QString& ColID, int Row, const QString& argValue)
{
    if (const int col = columnOf(ColID); col > 0)
        SetText(col, Row, argValue);
}

QVariant clsSpread::ValueWithColID(const QString& ColID, int Row) const
{
    const int col = columnOf(ColID);
    const std::optional<Cell> c = col > 0 ? readCell(col, Row) : std::nullopt;
    if (!c)
        return QString();
    const QVariant value = c->data(Qt::EditRole);
    if (gridcell::format(*c).isNumeric() && value.toString().isEmpty())
        return 0.0;
    return value;
}

void clsSpread::setValueWithColID(const QString& ColID, int Row, const QVariant& argValue)
{
    if (const int col = columnOf(ColID); col > 0)
        SetValue(col, Row, argValue);
}

QPixmap clsSpread::PicWithColID(const QString& ColID, int Row) const
{
    const int col = columnOf(ColID);
    const std::optional<Cell> c = col > 0 ? readCell(col, Row) : std::nullopt;
    return c ? c->data(gridcell::PictureRole).value<QPixmap>() : QPixmap();
}

void clsSpread::setPicWithColID(const QString& ColID, int Row, const QPixmap& argPicture)
{
    if (const int col = columnOf(ColID); col > 0) {
        const QBrush white = gridcolor::toQColor(gridcolor::kWhite);
        changeCell(col, Row, Scope::Cells, [&](Cell& c) {
            c.setData(gridcell::PictureRole, argPicture);
            c.setData(Qt::BackgroundRole, white);
        });
    }
}

QString clsSpread::GetCellText(const QString& argID, int argRow) const
{
    const int col = columnOf(argID);
    if (col < 1)
        return QString();
    switch (GetCellType(col, argRow)) {
    case gridcell::Date:
    case gridcell::Text:
    case gridcell::Combo:
        return GetText(col, argRow);
    case gridcell::CheckBox:
    case gridcell::Number:
        return GetValue(col, argRow).toString();
    default:
        return QString();
    }
}

void clsSpread::SetCellText(const QString& argID, int argRow, const QString& argValue)
{
    const int col = columnOf(argID);
    if (col < 1)
        return;
    const Block cells = block(col, col, argRow, argRow);
    // A button's caption belongs to its cell type, so a whole column's caption reaches later rows too.
    changeCells(cells, Scope::CellsAndNewRows, [&](Cell& c) {
        CellFormat format = gridcell::format(c);
        if (format.type != gridcell::Button)
            return;
        format.buttonCaption = argValue;
        gridcell::setFormat(c, format);
    });
    changeCells(cells, Scope::Cells, [&](Cell& c) {
        const CellFormat format = gridcell::format(c);
        if (format.type == gridcell::Text) {
            c.setData(Qt::EditRole, argValue);
        } else if (format.type == gridcell::Number) {
            const QVariant number = gridcell::valueFromText(argValue, format);
            c.setData(Qt::EditRole, number.toString().isEmpty() ? 0.0 : number.toDouble());
        }
    });
}
