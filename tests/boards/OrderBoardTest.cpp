#include "boards/OrderBoard.h"
#include "boards/frm_S_ImgSHow_One.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "fixtures/TsqlCheck.h"
#include "data/SqlServerDialect.h"

#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(OrderBoardRowColor, LightRedOnlyOnceTheRequestedDayHasPassed)
{
    const QDate today(2026, 12, 15);
    struct Case {
        const char* status;
        const char* requested;
        std::optional<int> colour;
    };
    const Case cases[] = {
        {"미완료", "2026-12-14", orderboard::kOverdueColor},
        {"미완료", "2025-01-01", orderboard::kOverdueColor},
        {"미완료", "2026-12-15", orderboard::kOnTimeColor},
        {"미완료", "2026-12-16", orderboard::kOnTimeColor},
        {"미완료", "20261214", std::nullopt},
        {"미완료", "", std::nullopt},
        {"완료", "2020-01-01", orderboard::kOnTimeColor},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orderBoardRowColor(QString::fromUtf8(c.status), QString::fromUtf8(c.requested), today), c.colour)
            << c.status << " " << c.requested;
    }
}

TEST(OrderBoardQuery, ParsesAsTsql)
{
    EXPECT_TRUE(isStrictTsql(StatementList{orderBoardQuery(SqlServerDialect())}));
}

class OrderBoardScreen : public ::testing::TestWithParam<DbEngine> {
protected:
    void SetUp() override
    {
        Database& db = terminal.db;
        ASSERT_TRUE(createSchema(db));
        ASSERT_TRUE(db.ExecSqlList(
            {
                {QStringLiteral("INSERT INTO B_CUSTOMER (customer_code, customer_name) VALUES ('C1', '현대모비스')"), {}},
                {QStringLiteral("INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, standard) "
                                "VALUES ('P1', '86511-AA000', '프론트 범퍼 커버', '1800x450')"),
                 {}},
                {QStringLiteral("INSERT INTO B_EMPLOYEE (employee_no, employee_name) VALUES ('E1', '김영업')"), {}},
            },
            {}));
    }

    void addOrder(const QString& orderNo, const QString& orderDate, const QString& demandDate, int fin = 0)
    {
        ASSERT_TRUE(terminal.db.ExecSql(
            {QStringLiteral("INSERT INTO P_PRODUCT_SUJU (Order_no, No, customer_code, Order_Date, Demand_date, "
                            "product_code, Demand_su, Nabpum_su, bigo, last_date, user_id, fin) "
                            "VALUES (?, '1', 'C1', ?, ?, 'P1', 1200, 0, '', '2026-12-01', 'E1', ?)"),
             {orderNo, orderDate, demandDate, fin}},
            {}));
    }

    QColor rowColour(QTableWidget* grid, int row, int column)
    {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->background().color() : QColor();
    }

    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
};

TEST_P(OrderBoardScreen, RefreshesAfterTenSecondsAndColoursOverdueRows)
{
    addOrder(QStringLiteral("SO-1"), QStringLiteral("2026-12-01"), QStringLiteral("2026-12-14"));
    addOrder(QStringLiteral("SO-2"), QStringLiteral("2026-12-02"), QStringLiteral("2026-12-15"));
    addOrder(QStringLiteral("SO-3"), QStringLiteral("2026-12-03"), QStringLiteral("2026-12-20"), 1);

    frm_S_ImgSHow_One board(terminal.db, terminal.notifier, terminal.clock);
    auto* grid = board.findChild<QTableWidget*>(QStringLiteral("ss"));
    auto* progress = board.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    auto* timer = board.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(grid && progress && timer);
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_EQ(grid->columnCount(), 17) << "the row-header column and the sixteen columns";

    // Nine point nine seconds of ticks: the bar fills, the grid stays empty.
    for (int tick = 0; tick < 99; ++tick)
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_EQ(progress->value(), 99);

    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(progress->value(), 0);
    ASSERT_EQ(grid->rowCount(), 2) << "finished orders are not listed";
    const int customerColumn = 5; // "거래처": column 0 is the row header
    EXPECT_EQ(grid->item(0, customerColumn)->text(), QStringLiteral("현대모비스"));
    EXPECT_EQ(rowColour(grid, 0, customerColumn), QColor(255, 128, 128)) << "requested yesterday";
    EXPECT_EQ(rowColour(grid, 1, customerColumn), QColor(Qt::white)) << "requested today";
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());

    // The next morning the order of today is overdue too.
    terminal.clock.advanceSeconds(24 * 3600);
    board.lsQuery();
    EXPECT_EQ(rowColour(grid, 1, customerColumn), QColor(255, 128, 128));
}

TEST_P(OrderBoardScreen, NoOpenOrdersGiveAnEmptyGridWithoutMessages)
{
    addOrder(QStringLiteral("SO-9"), QStringLiteral("2026-12-01"), QStringLiteral("2026-12-01"), 1);
    frm_S_ImgSHow_One board(terminal.db, terminal.notifier, terminal.clock);
    board.lsQuery();
    EXPECT_EQ(board.findChild<QTableWidget*>(QStringLiteral("ss"))->rowCount(), 0);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

TEST_P(OrderBoardScreen, ARequestDateThatIsNoDateStopsTheColouringWithTheErrorBox)
{
    addOrder(QStringLiteral("SO-1"), QStringLiteral("2026-12-01"), QStringLiteral("2026-12-14"));
    addOrder(QStringLiteral("SO-2"), QStringLiteral("2026-12-02"), QStringLiteral("언젠가"));
    addOrder(QStringLiteral("SO-3"), QStringLiteral("2026-12-03"), QStringLiteral("2026-12-01"));
    frm_S_ImgSHow_One board(terminal.db, terminal.notifier, terminal.clock);
    board.lsQuery();
    auto* grid = board.findChild<QTableWidget*>(QStringLiteral("ss"));
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(rowColour(grid, 0, 5), QColor(255, 128, 128));
    EXPECT_NE(rowColour(grid, 2, 5), QColor(255, 128, 128)) << "colouring stops at the bad row";
    ASSERT_EQ(terminal.notifier.shown.size(), 1);
    EXPECT_EQ(terminal.notifier.shown.first().title, QStringLiteral("연결오류"));
    EXPECT_EQ(terminal.notifier.shown.first().text,
              QStringLiteral("이미지 연결중에 오류가 발생하였습니다.\n이미지 로더 화면을 다시 켜주시기 바랍니다."));
}

TEST_P(OrderBoardScreen, ClockShowsDesignTextsUntilItsFirstTick)
{
    frm_S_ImgSHow_One board(terminal.db, terminal.notifier, terminal.clock);
    auto* date = board.findChild<QLabel*>(QStringLiteral("lblDate"));
    auto* time = board.findChild<QLabel*>(QStringLiteral("lblTime"));
    const QString designDate = date->text();
    EXPECT_NE(designDate, QStringLiteral("2026-12-15"));
    QMetaObject::invokeMethod(board.findChild<QTimer*>(QStringLiteral("Timer2")), "timeout", Qt::DirectConnection);
    EXPECT_EQ(date->text(), QStringLiteral("2026-12-15"));
    EXPECT_EQ(time->text(), QStringLiteral("09:30:00"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OrderBoardScreen, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
