#pragma once

#include "grid/GridHeaderView.h"
#include "grid/SpreadView.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QStringList>
#include <QStyleOptionViewItem>

// The texts of a grid's shown columns that its columns cut off: each header line against its
// column (less the header's 2-pixel inset on either side) and its header row's height, and each
// cell's text as its delegate lays it out. Empty when everything shows whole.
inline QStringList clippedGridTexts(const SpreadView& grid)
{
    QStringList clipped;
    const auto* header = qobject_cast<const GridHeaderView*>(grid.horizontalHeader());
    for (int column = 1; column < grid.columnCount(); ++column) {
        if (grid.isColumnHidden(column))
            continue;
        const int width = grid.columnWidth(column);
        for (int row = 0; header && row < header->rowCount(); ++row) {
            const QFontMetrics metrics(header->rowFont(row));
            const QStringList lines = header->text(row, column).split(u'\n');
            bool fits = lines.size() * metrics.height() <= header->rowHeight(row) - 2;
            for (const QString& line : lines)
                fits = fits && metrics.horizontalAdvance(line) <= width - 4;
            if (!fits)
                clipped << QStringLiteral("header \"%1\" in %2 px").arg(header->text(row, column)).arg(width);
        }
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QModelIndex index = grid.model()->index(row, column);
            QStyleOptionViewItem option;
            option.font = grid.font();
            option.widget = &grid;
            option.rect = grid.visualRect(index);
            const int needed = grid.itemDelegateForIndex(index)->sizeHint(option, index).width();
            if (needed > width)
                clipped << QStringLiteral("row %1 \"%2\" needs %3 px, has %4")
                               .arg(row + 1)
                               .arg(index.data().toString())
                               .arg(needed)
                               .arg(width);
        }
    }
    return clipped;
}
