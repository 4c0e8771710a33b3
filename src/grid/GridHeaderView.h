#pragma once

#include <QFont>
#include <QHeaderView>
#include <QList>
#include <QMap>

// The column header of a grid: one or more header rows, each with its own font and height, whose
// cells can be joined over several columns and rows. It paints the header itself; the sections of
// the underlying header view still give the column widths, hiding and user resizing.
class GridHeaderView final : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeaderView(QWidget* parent = nullptr);

    int rowCount() const { return int(m_rows.size()); }
    // Starts over with `rows` header rows, all in `font` and `height` pixels high.
    void setRows(int rows, const QFont& font, int height);
    void setRowStyle(int row, const QFont& font, int height);
    int rowHeight(int row) const;
    QFont rowFont(int row) const;

    QString text(int row, int column) const;
    // A line break written "\r\n" shows as one.
    void setText(int row, int column, const QString& text);
    // Joins `rows` x `columns` header cells from (row, column) into one cell showing the first cell's
    // text; a later join that overlaps an earlier one replaces it.
    void setSpan(int row, int column, int rows, int columns);
    // Forgets every text and join.
    void clearCells();

    QSize sizeHint() const override;

    // A join of header cells: `rows` x `columns` from (row, column).
    struct Span {
        int row = 0;
        int column = 0;
        int rows = 1;
        int columns = 1;
        bool contains(int r, int c) const { return r >= row && r < row + rows && c >= column && c < column + columns; }
    };
    const QList<Span>& spans() const { return m_spans; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Style {
        QFont font;
        int height = 0;
    };

    Span spanAt(int row, int column) const;
    // First column of a join that is not hidden; -1 when all are.
    int firstShownColumn(const Span& span) const;
    // Viewport rectangle of a cell or join that has a shown column.
    QRect cellRect(const Span& span) const;
    int rowTop(int row) const;
    void layoutChanged();

    QList<Style> m_rows;
    QMap<std::pair<int, int>, QString> m_texts;
    QList<Span> m_spans;
};
