/*
 * Checks how a machine's products are listed with their remaining quantity and how a new work
 * order is numbered and written. The statement builders are first checked as plain functions with
 * the SQL Server dialect; the fixture's tests then run them against a database of each available
 * engine. The fixture creates the schema, seeds the demo plant for the terminal clock's day,
 * 2026-12-15, and reads the results back over the connection that the saving code used. Expected
 * numbers such as 20261215010 therefore depend on that clock and on the seeded orders.
 */
#include "workorders/NewWorkOrder.h"

#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "data/SqlServerDialect.h"
#include "fixtures/TestDatabase.h"
#include "fixtures/TsqlCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderedQuantity, TheWholeRemainingQuantityOrOne)
{
    // The fraction is cut off, not rounded: 12.7 gives 12. A result below 1 is raised to 1, so
    // 0.4, 0 and even -35 still give an order of one piece.
    const std::pair<double, int> cases[] = {{280, 280}, {12.7, 12}, {1, 1}, {0.4, 1}, {0, 1}, {-35, 1}};
    for (const auto& [remaining, ordered] : cases)
        EXPECT_EQ(orderedQuantity(remaining), ordered) << remaining;
}

TEST(NewWorkOrderStatements, ParseAsTsql)
{
    const SqlServerDialect d;
    // A one-digit day shows that the plan column's name has no leading zero: day_5, not day_05.
    const QDate day(2026, 12, 5);
    const Statement withSearch =
        newWorkOrderProductQuery(d, QStringLiteral("PR10"), QStringLiteral("R002"), QStringLiteral("6511"), day);
    EXPECT_TRUE(withSearch.sql.contains(QStringLiteral("day_5")));
    EXPECT_FALSE(withSearch.sql.contains(QStringLiteral("6511")));
    const NewWorkOrder order{QStringLiteral("PR10"), QStringLiteral("R002"), QStringLiteral("FG1003"),
                             QStringLiteral("86611-AA000"), 205};
    // Wildcards of the search text stand for themselves ("[" opens a character set on SQL Server).
    const Statement wildcards =
        newWorkOrderProductQuery(d, QStringLiteral("PR10"), QStringLiteral("R002"), QStringLiteral("10%_[!"), day);
    // The escape character goes before each of the four special characters, itself included:
    // 10%_[! becomes 10!%!_![!!, and the outer % signs let it match anywhere in a part number. The
    // check uses last(), so the search text must stay the last bound value.
    EXPECT_EQ(wildcards.values.last().toString(), QStringLiteral("%10!%!_![!!%"));
    EXPECT_TRUE(isStrictTsql(StatementList{
        withSearch,
        wildcards,
        newWorkOrderProductQuery(d, QStringLiteral("PR10"), QStringLiteral("R002"), {}, day),
        newWorkOrderInsert(order, QStringLiteral("20261205001"), QDateTime(day, QTime(9, 5, 7)),
                           QStringLiteral("E1001")),
    }));
}

class NewWorkOrderTest : public ::testing::TestWithParam<DbEngine> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(createSchema(db));
        ASSERT_TRUE(seedDemoPlant(db, {QStringLiteral("127.0.0.1"), today}));
    }

    // ASSERT_TRUE returns from this helper only: a failed statement marks the test as failed, but
    // the test goes on with its next line.
    void exec(const QString& sql, const QVariantList& values = {}) { ASSERT_TRUE(db.ExecSql({sql, values}, {})); }

    // "pumbun=remaining" of each listed product, ordered by part number.
    QStringList products(const QString& process, const QString& machine, const QString& search = {})
    {
        Rows rows;
        EXPECT_TRUE(db.OpenQuery(newWorkOrderProductQuery(db.dialect(), process, machine, search, today), rows));
        QStringList listed;
        for (qsizetype r = 0; r < rows.size(); ++r)
            listed << rows.value(r, productcolumn::kPartNo).toString() + u'=' +
                          QString::number(rows.value(r, productcolumn::kRemaining).toDouble());
        listed.sort();
        return listed;
    }

    // Reads one order back by its number. The columns stand in the same order as the expected
    // values of the numbering test, which compares them by position, so both lists have to change
    // together.
    Rows orderRow(const QString& prodNo)
    {
        Rows rows;
        db.OpenRows({QStringLiteral("SELECT seq, process_code, equipment_code, product_code, cproduct_code, pumbun, "
                                    "order_qty, end_yn, juya_gubun, jisi_date, last_date, last_time, user_id, "
                                    "palette_code, Plan_Qty, employee_Su, sunbun "
                                    "FROM B_JAKUPJISI_MASTER WHERE prod_no = ?"),
                     {prodNo}},
                    {}, rows);
        return rows;
    }

    int orderCount()
    {
        return db.QueryValue({QStringLiteral("SELECT COUNT(*) FROM B_JAKUPJISI_MASTER"), {}}, {}).toInt();
    }

    // Members are initialised in this order: the terminal needs the database, db refers into the
    // terminal, and today comes from the terminal's clock.
    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
    Database& db = terminal.db;
    const QDate today = terminal.clock.today();
};

