#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QVariant>

#include <vector>

// The cells of a grid, stored by column: each column keeps one value per row and the settings its
// cells share (type, alignment, colours, lock, ...); a cell keeps a setting of its own only where it
// differs from its column's. Most cells of a large grid thus cost their value alone.
//
// Coordinates are the model's: rows and columns from 0. The value of a cell is its Qt::EditRole and
// Qt::DisplayRole alike; every other role is a setting (see GridCell.h for the grid's own roles).
class SpreadModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // One cell, or with row -1 the settings of a column that its cells read when they have none of
    // their own.
    class Cell {
    public:
        Cell(SpreadModel& model, int row, int column) : m_model(&model), m_row(row), m_column(column) {}
        QVariant data(int role) const;
        // A value equal to what the cell shows already changes nothing; a setting equal to its
        // column's (or an invalid one) drops the cell's own, so that it reads its column's again.
        void setData(int role, const QVariant& value);
        int row() const { return m_row; }
        int column() const { return m_column; }

    private:
        SpreadModel* m_model;
        int m_row;
        int m_column;
    };
    Cell cell(int row, int column) { return Cell(*this, row, column); }

    // Starts over: no rows, `columns` columns without settings.
    void reset(int columns);
    // Removes rows from the end, or appends blank ones.
    void setRowCount(int rows);
    void insertBlankRows(int row, int count);
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    // Gives every row the value of column c the field sources[c] of its record (none when negative
    // or beyond the record), and drops the cells' own settings: the rows are made anew. The row
    // count must be the record count.
    void replaceValues(const QList<QVariantList>& records, const QList<int>& sources);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Setting {
        int role;
        QVariant value;
    };
    struct OwnSetting {
        int column;
        int role;
        QVariant value;
    };
    struct Column {
        std::vector<Setting> settings;
        std::vector<QVariant> values; // one per row
    };

    QVariant columnSetting(int column, int role) const;
    void setColumnSetting(int column, int role, const QVariant& value);
    const QVariant* ownSetting(int row, int column, int role) const;
    void setOwnSetting(int row, int column, int role, const QVariant& value);
    void setValue(int row, int column, const QVariant& value);

    std::vector<Column> m_columns;
    // Per row, the settings its cells hold of their own: empty for most rows.
    std::vector<std::vector<OwnSetting>> m_own;
    int m_rows = 0;
};
