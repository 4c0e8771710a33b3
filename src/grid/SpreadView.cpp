#include "grid/SpreadView.h"

#include "grid/SpreadModel.h"

#include <QBrush>

QBrush SpreadItem::background() const
{
    return m_index.data(Qt::BackgroundRole).value<QBrush>();
}

QBrush SpreadItem::foreground() const
{
    return m_index.data(Qt::ForegroundRole).value<QBrush>();
}

void SpreadItem::setText(const QString& text) const
{
    const_cast<QAbstractItemModel*>(m_index.model())->setData(m_index, text, Qt::EditRole);
}

SpreadView::SpreadView(QWidget* parent) : QTableView(parent), m_cells(new SpreadModel(this))
{
    setModel(m_cells);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { Q_EMIT cellClicked(index.row(), index.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { Q_EMIT cellDoubleClicked(index.row(), index.column()); });
    connect(m_cells, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
                    for (int c = topLeft.column(); c <= bottomRight.column(); ++c)
                        Q_EMIT cellChanged(r, c);
                }
            });
}

int SpreadView::rowCount() const
{
    return m_cells->rowCount();
}

int SpreadView::columnCount() const
{
    return m_cells->columnCount();
}

void SpreadView::setRowCount(int rows)
{
    m_cells->setRowCount(rows);
}

int SpreadView::currentRow() const
{
    return currentIndex().row();
}

int SpreadView::currentColumn() const
{
    return currentIndex().column();
}

void SpreadView::setCurrentCell(int row, int column)
{
    setCurrentIndex(m_cells->index(row, column));
}

SpreadItem SpreadView::item(int row, int column) const
{
    return SpreadItem(m_cells->index(row, column));
}
