#pragma once

#include <QTableWidgetItem>
#include <QVarLengthArray>

#include <memory>

// A grid cell that stores only what differs from its column: a role it holds no value for reads
// through to the column's template cell, which it keeps alive. A fill of many rows thus costs one
// small item per cell instead of a full copy of every column setting.
//
// Item flags (the lock) are no data role and are read without a virtual call, so each cell keeps
// its own: copied from the template when the cell is made.
class GridItem final : public QTableWidgetItem {
public:
    static constexpr int kType = QTableWidgetItem::UserType;

    // content: the cell's value (Qt::EditRole), if any; templates hold none.
    explicit GridItem(std::shared_ptr<const QTableWidgetItem> columnTemplate, QVariant content = {});

    QVariant data(int role) const override;
    // A value equal to the one the cell shows already (its own or its column's) stores nothing; an
    // invalid value drops the cell's own, so that it reads its column's again.
    void setData(int role, const QVariant& value) override;
    // A fresh cell of the same column: the column's settings, none of this cell's own values.
    QTableWidgetItem* clone() const override;
    // Makes this cell a fresh one of the given column holding `content`, without telling the view
    // (the caller repaints).
    void reset(std::shared_ptr<const QTableWidgetItem> columnTemplate, QVariant content);

private:
    struct OwnValue {
        int role;
        QVariant value;
    };

    OwnValue* own(int role);
    const OwnValue* own(int role) const;
    // Tells the view of a change, as a table item does; not while the grid's signals are paused.
    void notifyChanged(int role);

    // Most cells hold one or two values of their own (the content, a row colour): kept inline.
    QVarLengthArray<OwnValue, 2> m_own;
    std::shared_ptr<const QTableWidgetItem> m_template;
};
