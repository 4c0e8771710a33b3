#include "grid/SpreadModel.h"

#include "grid/GridCell.h"

#include <QBrush>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QBrush kRed(QColor(255, 0, 0));
const QBrush kYellow(QColor(255, 255, 192));

QVariant background(SpreadModel& model, int row, int column)
{
    return model.cell(row, column).data(Qt::BackgroundRole);
}

// Three columns: a text column, a number column and a text column that the query does not fill.
class SpreadModelTest : public ::testing::Test {
protected:
    SpreadModelTest()
    {
        model.reset(3);
        gridcell::CellFormat number;
        number.type = gridcell::Number;
        auto qty = model.cell(-1, 1);
        gridcell::setFormat(qty, number);
    }
    void fill(const QList<QVariantList>& records, const QList<int>& sources = {0, 1, -1})
    {
        model.setRowCount(int(records.size()));
        model.replaceValues(records, sources);
    }
    SpreadModel model;
};

TEST_F(SpreadModelTest, AColumnSettingReachesEveryRowAndACellsOwnOnlyThatCell)
{
    fill({{QStringLiteral("A1"), 10}, {QStringLiteral("B2"), 20}});
    model.cell(-1, 0).setData(Qt::BackgroundRole, kYellow);
    model.cell(1, 0).setData(Qt::BackgroundRole, kRed);
    model.setRowCount(3); // a row added later reads its column as well

    EXPECT_EQ(background(model, 0, 0), QVariant(kYellow));
    EXPECT_EQ(background(model, 1, 0), QVariant(kRed));
    EXPECT_EQ(background(model, 2, 0), QVariant(kYellow));
    EXPECT_FALSE(background(model, 0, 1).isValid()) << "another column keeps its own look";

    // Set back to the column's colour, the cell reads its column again: a later column change reaches it.
    model.cell(1, 0).setData(Qt::BackgroundRole, kYellow);
    model.cell(-1, 0).setData(Qt::BackgroundRole, kRed);
    EXPECT_EQ(background(model, 1, 0), QVariant(kRed));
}

TEST_F(SpreadModelTest, LocksAreSettingsAndShowInTheFlags)
{
    fill({{QStringLiteral("A1"), 10}, {QStringLiteral("B2"), 20}});
    auto column = model.cell(-1, 0);
    gridcell::setLocked(column, true);
    auto second = model.cell(1, 0);
    gridcell::setLocked(second, false);

    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(model.flags(model.index(1, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable)) << "columns start unlocked";
}

TEST_F(SpreadModelTest, InsertedAndRemovedRowsTakeTheirValuesAndOwnSettingsAlong)
{
    fill({{QStringLiteral("A1"), 10}, {QStringLiteral("B2"), 20}, {QStringLiteral("C3"), 30}});
    model.cell(1, 0).setData(Qt::ToolTipRole, QStringLiteral("확인 필요"));

    model.insertBlankRows(1, 1);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.index(2, 0).data().toString(), QStringLiteral("B2"));
    EXPECT_EQ(model.index(2, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("확인 필요"));
    EXPECT_FALSE(model.index(1, 0).data().isValid()) << "the inserted row is blank";
    EXPECT_FALSE(model.index(1, 0).data(Qt::ToolTipRole).isValid());

    ASSERT_TRUE(model.removeRows(0, 2));
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("B2"));
    EXPECT_EQ(model.index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("확인 필요"));
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("C3"));
    EXPECT_FALSE(model.removeRows(1, 5)) << "beyond the last row";
    EXPECT_FALSE(model.cell(2, 0).data(Qt::ToolTipRole).isValid()) << "a row beyond the last reads nothing";
}

TEST_F(SpreadModelTest, AFillMakesTheRowsAnewByTheirColumnsFormat)
{
    fill({{QStringLiteral("A1"), 10}, {QStringLiteral("B2"), 20}});
    model.cell(0, 0).setData(Qt::BackgroundRole, kRed);
    model.cell(0, 2).setData(Qt::EditRole, QStringLiteral("메모"));
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    fill({{QStringLiteral("A1"), QStringLiteral("1,250")}, {QVariant(), 7}, {QStringLiteral("C3")}});
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(changes.count(), 1) << "one change for the whole grid";
    EXPECT_FALSE(background(model, 0, 0).isValid()) << "a fill drops the cells' own settings";
    EXPECT_EQ(model.index(0, 1).data(), QVariant(1250.0)) << "a number column stores numbers";
    EXPECT_EQ(model.index(1, 0).data(), QVariant(QString())) << "NULL shows empty";
    EXPECT_EQ(model.index(1, 1).data(), QVariant(7.0));
    EXPECT_FALSE(model.index(0, 2).data().isValid()) << "a column no field fills is empty";
    EXPECT_FALSE(model.index(2, 1).data().isValid()) << "a short record leaves the rest empty";
}

TEST_F(SpreadModelTest, EqualTextsOfAColumnShareOneCopyThatIsNotTheResults)
{
    const QString customer = QStringLiteral("현대자동차(주) 울산공장");
    QList<QVariantList> records;
    for (int i = 0; i < 3; ++i)
        records.append({QString(customer.constData(), customer.size()), i});
    fill(records);

    const auto textAt = [&](int row) { return model.index(row, 0).data().toString(); };
    EXPECT_EQ(textAt(2), customer);
    EXPECT_EQ(textAt(0).constData(), textAt(2).constData());
    EXPECT_NE(textAt(0).constData(), records[0][0].toString().constData());
}

} // namespace
