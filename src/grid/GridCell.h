#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QVariant>

class QTableWidgetItem;

// What the grid stores on its cells, as item data roles. A cell reads a role it holds no value for
// from its column's template cell (GridItem), so column settings reach every row without copies.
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

CellFormat format(const QTableWidgetItem& item);

// The value a cell stores for a text typed or written into it: numbers and check marks parsed,
// anything else as it stands. Empty text (and text that is no number, in a number cell) stores empty.
QVariant valueFromText(const QString& text, const CellFormat& format);
// The value a cell stores for a field of a query result (taken over, not copied, where it can be).
QVariant valueFromField(QVariant field, const CellFormat& format);
// The text a cell shows for its value: numbers with their decimals and thousands separator.
QString displayText(const QVariant& value, const CellFormat& format);

void setFormat(QTableWidgetItem& item, const CellFormat& format);

bool isLocked(const QTableWidgetItem& item);
void setLocked(QTableWidgetItem& item, bool locked);

// Text colour as drawn: the cell's own, else the locked-text colour for locked cells, else black.
quint32 foreground(const QTableWidgetItem& item);
// Background as drawn: the cell's own, else white.
quint32 background(const QTableWidgetItem& item);

// Alignment codes as the screens pass them: horizontal 0 left, 1 right, 2 centre; vertical 0 top,
// 1 bottom, 2 centre.
void setHAlign(QTableWidgetItem& item, int code);
void setVAlign(QTableWidgetItem& item, int code);

} // namespace gridcell

Q_DECLARE_METATYPE(gridcell::CellFormat)
