#include "grid/GridHeaderView.h"

#include "grid/GridColors.h"

#include <QPaintEvent>
#include <QPainter>

GridHeaderView::GridHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setHighlightSections(false);
    setMinimumSectionSize(1);
}

void GridHeaderView::setRows(int rows, const QFont& font, int height)
{
    m_rows = QList<Style>(qMax(rows, 0), Style{font, height});
    layoutChanged();
}

void GridHeaderView::setRowStyle(int row, const QFont& font, int height)
{
    if (row < 0 || row >= rowCount())
        return;
    m_rows[row] = Style{font, height};
    layoutChanged();
}

int GridHeaderView::rowHeight(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[row].height : 0;
}

QFont GridHeaderView::rowFont(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[row].font : font();
}

QString GridHeaderView::text(int row, int column) const
{
    return m_texts.value({row, column});
}

void GridHeaderView::setText(int row, int column, const QString& text)
{
    m_texts.insert({row, column}, QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    viewport()->update();
}

void GridHeaderView::setSpan(int row, int column, int rows, int columns)
{
    const Span joined{row, column, qMax(rows, 1), qMax(columns, 1)};
    m_spans.removeIf([&](const Span& s) {
        return s.row < joined.row + joined.rows && joined.row < s.row + s.rows &&
               s.column < joined.column + joined.columns && joined.column < s.column + s.columns;
    });
    m_spans.append(joined);
    viewport()->update();
}

void GridHeaderView::clearCells()
{
    m_texts.clear();
    m_spans.clear();
    viewport()->update();
}

QSize GridHeaderView::sizeHint() const
{
    int height = 0;
    for (const Style& style : m_rows)
        height += style.height;
    return {QHeaderView::sizeHint().width(), height};
}

void GridHeaderView::layoutChanged()
{
    updateGeometry();
    // The table lays out its viewport below the header when the header reports a new geometry.
    Q_EMIT geometriesChanged();
    viewport()->update();
}

GridHeaderView::Span GridHeaderView::spanAt(int row, int column) const
{
    for (const Span& span : m_spans) {
        if (span.contains(row, column))
            return span;
    }
    return Span{row, column, 1, 1};
}

int GridHeaderView::rowTop(int row) const
{
    int top = 0;
    for (int r = 0; r < row && r < rowCount(); ++r)
        top += m_rows[r].height;
    return top;
}

int GridHeaderView::firstShownColumn(const Span& span) const
{
    for (int c = span.column; c < span.column + span.columns && c < count(); ++c) {
        if (!isSectionHidden(c))
            return c;
    }
    return -1;
}

QRect GridHeaderView::cellRect(const Span& span) const
{
    const int first = firstShownColumn(span);
    if (first < 0)
        return {};
    int right = 0;
    for (int c = first; c < span.column + span.columns && c < count(); ++c) {
        if (!isSectionHidden(c))
            right = sectionViewportPosition(c) + sectionSize(c);
    }
    const int top = rowTop(span.row);
    const int bottom = rowTop(qMin(span.row + span.rows, rowCount()));
    return QRect(QPoint(sectionViewportPosition(first), top), QPoint(right - 1, bottom - 1));
}

void GridHeaderView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), gridcolor::toQColor(gridcolor::kWhite));
    const QColor back = gridcolor::toQColor(gridcolor::kHeaderBack);
    const QColor outline = gridcolor::toQColor(gridcolor::kCellOutline);
    const QColor ink = gridcolor::toQColor(gridcolor::kHeaderText);

    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < count(); ++column) {
            const Span span = spanAt(row, column);
            // A join is painted once: from its top row and its first shown column.
            if (span.row != row || firstShownColumn(span) != column)
                continue;
            const QRect rect = cellRect(span);
            if (!rect.intersects(event->rect()))
                continue;
            painter.fillRect(rect, back);
            painter.setPen(outline);
            painter.drawLine(rect.topRight(), rect.bottomRight());
            painter.drawLine(rect.bottomLeft(), rect.bottomRight());
            painter.setPen(ink);
            painter.setFont(rowFont(span.row));
            painter.drawText(rect.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap,
                             text(span.row, span.column));
        }
    }
    // The header's dark lower edge.
    const int bottom = rowTop(rowCount()) - 1;
    painter.setPen(gridcolor::toQColor(gridcolor::kHeaderShadow));
    painter.drawLine(0, bottom, viewport()->width(), bottom);
}
