#pragma once

#include "grid/GridColors.h"

#include <QBrush>
#include <QColor>
#include <QMetaType>
#include <QString>
#include <QVariant>

// What the grid stores on its cells, as data roles of its model. A cell reads a role it holds no
// value for from its column's defaults (SpreadModel), so column settings reach every row without
// copies. The helpers below take anything that reads and writes roles as a cell does: a model index,
// or a cell of the grid's model.
namespace gridcell {

// Cell type codes as the screens pass them.
enum Type : int {
    Date = 0,
    Text = 1,
    Time = 6,
    Button = 7,
    Combo = 8,
    CheckBox = 10,
    Currency = 12,
    Number = 13,
};

// Item data roles beyond Qt's own. The value sits in Qt::EditRole, the note in Qt::ToolTipRole,
// colours in Qt::BackgroundRole / Qt::ForegroundRole.
enum Role : int {
    FormatRole = Qt::UserRole + 1, // CellFormat
    TagRole,                       // key kind of the column: "PK", "NU" or empty
    ComboItemsRole,                // QStringList
    ComboWidthRole,                // drop-down width in grid width units
    PictureRole,                   // QPixmap, drawn stretched over the cell
    LockRole,                      // bool: read-only (no value: editable)
};

struct CellFormat {
    int type = Text;
    int maxLength = 0; // Text: characters; Number: integer digits (maximum = that many nines)
    int decimals = 0;
    bool separator = false;
    bool multiLine = false;
    QString buttonCaption;

    bool isNumeric() const { return type == Number || type == Currency; }
    bool operator==(const CellFormat&) const = default;
};

template <class Cell> CellFormat format(const Cell& cell)
{
    return cell.data(FormatRole).template value<CellFormat>();
}

// The value a cell stores for a text typed or written into it: numbers and check marks parsed,
// anything else as it stands. Empty text (and text that is no number, in a number cell) stores empty.
QVariant valueFromText(const QString& text, const CellFormat& format);
// The value a cell stores for a field of a query result (taken over, not copied, where it can be).
QVariant valueFromField(QVariant field, const CellFormat& format);
// The text a cell shows for its value: numbers with their decimals and thousands separator.
QString displayText(const QVariant& value, const CellFormat& format);

template <class Cell> void setFormat(Cell& cell, const CellFormat& format)
{
    cell.setData(FormatRole, QVariant::fromValue(format));
}

template <class Cell> bool isLocked(const Cell& cell)
{
    return cell.data(LockRole).toBool();
}

template <class Cell> void setLocked(Cell& cell, bool locked)
{
    cell.setData(LockRole, locked);
}

// Text colour as drawn: the cell's own, else the locked-text colour for locked cells, else black.
template <class Cell> quint32 foreground(const Cell& cell)
{
    const QVariant own = cell.data(Qt::ForegroundRole);
    if (own.isValid())
        return gridcolor::toBgr(own.template value<QBrush>().color());
    return isLocked(cell) ? gridcolor::kLockedText : gridcolor::kBlack;
}

// Background as drawn: the cell's own, else white.
template <class Cell> quint32 background(const Cell& cell)
{
    const QVariant own = cell.data(Qt::BackgroundRole);
    return own.isValid() ? gridcolor::toBgr(own.template value<QBrush>().color()) : gridcolor::kWhite;
}

// Alignment codes as the screens pass them: horizontal 0 left, 1 right, 2 centre; vertical 0 top,
// 1 bottom, 2 centre. Each keeps the other direction's alignment.
int withHAlign(int alignment, int code);
int withVAlign(int alignment, int code);

template <class Cell> void setHAlign(Cell& cell, int code)
{
    cell.setData(Qt::TextAlignmentRole, withHAlign(cell.data(Qt::TextAlignmentRole).toInt(), code));
}

template <class Cell> void setVAlign(Cell& cell, int code)
{
    cell.setData(Qt::TextAlignmentRole, withVAlign(cell.data(Qt::TextAlignmentRole).toInt(), code));
}

} // namespace gridcell

Q_DECLARE_METATYPE(gridcell::CellFormat)
