#include "grid/SpreadModel.h"

#include "grid/GridCell.h"

#include <QSet>

#include <algorithm>

namespace {

bool isValueRole(int role)
{
    return role == Qt::EditRole || role == Qt::DisplayRole;
}

// Compared with their types: 1 and 1.0 are equal as variants but show differently in a cell.
bool same(const QVariant& a, const QVariant& b)
{
    return a.metaType() == b.metaType() && a == b;
}

// Most columns of a large grid repeat a few texts (customers, products, dates): equal texts of one
// column share one copy, so that a cell costs little more than its value's slot. The copy kept is
// the grid's own, not the query result's: the result's texts lie scattered among its rows, and
// keeping some of them would keep the pages of all of them.
class SharedTexts {
public:
    void share(QVariant& value)
    {
        if (value.typeId() != QMetaType::QString)
            return;
        const QString& text = *static_cast<const QString*>(value.constData());
        if (const auto found = m_texts.constFind(text); found != m_texts.constEnd()) {
            value = *found;
            return;
        }
        const QString own(text.constData(), text.size());
        m_texts.insert(own);
        value = own;
    }

private:
    QSet<QString> m_texts;
};

} // namespace

QVariant SpreadModel::Cell::data(int role) const
{
    const SpreadModel& model = *m_model;
    if (m_column < 0 || m_column >= model.columnCount() || m_row >= model.m_rows)
        return {};
    if (isValueRole(role))
        return m_row >= 0 ? model.m_columns[m_column].values[m_row] : QVariant();
    if (m_row >= 0) {
        if (const QVariant* own = model.ownSetting(m_row, m_column, role))
            return *own;
    }
    return model.columnSetting(m_column, role);
}

void SpreadModel::Cell::setData(int role, const QVariant& value)
{
    SpreadModel& model = *m_model;
    if (m_column < 0 || m_column >= model.columnCount() || m_row >= model.m_rows)
        return;
    if (m_row < 0) {
        if (!isValueRole(role))
            model.setColumnSetting(m_column, role, value);
        return;
    }
    if (same(data(role), value))
        return;
    if (isValueRole(role))
        model.setValue(m_row, m_column, value);
    else
        model.setOwnSetting(m_row, m_column, role, value);
    if (model.signalsBlocked()) // a drawing pause: the grid repaints once at its end
        return;
    const QModelIndex index = model.index(m_row, m_column);
    const QList<int> roles = isValueRole(role) ? QList<int>{Qt::DisplayRole, Qt::EditRole} : QList<int>{role};
    Q_EMIT model.dataChanged(index, index, roles);
}

void SpreadModel::reset(int columns)
{
    beginResetModel();
    m_columns.assign(qMax(columns, 0), Column{});
    m_own.clear();
    m_rows = 0;
    endResetModel();
}

void SpreadModel::setRowCount(int rows)
{
    rows = qMax(rows, 0);
    if (rows < m_rows)
        removeRows(rows, m_rows - rows);
    else if (rows > m_rows)
        insertBlankRows(m_rows, rows - m_rows);
}

void SpreadModel::insertBlankRows(int row, int count)
{
    if (count <= 0 || row < 0 || row > m_rows)
        return;
    beginInsertRows({}, row, row + count - 1);
    for (Column& column : m_columns)
        column.values.insert(column.values.begin() + row, count, QVariant());
    m_own.insert(m_own.begin() + row, count, {});
    m_rows += count;
    endInsertRows();
}

bool SpreadModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count <= 0 || row < 0 || row + count > m_rows)
        return false;
    beginRemoveRows({}, row, row + count - 1);
    for (Column& column : m_columns)
        column.values.erase(column.values.begin() + row, column.values.begin() + row + count);
    m_own.erase(m_own.begin() + row, m_own.begin() + row + count);
    m_rows -= count;
    endRemoveRows();
    return true;
}

void SpreadModel::replaceValues(const QList<QVariantList>& records, const QList<int>& sources)
{
    Q_ASSERT(records.size() == m_rows);
    for (auto& own : m_own)
        own.clear();
    for (int c = 0; c < columnCount(); ++c) {
        const gridcell::CellFormat format = columnSetting(c, gridcell::FormatRole).value<gridcell::CellFormat>();
        const int source = c < sources.size() ? sources[c] : -1;
        std::vector<QVariant>& values = m_columns[c].values;
        SharedTexts texts;
        for (int r = 0; r < m_rows; ++r) {
            const QVariantList& record = records[r];
            values[r] =
                source >= 0 && source < record.size() ? gridcell::valueFromField(record[source], format) : QVariant();
            texts.share(values[r]);
        }
    }
    if (m_rows > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
}

int SpreadModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int SpreadModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant SpreadModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    return Cell(const_cast<SpreadModel&>(*this), index.row(), index.column()).data(role);
}

bool SpreadModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    cell(index.row(), index.column()).setData(role, value);
    return true;
}

Qt::ItemFlags SpreadModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return gridcell::isLocked(index) ? flags : flags | Qt::ItemIsEditable;
}

QVariant SpreadModel::columnSetting(int column, int role) const
{
    for (const Setting& setting : m_columns[column].settings) {
        if (setting.role == role)
            return setting.value;
    }
    return {};
}

void SpreadModel::setColumnSetting(int column, int role, const QVariant& value)
{
    std::vector<Setting>& settings = m_columns[column].settings;
    const auto found =
        std::find_if(settings.begin(), settings.end(), [role](const Setting& s) { return s.role == role; });
    if (found == settings.end()) {
        if (value.isValid())
            settings.push_back({role, value});
    } else if (value.isValid()) {
        found->value = value;
    } else {
        settings.erase(found);
    }
}

const QVariant* SpreadModel::ownSetting(int row, int column, int role) const
{
    for (const OwnSetting& own : m_own[row]) {
        if (own.column == column && own.role == role)
            return &own.value;
    }
    return nullptr;
}

void SpreadModel::setOwnSetting(int row, int column, int role, const QVariant& value)
{
    std::vector<OwnSetting>& own = m_own[row];
    const auto found =
        std::find_if(own.begin(), own.end(), [&](const OwnSetting& s) { return s.column == column && s.role == role; });
    const bool asColumn = !value.isValid() || same(value, columnSetting(column, role));
    if (found == own.end()) {
        if (!asColumn)
            own.push_back({column, role, value});
    } else if (!asColumn) {
        found->value = value;
    } else {
        own.erase(found);
    }
}

void SpreadModel::setValue(int row, int column, const QVariant& value)
{
    m_columns[column].values[row] = value;
}
