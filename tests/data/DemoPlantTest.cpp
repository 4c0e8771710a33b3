#include "data/DemoPlant.h"

#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString kTerminalIp = QStringLiteral("10.20.30.40");
const QDate kToday(2026, 3, 5);

class DemoPlantTest : public ::testing::TestWithParam<DbEngine> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(createSchema(terminal.db));
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(seedDemoPlant(terminal.db, {kTerminalIp, kToday}))
            << terminal.notifier.texts().join(u' ').toStdString();
        if (GetParam() == DbEngine::Sqlite) {
            EXPECT_LT(timer.elapsed(), 1000) << "the seed is one quick transaction";
        }
    }

    Rows rows(const QString& sql, const QVariantList& values = {})
    {
        Rows out;
        terminal.db.OpenRows({sql, values}, QStringLiteral("test"), out);
        return out;
    }
    QStringList column(const Rows& r, int i = 0)
    {
        QStringList out;
        for (const QVariantList& row : r.rows)
            out << row.value(i).toString();
        return out;
    }

    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
};

TEST_P(DemoPlantTest, TerminalSeesItsOwnMachinesOnly)
{
    EXPECT_EQ(column(rows(
                  QStringLiteral("SELECT equipment_code FROM B_EQUIPMENT WHERE ipaddress = ? ORDER BY equipment_code"),
                  {kTerminalIp})),
              QStringList({"R001", "R002", "R003", "R004", "R005", "R006", "R007", "R008", "R009"}));
    // Machines of another terminal exist, run products and have a running order, but carry its IP.
    EXPECT_EQ(column(rows(QStringLiteral("SELECT DISTINCT e.equipment_code FROM B_EQUIPMENT e "
                                         "JOIN B_EQUIPMENT_TIME t ON t.equipment_code = e.equipment_code "
                                         "WHERE e.ipaddress <> ? ORDER BY e.equipment_code"),
                          {kTerminalIp})),
              QStringList({"R017", "R018"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT equipment_code FROM REAL_TIME WHERE bigadong = 'FALSE'")).size(), 11);
}

TEST_P(DemoPlantTest, OrdersOfTodayAndYesterdayInEveryStateAndJobsNumberedByTheRule)
{
    for (const QDate& date : {kToday, kToday.addDays(-1)}) {
        EXPECT_EQ(column(rows(QStringLiteral(
                                  "SELECT DISTINCT end_yn FROM B_JAKUPJISI_MASTER WHERE jisi_date = ? ORDER BY end_yn"),
                              {date.toString(Qt::ISODate)})),
                  QStringList({"1", "2", "3"}))
            << date.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT seq FROM B_JAKUPJISI_MASTER WHERE juya_gubun IS NULL")).size(), 1);

    // Every running order has exactly one production row, and every number follows the order date.
    const Rows running = rows(QStringLiteral("SELECT j.prod_no, j.seq, j.jisi_date, p.op_seq, p.op_seq_sub, "
                                             "(SELECT COUNT(*) FROM P_SANGSAN_MASTER x WHERE x.seq = j.seq) "
                                             "FROM B_JAKUPJISI_MASTER j LEFT JOIN P_SANGSAN_MASTER p ON p.seq = j.seq "
                                             "WHERE j.end_yn = '2'"));
    ASSERT_GE(running.size(), 4);
    for (const QVariantList& r : running.rows) {
        const QString prefix = QDate::fromString(r[2].toString(), Qt::ISODate).toString(QStringLiteral("yyyyMMdd"));
        const QRegularExpression number(QStringLiteral("^%1\\d{3}$").arg(prefix));
        EXPECT_TRUE(number.match(r[0].toString()).hasMatch()) << r[0].toString().toStdString();
        EXPECT_EQ(r[1].toString(), r[0].toString() + QStringLiteral("001"));
        EXPECT_TRUE(number.match(r[3].toString()).hasMatch()) << r[3].toString().toStdString();
        EXPECT_EQ(r[4].toString(), r[3].toString() + QStringLiteral("001"));
        EXPECT_EQ(r[5].toInt(), 1) << r[1].toString().toStdString();
    }
}

TEST_P(DemoPlantTest, DataTheScreensNeed)
{
    const QString today = kToday.toString(Qt::ISODate);
    EXPECT_EQ(rows(QStringLiteral("SELECT order_no FROM P_PRODUCT_SUJU WHERE fin = 0")).size(), 25);
    EXPECT_FALSE(rows(QStringLiteral("SELECT order_no FROM P_PRODUCT_SUJU WHERE fin = 0 AND demand_date < ?"), {today})
                     .isEmpty());
    EXPECT_FALSE(rows(QStringLiteral("SELECT order_no FROM P_PRODUCT_SUJU WHERE fin = 0 AND demand_date = ?"), {today})
                     .isEmpty());

    EXPECT_EQ(column(rows(QStringLiteral("SELECT p.product_code FROM B_PRODUCT_MASTER p "
                                         "LEFT JOIN B_CAR c ON c.car_code = p.car_code WHERE c.car_code IS NULL"))),
              QStringList({"FG1099"}));

    const Rows leading = rows(QStringLiteral("SELECT lot_no, SUM(ipgo_su) - SUM(culgo_su) FROM S_PRODUCT_STORE "
                                             "WHERE lot_no LIKE ? GROUP BY lot_no"),
                              {QStringLiteral("%선진행재고%")});
    ASSERT_EQ(leading.size(), 1);
    EXPECT_GT(leading.rows.first().value(1).toDouble(), 0);

    // The running balance of each product's last ledger row is what its rows add up to.
    const Rows balances = rows(
        QStringLiteral("SELECT s.product_code, s.jego_su, (SELECT SUM(ipgo_su) - SUM(culgo_su) FROM S_PRODUCT_STORE t "
                       "WHERE t.product_code = s.product_code) FROM S_PRODUCT_STORE s "
                       "WHERE s.idx = (SELECT MAX(idx) FROM S_PRODUCT_STORE m WHERE m.product_code = s.product_code)"));
    ASSERT_FALSE(balances.isEmpty());
    for (const QVariantList& r : balances.rows)
        EXPECT_DOUBLE_EQ(r[1].toDouble(), r[2].toDouble()) << r[0].toString().toStdString();

    const Rows login = rows(QStringLiteral("SELECT employee_name FROM B_EMPLOYEE WHERE employee_no = ? AND pwd = ?"),
                            {QStringLiteral("E1001"), QStringLiteral("ADMIN1")});
    EXPECT_EQ(column(login), QStringList({"김철수"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, DemoPlantTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

TEST(CreateDemoDatabase, MakesANewFileAndNeverTouchesAnExistingOne)
{
    const TestDatabase scratch(DbEngine::Sqlite);
    TestTerminal terminal(scratch, false);
    const QString file = scratch.folder() + QStringLiteral("/demo.sqlite");

    ASSERT_TRUE(createDemoDatabase(file, {kTerminalIp, kToday}, terminal.notifier, terminal.log));
    const qint64 size = QFileInfo(file).size();
    EXPECT_GT(size, 0);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());

    EXPECT_FALSE(createDemoDatabase(file, {kTerminalIp, kToday}, terminal.notifier, terminal.log));
    EXPECT_EQ(terminal.notifier.shown.size(), 1);
    EXPECT_EQ(QFileInfo(file).size(), size);
}

// The standards that name a picture name one the demo drew beside its database.
TEST(CreateDemoDatabase, DrawsTheStandardsPicturesBesideTheDatabase)
{
    const TestDatabase scratch(DbEngine::Sqlite);
    TestTerminal terminal(scratch, false);
    const QString file = scratch.folder() + QStringLiteral("/demo.sqlite");
    ASSERT_TRUE(createDemoDatabase(file, {kTerminalIp, kToday}, terminal.notifier, terminal.log));

    ConnectionSettings settings;
    settings.engine = DbEngine::Sqlite;
    settings.sqliteFile = file;
    Database db(settings, terminal.notifier, terminal.log);
    ASSERT_TRUE(db.ConnectDb());
    Rows pictures;
    ASSERT_TRUE(db.OpenRows({QStringLiteral("SELECT process_test_num, path FROM Q_CHOJUNGJONGTEST_STD"
                                            " WHERE path <> '' ORDER BY process_test_num"),
                             {}},
                            QStringLiteral("test"), pictures));
    ASSERT_EQ(pictures.size(), 2);
    for (const QVariantList& standard : pictures.rows) {
        const QImage picture(standard.value(1).toString());
        EXPECT_FALSE(picture.isNull()) << standard.value(1).toString().toStdString();
        EXPECT_EQ(QFileInfo(standard.value(1).toString()).absolutePath(),
                  scratch.folder() + QStringLiteral("/standards"));
    }
}

} // namespace