TEST_P(NewWorkOrderTest, ListsTheMachinesProductsWithTodaysPlanLessTodaysProduction)
{
    // Today's column differs from the other days' so that reading another day shows.
    exec(QStringLiteral("UPDATE S_PRODUCTIONPLAN_TOTAL SET day_15 = 1000 WHERE product_code = 'SF2001'"));
    EXPECT_EQ(products(QStringLiteral("PR10"), QStringLiteral("R002")),
              (QStringList{QStringLiteral("86511-AA000=880"), QStringLiteral("86611-AA000=205")}));

    // Without a plan, or with today's plan already made, nothing remains; a product of no
    // registered vehicle model is not listed.
    exec(QStringLiteral("DELETE FROM S_PRODUCTIONPLAN_TOTAL WHERE product_code = 'FG1007'"));
    exec(QStringLiteral("UPDATE S_PRODUCTIONPLAN_TOTAL SET day_15 = 500 WHERE product_code = 'FG1006'"));
    EXPECT_EQ(products(QStringLiteral("PR20"), QStringLiteral("R004")),
              (QStringList{QStringLiteral("64101-L2000=0"), QStringLiteral("65710-AA000=600")}));
    // Part 86511-AA000 shows the same 880 here as on R002: the remaining quantity is the
    // product's, not a share per machine.
    EXPECT_EQ(products(QStringLiteral("PR10"), QStringLiteral("R001")),
              (QStringList{QStringLiteral("86511-AA000=880"), QStringLiteral("87721-S1000=0")}));

    // The text may stand in the middle of a number: 86511-AA000 contains 6511, 86611-AA000 does
    // not.
    EXPECT_EQ(products(QStringLiteral("PR10"), QStringLiteral("R002"), QStringLiteral("6511")),
              QStringList{QStringLiteral("86511-AA000=880")});
    EXPECT_TRUE(products(QStringLiteral("PR20"), QStringLiteral("R002")).isEmpty());
    EXPECT_TRUE(products({}, {}).isEmpty());
}

// A search text finds the part numbers that contain it as typed: "%", "_" and "!" (the escape
// character) are no wildcards.
TEST_P(NewWorkOrderTest, APartNumberSearchTakesWildcardCharactersLiterally)
{
    // Some of these numbers contain a special character, others would match only if it worked as a
    // wildcard: 10% must not find AB-100, and A_1 must not find AB1-X or A!1-X.
    for (const char* pumbun : {"AB-10%", "AB-100", "A_1-X", "AB1-X", "A!1-X", "[A]1-X"}) {
        const QString code = QStringLiteral("P-") + QString::fromUtf8(pumbun);
        // The vehicle model is copied from FG1003 because a product without a registered one would
        // not be listed.
        exec(QStringLiteral("INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, car_code)"
                            " SELECT ?, ?, ?, car_code FROM B_PRODUCT_MASTER WHERE product_code = 'FG1003'"),
             {code, QString::fromUtf8(pumbun), QStringLiteral("시험 부품")});
        exec(QStringLiteral("INSERT INTO B_EQUIPMENT_TIME (equipment_code, process_code, product_code)"
                            " VALUES ('R002', 'PR10', ?)"),
             {code});
    }
    const struct {
        const char* search;
        QStringList found;
    } cases[] = {
        {"10%", {"AB-10%=0"}},
        {"A_1", {"A_1-X=0"}},
        {"A!1", {"A!1-X=0"}},
        {"[A]", {"[A]1-X=0"}},
        {"10", {"AB-10%=0", "AB-100=0"}},
        {"1-X", {"A!1-X=0", "AB1-X=0", "A_1-X=0", "[A]1-X=0"}},
    };
    for (const auto& c : cases) {
        QStringList expected = c.found;
        expected.sort();
        EXPECT_EQ(products(QStringLiteral("PR10"), QStringLiteral("R002"), QString::fromUtf8(c.search)), expected)
            << c.search;
    }
}

