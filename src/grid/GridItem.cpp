#include "grid/GridItem.h"

#include <QTableWidget>

#include <algorithm>
#include <utility>

namespace {

// A table item shows and edits one value.
int storedRole(int role)
{
    return role == Qt::EditRole ? Qt::DisplayRole : role;
}

} // namespace

GridItem::GridItem(std::shared_ptr<const QTableWidgetItem> columnTemplate, QVariant content)
    : QTableWidgetItem(kType), m_template(std::move(columnTemplate))
{
    setFlags(m_template->flags());
    if (content.isValid())
        m_own.append({storedRole(Qt::EditRole), std::move(content)});
}

QVariant GridItem::data(int role) const
{
    const OwnValue* value = own(storedRole(role));
    return value ? value->value : m_template->data(role);
}

void GridItem::setData(int role, const QVariant& value)
{
    role = storedRole(role);
    // Compared with their types: 1 and 1.0 are equal as variants but show differently in a cell.
    const QVariant current = data(role);
    if (current.metaType() == value.metaType() && current == value)
        return;
    if (OwnValue* stored = own(role)) {
        if (value.isValid())
            stored->value = value;
        else
            m_own.erase(stored);
    } else if (value.isValid()) {
        m_own.append({role, value});
    }
    notifyChanged(role);
}

void GridItem::reset(std::shared_ptr<const QTableWidgetItem> columnTemplate, QVariant content)
{
    if (m_template != columnTemplate)
        m_template = std::move(columnTemplate);
    m_own.clear();
    if (content.isValid())
        m_own.append({storedRole(Qt::EditRole), std::move(content)});
    if (flags() != m_template->flags())
        setFlags(m_template->flags());
}

QTableWidgetItem* GridItem::clone() const
{
    return new GridItem(m_template);
}

GridItem::OwnValue* GridItem::own(int role)
{
    return const_cast<OwnValue*>(std::as_const(*this).own(role));
}

const GridItem::OwnValue* GridItem::own(int role) const
{
    const auto found = std::find_if(m_own.begin(), m_own.end(), [role](const OwnValue& v) { return v.role == role; });
    return found == m_own.end() ? nullptr : found;
}

void GridItem::notifyChanged(int role)
{
    QTableWidget* grid = tableWidget();
    if (!grid || grid->model()->signalsBlocked())
        return;
    // The table's model reports a change of its items this way, and the table raises its own
    // change signals (a user's edit) from it.
    const QModelIndex index = grid->model()->index(row(), column());
    const QList<int> roles = role == Qt::DisplayRole ? QList<int>{Qt::DisplayRole, Qt::EditRole} : QList<int>{role};
    Q_EMIT grid->model()->dataChanged(index, index, roles);
}
