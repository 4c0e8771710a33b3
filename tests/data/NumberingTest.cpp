#include "data/Numbering.h"
#include "fixtures/TestDatabase.h"

#include <QSet>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(NextNumberAfter, FollowsTheHighestNumberOfThePrefix)
{
    struct Case {
        const char* highest;
        std::optional<QString> next;
    };
    const Case cases[] = {
        {"", QStringLiteral("20261215001")},
        {"20261215001", QStringLiteral("20261215002")},
        {"20261215009", QStringLiteral("20261215010")},
        {"20261215998", QStringLiteral("20261215999")},
        {"20261215999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextNumberAfter(QStringLiteral("20261215"), QString::fromLatin1(c.highest)), c.next) << c.highest;
}

class NumberingTest : public ::testing::TestWithParam<DbEngine> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(terminal.db.ExecSql({QStringLiteral("CREATE TABLE T_NUM (no VARCHAR(20) PRIMARY KEY, "
                                                        "made VARCHAR(10))"),
                                         {}},
                                        {}));
    }
    // Takes a number and inserts it in one transaction, as every numbering screen does.
public:
    static TxResult insertNext(Database& db, const QString& prefix, QString* taken = nullptr)
    {
        return db.RunTransaction(QStringLiteral("채번"), [&](Transaction& tx) {
            const std::optional<QString> no = takeNextNumber(tx, {QStringLiteral("T_NUM"), QStringLiteral("no"), prefix, {}, {}});
            if (!no)
                return false;
            if (taken)
                *taken = *no;
            return tx.exec({QStringLiteral("INSERT INTO T_NUM (no, made) VALUES (?, ?)"), {*no, prefix}}, 1);
        });
    }

    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
};

TEST_P(NumberingTest, NumbersPerPrefixAndRefusesTheThousandth)
{
    QString no;
    ASSERT_TRUE(insertNext(terminal.db, QStringLiteral("20261215"), &no));
    EXPECT_EQ(no, QStringLiteral("20261215001"));
    ASSERT_TRUE(insertNext(terminal.db, QStringLiteral("20261215"), &no));
    EXPECT_EQ(no, QStringLiteral("20261215002"));
    ASSERT_TRUE(insertNext(terminal.db, QStringLiteral("20261214"), &no));
    EXPECT_EQ(no, QStringLiteral("20261214001")) << "another date starts again at 001";

    // A longer number with the same beginning is not a number of this rule.
    ASSERT_TRUE(terminal.db.ExecSql({QStringLiteral("INSERT INTO T_NUM (no) VALUES ('20261215777001')"), {}}, {}));
    ASSERT_TRUE(terminal.db.ExecSql({QStringLiteral("INSERT INTO T_NUM (no) VALUES ('20261213999')"), {}}, {}));
    ASSERT_TRUE(insertNext(terminal.db, QStringLiteral("20261215"), &no));
    EXPECT_EQ(no, QStringLiteral("20261215003"));

    const TxResult refused = insertNext(terminal.db, QStringLiteral("20261213"));
    EXPECT_FALSE(refused.committed);
    EXPECT_TRUE(refused.refusal.contains(QStringLiteral("999")));
    EXPECT_EQ(terminal.db.QueryValue({QStringLiteral("SELECT COUNT(*) FROM T_NUM WHERE made = '20261213'"), {}}, {}).toInt(), 0);
}

// The highest number of a date is a seek of the number's index on every engine, also where the
// collation keeps a LIKE pattern from seeking (PostgreSQL outside the C locale): the start of a
// new date must not read every number ever given.
TEST_P(NumberingTest, TheHighestNumberOfADateSeeksTheIndex)
{
    StatementList numbers;
    for (int day = 1; day <= 28; ++day) {
        for (int n = 1; n <= 150; ++n)
            numbers << Statement{QStringLiteral("INSERT INTO T_NUM (no) VALUES (?)"),
                                 {QStringLiteral("202611%1%2").arg(day, 2, 10, QLatin1Char('0')).arg(n, 3, 10, QLatin1Char('0'))}};
    }
    ASSERT_TRUE(terminal.db.ExecSqlList(numbers, {}));
    ASSERT_TRUE(terminal.db.ExecSql({QStringLiteral("ANALYZE"), {}}, {}));
    const bool sqlite = GetParam() == DbEngine::Sqlite;
    const Statement query = highestNumberQuery({QStringLiteral("T_NUM"), QStringLiteral("no"), QStringLiteral("20261115"), {}, {}});
    // The values written in (PostgreSQL prepares no EXPLAIN): digits, underscores and no quotes.
    QString sql = query.sql;
    for (const QVariant& value : query.values)
        sql.replace(sql.indexOf(u'?'), 1, u'\'' + value.toString() + u'\'');
    Rows plan;
    ASSERT_TRUE(terminal.db.OpenQuery(
        {(sqlite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) + sql, {}}, plan));
    QStringList lines;
    for (const QVariantList& row : plan.rows)
        lines << row.last().toString();
    const QString text = lines.join(u'\n');
    if (sqlite) {
        EXPECT_TRUE(text.contains(QStringLiteral("SEARCH T_NUM USING"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("SCAN T_NUM"))) << text.toStdString();
    } else {
        // A backward scan of the whole index, filtered by the pattern, would be an index scan too.
        EXPECT_TRUE(text.contains(QStringLiteral("(no >= '20261115000'::text) AND (no <= '20261115999'::text)")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Seq Scan"))) << text.toStdString();
    }
    QString no;
    ASSERT_TRUE(insertNext(terminal.db, QStringLiteral("20261115"), &no));
    EXPECT_EQ(no, QStringLiteral("20261115151"));
}

INSTANTIATE_TEST_SUITE_P(Engines, NumberingTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

// Two terminals, each with its own connection, numbering the same prefix at the same moment.
TEST(NumberingConcurrency, TwoTerminalsNeverTakeTheSameNumber)
{
    for (DbEngine engine : availableEngines()) {
        SCOPED_TRACE(engineTestName(engine));
        TestDatabase database(engine);
        {
            TestTerminal setup(database);
            ASSERT_TRUE(setup.db.ExecSql({QStringLiteral("CREATE TABLE T_NUM (no VARCHAR(20), made VARCHAR(10))"), {}}, {}));
        }
        constexpr int kRounds = 150;
        QStringList taken[2];
        int failures[2] = {0, 0};
        auto terminalRun = [&](int t) {
            TestTerminal terminal(database);
            for (int i = 0; i < kRounds; ++i) {
                QString no;
                const QString prefix = QStringLiteral("2026121%1").arg(i % 3);
                if (NumberingTest::insertNext(terminal.db, prefix, &no))
                    taken[t] << no;
                else
                    ++failures[t];
            }
        };
        std::thread first(terminalRun, 0);
        std::thread second(terminalRun, 1);
        first.join();
        second.join();

        EXPECT_EQ(failures[0] + failures[1], 0);
        const QStringList all = taken[0] + taken[1];
        EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << "a number was handed out twice";
        TestTerminal check(database);
        EXPECT_EQ(check.db.QueryValue({QStringLiteral("SELECT COUNT(DISTINCT no) FROM T_NUM"), {}}, {}).toInt(), 2 * kRounds);
    }
}

} // namespace