TEST_P(NewWorkOrderTest, TheFirstOrderOfADayIsNumber001AndTheNextOne002)
{
    const QDateTime tomorrow(today.addDays(1), QTime(7, 5, 9));
    // The blanks around R002 and the fraction of 205.6 are there to be removed: the stored row
    // must hold R002 and 205.
    const NewWorkOrder order{QStringLiteral("PR10"), QStringLiteral(" R002 "), QStringLiteral("FG1003"),
                             QStringLiteral("86611-AA000"), 205.6};

    const NewWorkOrderSave first = saveNewWorkOrder(db, order, tomorrow, QStringLiteral("E1003"), {});
    const NewWorkOrderSave second = saveNewWorkOrder(db, order, tomorrow, QStringLiteral("E1003"), {});

    ASSERT_TRUE(first.result);
    ASSERT_TRUE(second.result);
    // A number is the order date as yyyyMMdd followed by a three-digit counter: 2026-12-16 and 001
    // give 20261216001. The seq adds another 001 to it.
    EXPECT_EQ(first.prodNo, "20261216001");
    EXPECT_EQ(second.prodNo, "20261216002");
    const Rows row = orderRow(first.prodNo);
    ASSERT_EQ(row.size(), 1);
    const QVariantList expected{"20261216001001",
                                "PR10",
                                "R002",
                                "FG1003",
                                "FG1003",
                                "86611-AA000",
                                205,
                                "1",
                                "1",
                                "2026-12-16",
                                "2026-12-16",
                                "070509",
                                "E1003",
                                "",
                                0,
                                1,
                                "1"};
    for (qsizetype c = 0; c < row.columns.size(); ++c)
        EXPECT_EQ(row.rows[0][c].toString(), expected[c].toString()) << row.columns[c].toStdString();
    EXPECT_EQ(orderRow(second.prodNo).value(0, QStringLiteral("seq")).toString(), "20261216002001");

    // Today already has orders 001 to 009.
    EXPECT_EQ(saveNewWorkOrder(db, order, terminal.clock.now(), {}, {}).prodNo, "20261215010");
}

// Plant programs find "no pallet", "no worker" and so on with = ''; a NULL is missed by them and
// refused by NOT NULL columns. The produced quantities stay unwritten until the job end.
TEST_P(NewWorkOrderTest, ColumnsToBeEmptyAreWrittenAsEmptyTextNotNull)
{
    const NewWorkOrder order{QStringLiteral("PR10"), QStringLiteral("R002"), QStringLiteral("FG1003"),
                             QStringLiteral("86611-AA000"), 205};
    const NewWorkOrderSave save = saveNewWorkOrder(db, order, terminal.clock.now(), QStringLiteral("E1003"), {});
    ASSERT_TRUE(save.result);

    // The condition is joined into the SQL text, from names fixed in this test, while the order
    // number is bound. The count is 1 when the condition holds for that order.
    const auto count = [&](const QString& condition) {
        return db
            .QueryValue({QStringLiteral("SELECT COUNT(*) FROM B_JAKUPJISI_MASTER WHERE prod_no = ? AND ") + condition,
                         {save.prodNo}},
                        {})
            .toInt();
    };
    for (const char* column : {"palette_code", "employee", "employee_No", "Bom_Code", "jisi_time"}) {
        // NULL = '' is not true in SQL, so this count is 1 only for a stored empty text; the next
        // check states the same rule from the other side.
        EXPECT_EQ(count(QString::fromUtf8(column) + QStringLiteral(" = ''")), 1) << column;
        EXPECT_EQ(count(QString::fromUtf8(column) + QStringLiteral(" IS NULL")), 0) << column;
    }
    EXPECT_EQ(count(QStringLiteral("qty IS NULL AND bad_qty IS NULL")), 1);
}

TEST_P(NewWorkOrderTest, TheThousandthOrderOfADayIsRefusedAndNothingIsWritten)
{
    // One row with counter 999 is enough to use up the day's three digits; the next number would
    // need a fourth.
    exec(QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq) VALUES ('20261216999', '20261216999001')"));
    const int before = orderCount();
    const NewWorkOrder order{QStringLiteral("PR10"), QStringLiteral("R002"), QStringLiteral("FG1003"),
                             QStringLiteral("86611-AA000"), 0};

    const NewWorkOrderSave save =
        saveNewWorkOrder(db, order, QDateTime(today.addDays(1), QTime(8, 0)), QStringLiteral("E1003"), {});

    EXPECT_FALSE(save.result);
    EXPECT_TRUE(save.result.refusal.contains(QStringLiteral("20261216")));
    EXPECT_TRUE(save.prodNo.isEmpty());
    EXPECT_EQ(orderCount(), before);
}

// Runs each TEST_P above once per engine, with the engine in the test's name. The two plain TESTs
// need no database and run once.
INSTANTIATE_TEST_SUITE_P(Engines, NewWorkOrderTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
