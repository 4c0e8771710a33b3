#include "boards/OrderBoard.h"

#include "boards/MouldWatch.h"
#include "boards/frm_S_ImgSHow_One.h"
#include "data/ConnectionNote.h"
#include "data/SchemaDefinition.h"
#include "data/SqlServerDialect.h"
#include "fixtures/ConsoleWarnings.h"
#include "fixtures/DemoPlantFixture.h"
#include "fixtures/TestDatabase.h"
#include "fixtures/TsqlCheck.h"
#include "grid/SpreadView.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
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

TEST(OrderBoardPages, PagesOfTheRowsAndTheFirstWhenThereIsNoSuchPage)
{
    const struct {
        int rows, perPage, number;
        BoardPage page;
    } cases[] = {
        {0, 10, 1, {1, 0, 1, 1}},    {1, 10, 1, {1, 1, 1, 1}},    {9, 10, 1, {1, 9, 1, 1}},
        {10, 10, 2, {1, 10, 1, 1}},  {11, 10, 2, {11, 11, 2, 2}}, {25, 10, 1, {1, 10, 1, 3}},
        {25, 10, 2, {11, 20, 2, 3}}, {25, 10, 3, {21, 25, 3, 3}}, {25, 10, 4, {1, 10, 1, 3}},
        {12, 10, 3, {1, 10, 1, 2}},  {25, 0, 1, {1, 1, 1, 25}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(boardPage(c.rows, c.perPage, c.number), c.page) << c.rows << " " << c.perPage << " " << c.number;
    EXPECT_EQ(orderBoardCaption({1, 1, 1, 1}), QStringLiteral("현황판"));
    EXPECT_EQ(orderBoardCaption({11, 20, 2, 3}), QStringLiteral("현황판  2 / 3"));
}

TEST(OrderBoardStaleNote, SaysHowOldTheRowsAre)
{
    const QDate today(2026, 12, 15);
    EXPECT_EQ(connectionLostNote(QDateTime(today, QTime(9, 41, 10)), today),
              QStringLiteral("데이터베이스 연결 끊김 - 마지막 갱신 09:41:10"));
    EXPECT_EQ(connectionLostNote(QDateTime(today.addDays(-1), QTime(23, 0)), today),
              QStringLiteral("데이터베이스 연결 끊김 - 마지막 갱신 2026-12-14 23:00:00"));
    EXPECT_EQ(connectionLostNote(std::nullopt, today), QStringLiteral("데이터베이스 연결 끊김 - 조회된 자료 없음"));
}

TEST(OrderBoardQuery, ParsesAsTsql)
{
    EXPECT_TRUE(isStrictTsql(StatementList{orderBoardQuery(SqlServerDialect())}));
}

class OrderBoardScreen : public ::testing::TestWithParam<DbEngine> {
protected:
    // Every grid a test fills is filled in all its columns: a query alias renamed without its
    // grid column (or the other way round) fails the test.
    void TearDown() override { EXPECT_EQ(consoleWarnings.unfilledGridColumns(), QStringList()); }
    ConsoleWarnings consoleWarnings;

    void SetUp() override
    {
        Database& db = terminal.db;
        ASSERT_TRUE(createSchema(db));
        ASSERT_TRUE(db.ExecSqlList(
            {
                {QStringLiteral("INSERT INTO B_CUSTOMER (customer_code, customer_name) VALUES ('C1', '현대모비스')"),
                 {}},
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

    // Open orders received one a day from 2026-12-01; the first `overdue` were requested before today.
    void addOpenOrders(int count, int overdue)
    {
        for (int i = 0; i < count; ++i) {
            const QDate received = QDate(2026, 12, 1).addDays(i % 14);
            const QDate requested = i < overdue ? QDate(2026, 12, 10) : QDate(2026, 12, 20);
            addOrder(QStringLiteral("SO-%1").arg(i, 2, 10, QLatin1Char('0')), received.toString(Qt::ISODate),
                     requested.toString(Qt::ISODate));
        }
    }

    static void refresh(frm_S_ImgSHow_One& board)
    {
        auto* timer = board.findChild<QTimer*>(QStringLiteral("Timer1"));
        for (int tick = 0; tick < 100; ++tick)
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    }

    // The first data row drawn at the top of the grid's visible area (from 0).
    static int topRow(SpreadView* grid) { return grid->rowAt(0); }

    // Where row `row` (from 0) is drawn in the grid's visible area.
    static QRect rowRect(SpreadView* grid, int row)
    {
        return {0, grid->rowViewportPosition(row), grid->viewport()->width(), grid->rowHeight(row)};
    }

    // The data rows (from 0) of which the grid's visible area shows anything.
    static QList<int> shownRows(SpreadView* grid)
    {
        QList<int> rows;
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (!grid->isRowHidden(row) && rowRect(grid, row).intersects(grid->viewport()->rect()))
                rows << row;
        }
        return rows;
    }

    // Rows `first` to `last` (from 0).
    static QList<int> rowRange(int first, int last)
    {
        QList<int> rows;
        for (int row = first; row <= last; ++row)
            rows << row;
        return rows;
    }

    QColor rowColour(SpreadView* grid, int row, int column)
    {
        const SpreadItem item = grid->item(row, column);
        return item.index().isValid() ? item.background().color() : QColor();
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
    auto* grid = board.findChild<SpreadView*>(QStringLiteral("ss"));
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
    EXPECT_EQ(grid->item(0, customerColumn).text(), QStringLiteral("현대모비스"));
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
    EXPECT_EQ(board.findChild<SpreadView*>(QStringLiteral("ss"))->rowCount(), 0);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

TEST_P(OrderBoardScreen, ARequestDateThatIsNoDateStopsTheColouringWithTheErrorBox)
{
    addOrder(QStringLiteral("SO-1"), QStringLiteral("2026-12-01"), QStringLiteral("2026-12-14"));
    addOrder(QStringLiteral("SO-2"), QStringLiteral("2026-12-02"), QStringLiteral("언젠가"));
    addOrder(QStringLiteral("SO-3"), QStringLiteral("2026-12-03"), QStringLiteral("2026-12-01"));
    frm_S_ImgSHow_One board(terminal.db, terminal.notifier, terminal.clock);
    board.lsQuery();
    auto* grid = board.findChild<SpreadView*>(QStringLiteral("ss"));
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(rowColour(grid, 0, 5), QColor(255, 128, 128));
    EXPECT_NE(rowColour(grid, 2, 5), QColor(255, 128, 128)) << "colouring stops at the bad row";
    ASSERT_EQ(terminal.notifier.shown.size(), 1);
    EXPECT_EQ(terminal.notifier.shown.first().title, QStringLiteral("연결오류"));
    EXPECT_EQ(terminal.notifier.shown.first().text,
              QStringLiteral("이미지 연결중에 오류가 발생하였습니다.\n이미지 로더 화면을 다시 켜주시기 바랍니다."));
}

// The overdue orders are what the board is for: rows that do not fit come on screen page by page.
TEST_P(OrderBoardScreen, PagesThroughRowsThatDoNotFitKeepingTheLastRowActive)
{
    const int orders = 45;
    addOpenOrders(orders, 12);
    frm_S_ImgSHow_One board(terminal.db, terminal.notifier, terminal.clock);
    board.setFixedSize(1280, 1024);
    board.show();
    auto* grid = board.findChild<SpreadView*>(QStringLiteral("ss"));
    auto* frame = board.findChild<QGroupBox*>(QStringLiteral("frame"));
    ASSERT_TRUE(grid && frame);
    EXPECT_EQ(frame->title(), QStringLiteral("현황판"));

    refresh(board);
    ASSERT_EQ(grid->rowCount(), orders);
    const int perPage = grid->viewport()->height() / grid->rowHeight(0);
    const int pages = (orders + perPage - 1) / perPage;
    ASSERT_GE(pages, 3) << "the case needs several pages";
    EXPECT_EQ(topRow(grid), 0) << "the first page shows the oldest orders, the overdue ones among them";
    EXPECT_EQ(rowColour(grid, topRow(grid), 5), QColor(255, 128, 128));
    EXPECT_EQ(frame->title(), QStringLiteral("현황판  1 / %1").arg(pages));
    EXPECT_EQ(grid->currentRow(), orders - 1) << "the last row stays the active cell";

    for (int page = 2; page < pages; ++page) {
        refresh(board);
        EXPECT_EQ(topRow(grid), (page - 1) * perPage);
        EXPECT_EQ(frame->title(), QStringLiteral("현황판  %1 / %2").arg(page).arg(pages));
    }
    refresh(board);
    EXPECT_EQ(frame->title(), QStringLiteral("현황판  %1 / %1").arg(pages));
    EXPECT_EQ(topRow(grid), (pages - 1) * perPage) << "the last page shows the rows left over, no earlier ones";
    ASSERT_FALSE(shownRows(grid).isEmpty());
    EXPECT_EQ(shownRows(grid).last(), orders - 1) << "the last page ends with the last row";
    refresh(board);
    EXPECT_EQ(topRow(grid), 0) << "back to the first page after the last";
    EXPECT_EQ(frame->title(), QStringLiteral("현황판  1 / %1").arg(pages));
}

// Each page shows whole rows, its own only: none of the next page peeps in below them, the last
// page shows just the rows left over, and the page "n / m" reads as far as the rows.
TEST_P(OrderBoardScreen, EachPageShowsItsOwnWholeRows)
{
    for (const QSize size : {QSize(1900, 1040), QSize(1280, 1024)}) {
        frm_S_ImgSHow_One sizing(terminal.db, terminal.notifier, terminal.clock);
        sizing.setFixedSize(size);
        sizing.show();
        QApplication::processEvents();
        const SpreadView* sizingGrid = sizing.findChild<SpreadView*>(QStringLiteral("ss"));
        const int perPage = sizingGrid->viewport()->height() / sizingGrid->verticalHeader()->defaultSectionSize();
        ASSERT_GE(perPage, 5) << size.width();

        for (const int orders : {0, 1, perPage - 1, perPage, perPage + 1, 3 * perPage + 2}) {
            ASSERT_TRUE(terminal.db.ExecSql({QStringLiteral("DELETE FROM P_PRODUCT_SUJU"), {}}, {}));
            addOpenOrders(orders, orders / 2);
            frm_S_ImgSHow_One board(terminal.db, terminal.notifier, terminal.clock);
            board.setFixedSize(size);
            board.show();
            QApplication::processEvents();
            auto* grid = board.findChild<SpreadView*>(QStringLiteral("ss"));
            auto* frame = board.findChild<QGroupBox*>(QStringLiteral("frame"));
            const int pages = qMax(1, (orders + perPage - 1) / perPage);
            for (int page = 1; page <= pages + 1; ++page) {
                refresh(board);
                const int shownPage = (page - 1) % pages + 1; // after the last, the first again
                const int first = (shownPage - 1) * perPage;
                const QString where = QStringLiteral("%1 px, %2 rows, page %3").arg(size.width()).arg(orders).arg(page);
                ASSERT_EQ(grid->rowCount(), orders) << where.toStdString();
                EXPECT_EQ(shownRows(grid), rowRange(first, qMin(orders, first + perPage) - 1)) << where.toStdString();
                for (const int row : shownRows(grid)) {
                    EXPECT_TRUE(grid->viewport()->rect().contains(rowRect(grid, row)))
                        << where.toStdString() << ": row " << row << " shows whole";
                }
                EXPECT_EQ(frame->title(), pages > 1 ? QStringLiteral("현황판  %1 / %2").arg(shownPage).arg(pages)
                                                    : QStringLiteral("현황판"))
                    << where.toStdString();
                EXPECT_GE(QFontInfo(frame->font()).pixelSize(), QFontInfo(grid->font()).pixelSize());
            }
        }
    }
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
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

// The server goes away under a running wall board that nobody attends: the board keeps its rows,
// says they are stale, and finds the server again by itself once it is back.
TEST(OrderBoardPostgres, RecoversByItselfAfterTheServerWasAway)
{
    const std::optional<TestServerSwitch> server = TestServerSwitch::whenRunAlone();
    if (!server)
        GTEST_SKIP() << "runs alone (ctest entry tests_boards_server_restart) with the server test.sh started";

    TestDatabase database(DbEngine::Postgres);
    TestTerminal board{database};
    ASSERT_TRUE(createSchema(board.db));
    ASSERT_TRUE(board.db.ExecSqlList(
        {{QStringLiteral("INSERT INTO B_CUSTOMER (customer_code, customer_name) VALUES ('C1', '현대모비스')"), {}},
         {QStringLiteral("INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, standard) "
                         "VALUES ('P1', '86511-AA000', '프론트 범퍼 커버', '1800x450')"),
          {}}},
        {}));
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(board.db.ExecSql(
            {QStringLiteral(
                 "INSERT INTO P_PRODUCT_SUJU (Order_no, No, customer_code, Order_Date, Demand_date, "
                 "product_code, Demand_su, Nabpum_su, bigo, last_date, user_id, fin) "
                 "VALUES (?, '1', 'C1', '2026-12-01', '2026-12-20', 'P1', 1200, 0, '', '2026-12-01', 'E1', 0)"),
             {QStringLiteral("SO-%1").arg(i)}},
            {}));
    }

    frm_S_ImgSHow_One screen(board.db, board.notifier, board.clock);
    auto* grid = screen.findChild<SpreadView*>(QStringLiteral("ss"));
    auto* stale = screen.findChild<QLabel*>(QStringLiteral("lblStale"));
    auto* progress = screen.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    const QColor normalBar = progress->palette().color(QPalette::Highlight);
    screen.lsQuery();
    ASSERT_EQ(grid->rowCount(), 25);
    EXPECT_TRUE(stale->isHidden());

    ASSERT_TRUE(server->stop());
    board.clock.advanceSeconds(10);
    screen.lsQuery();
    EXPECT_EQ(grid->rowCount(), 25) << "the last rows stay";
    EXPECT_FALSE(stale->isHidden());
    EXPECT_EQ(stale->text(), QStringLiteral("데이터베이스 연결 끊김 - 마지막 갱신 09:30:00"));
    EXPECT_EQ(progress->palette().color(QPalette::Highlight), QColor(255, 0, 0));
    EXPECT_EQ(board.notifier.questions.size(), 1) << "the reconnect question, once, unanswered";
    const qsizetype boxes = board.notifier.shown.size();

    // While the server is away, the refreshes try again quietly.
    board.clock.advanceSeconds(10);
    screen.lsQuery();
    EXPECT_FALSE(stale->isHidden());
    EXPECT_EQ(board.notifier.shown.size(), boxes);
    EXPECT_EQ(board.notifier.questions.size(), 1);

    // Back, and meanwhile another terminal finished every order.
    ASSERT_TRUE(server->start());
    TestTerminal office{database};
    ASSERT_TRUE(office.db.ExecSql({QStringLiteral("UPDATE P_PRODUCT_SUJU SET fin = 1"), {}}, {}));
    board.clock.advanceSeconds(10);
    screen.lsQuery();
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_TRUE(stale->isHidden());
    EXPECT_EQ(progress->palette().color(QPalette::Highlight), normalBar);
    EXPECT_EQ(board.notifier.shown.size(), boxes);
}

// The machines whose mould is at 90 % of its check limit, from rows as the query gives them.
TEST(MouldWatch, WarnsFromNinetyPercentEachMachineAndMouldOnce)
{
    Rows rows{{QStringLiteral("machine_name"), QStringLiteral("mold_no"), QStringLiteral("check_limit"),
               QStringLiteral("shots")},
              {
                  {QStringLiteral("사출기 1호기 (350T)"), QStringLiteral("MD-1"), 50000, 44999}, // 89.998 %
                  {QStringLiteral("사출기 2호기 (450T)"), QStringLiteral("MD-2"), 50000, 45000},
                  {QStringLiteral("사출기 2호기 (450T)"), QStringLiteral("MD-2"), 50000, 45000}, // second order
                  {QStringLiteral("사출기 3호기 (650T)"), QStringLiteral("MD-3"), 0, 9000},      // no limit
                  {QStringLiteral("사출기 5호기 (850T)"), QStringLiteral("MD-5"), 50000, 50400},
                  {QStringLiteral("프레스 1호기 (200T)"), QStringLiteral("PD-1"), 150000, QVariant()}, // no shots
              }};
    EXPECT_EQ(mouldWarningNote(mouldWarnings(rows, QDate(2026, 12, 15))),
              QStringLiteral("금형 점검 임박: 사출기 2호기 (450T) MD-2 90%, 사출기 5호기 (850T) MD-5 100%"));
    EXPECT_EQ(mouldWarningNote({}), QString());
}

// The demo plant runs MD-84710-01 on 사출기 5호기 past its limit: the board names it until the
// mould is repaired.
class MouldWatchBoard : public DemoPlantFixture {};

TEST_P(MouldWatchBoard, NamesTheRunningMachinesNearTheirMouldCheck)
{
    frm_S_ImgSHow_One board(terminal.db, terminal.notifier, terminal.clock);
    board.lsQuery();
    auto* watch = board.findChild<QLabel*>(QStringLiteral("lblMouldWatch"));
    ASSERT_NE(watch, nullptr);
    EXPECT_FALSE(watch->isHidden());
    EXPECT_EQ(watch->text(), QStringLiteral("금형 점검 임박: 사출기 5호기 (850T) MD-84710-01 100%"));

    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_METALLIC_REPAIR (mold_no, product_code, repair_date) "
                                    "VALUES ('MD-84710-01', 'FG1005', '2026-12-15')")));
    terminal.clock.advanceSeconds(50);
    board.lsQuery();
    EXPECT_FALSE(watch->isHidden()) << "read once a minute";
    terminal.clock.advanceSeconds(10);
    board.lsQuery();
    EXPECT_TRUE(watch->isHidden());
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// The shots since the last repair only: rows on or before the repair date, rows of the mould's
// other product and rows without a date do not count, several repairs count from the latest, a
// row without shots counts none.
TEST_P(MouldWatchBoard, CountsTheShotsAfterTheLatestRepairOfTheMouldsProduct)
{
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM B_METALLIC_COUNT WHERE mold_no = 'MD-84710-01'")));
    const auto shots = [&](const char* product, const QVariant& qty, const QVariant& date) {
        return exec(QStringLiteral("INSERT INTO B_METALLIC_COUNT (Op_Seq_sub, mold_no, Product_Code, Qty, jakup_Date)"
                                   " VALUES ('20261201001001', 'MD-84710-01', ?, ?, ?)"),
                    {QString::fromLatin1(product), qty, date});
    };
    const QVariant noDate(QMetaType::fromType<QString>());
    ASSERT_TRUE(shots("FG1005", 30000, QStringLiteral("2026-12-01")));
    ASSERT_TRUE(shots("FG1005", 30000, QStringLiteral("2026-12-10"))); // the day of the latest repair
    ASSERT_TRUE(shots("FG1005", 20000, QStringLiteral("2026-12-11")));
    ASSERT_TRUE(shots("FG1005", QVariant(QMetaType::fromType<int>()), QStringLiteral("2026-12-12")));
    ASSERT_TRUE(shots("FG1005", 40000, noDate));
    ASSERT_TRUE(shots("FG9999", 40000, QStringLiteral("2026-12-12")));
    for (const char* repaired : {"2026-11-20", "2026-12-10", "2026-12-05"})
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_METALLIC_REPAIR (mold_no, product_code, repair_date) "
                                        "VALUES ('MD-84710-01', 'FG1005', ?)"),
                         {QString::fromLatin1(repaired)}));
    Rows rows;
    ASSERT_TRUE(terminal.db.OpenQuery(mouldWatchQuery(terminal.db.dialect()), rows));
    QStringList moulds;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (rows.value(r, QStringLiteral("mold_no")).toString().trimmed() == QStringLiteral("MD-84710-01"))
            moulds << QString::number(rows.value(r, QStringLiteral("shots")).toDouble());
    }
    EXPECT_EQ(moulds, QStringList{QStringLiteral("20000")});
}

TEST(MouldWatch, ReadsAtTheFirstRefreshThenOnceAMinute)
{
    const QDateTime read(QDate(2026, 12, 15), QTime(10, 0));
    const struct {
        std::optional<QDateTime> lastRead;
        QDateTime now;
        bool due;
    } cases[] = {
        {std::nullopt, read, true},
        {read, read.addSecs(59), false},
        {read, read.addSecs(60), true},
        {read, read.addSecs(-600), true}, // the clock was set back
    };
    for (const auto& c : cases)
        EXPECT_EQ(mouldWatchDue(c.lastRead, c.now), c.due) << c.now.toString(Qt::ISODate).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, MouldWatchBoard, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

INSTANTIATE_TEST_SUITE_P(Engines, OrderBoardScreen, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
