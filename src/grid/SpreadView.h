#pragma once

#include <QModelIndex>
#include <QTableView>

class SpreadModel;

// A grid's cell as the screens and their tests read it: its shown value, colours and flags.
class SpreadItem {
public:
    explicit SpreadItem(QModelIndex index) : m_index(std::move(index)) {}
    const QModelIndex& index() const { return m_index; }
    QVariant data(int role) const { return m_index.data(role); }
    QString text() const { return m_index.data(Qt::DisplayRole).toString(); }
    QBrush background() const;
    QBrush foreground() const;
    QString toolTip() const { return m_index.data(Qt::ToolTipRole).toString(); }
    Qt::ItemFlags flags() const { return m_index.flags(); }
    // Writes the text as the cell's value, as a user's edit would (the grid reports the change).
    void setText(const QString& text) const;

private:
    QModelIndex m_index;
};

// The grid control that clsSpread drives: a table view over a SpreadModel of its own, with the
// row, column and cell signals the screens connect to (rows and columns from 0).
class SpreadView final : public QTableView {
    Q_OBJECT
public:
    explicit SpreadView(QWidget* parent = nullptr);

    SpreadModel& cells() const { return *m_cells; }
    int rowCount() const;
    int columnCount() const;
    // Removes rows from the end, or appends blank ones.
    void setRowCount(int rows);
    // -1 when there is no current cell.
    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int column);
    SpreadItem item(int row, int column) const;
    QRect visualItemRect(const SpreadItem& item) const { return visualRect(item.index()); }

Q_SIGNALS:
    void cellClicked(int row, int column);
    void cellDoubleClicked(int row, int column);
    // A cell's value or setting changed outside a drawing pause: a user's edit.
    void cellChanged(int row, int column);

private:
    SpreadModel* m_cells;
};
