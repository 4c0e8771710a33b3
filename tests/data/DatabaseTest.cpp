#include "fixtures/TestDatabase.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class DatabaseTest : public ::testing::TestWithParam<DbEngine> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(terminal.db.isOpen());
        ASSERT_TRUE(terminal.db.ExecSql({QStringLiteral("CREATE TABLE T_ITEM (code VARCHAR(20) PRIMARY KEY, "
                                                        "name VARCHAR(100), qty INTEGER)"),
                                         {}},
                                        QStringLiteral("setup")));
    }

    Statement insert(const QString& code, const QVariant& name, int qty)
    {
        return {QStringLiteral("INSERT INTO T_ITEM (code, name, qty) VALUES (?, ?, ?)"), {code, name, qty}};
    }
    QVariant count() { return terminal.db.QueryValue({QStringLiteral("SELECT COUNT(*) FROM T_ITEM"), {}}, {}); }
    QString logText()
    {
        QFile file(terminal.log.fileFor(terminal.clock.now()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
};

TEST_P(DatabaseTest, ListCommitsTogetherOrRollsBackTogether)
{
    Database& db = terminal.db;
    EXPECT_TRUE(db.ExecSqlList(
        {insert(QStringLiteral("A"), QStringLiteral("a"), 1), insert(QStringLiteral("B"), QStringLiteral("b"), 2)},
        QStringLiteral("목록")));
    EXPECT_EQ(count().toInt(), 2);

    // The second statement breaks the key: the first one's row must not stay.
    EXPECT_FALSE(db.ExecSqlList(
        {insert(QStringLiteral("C"), QStringLiteral("c"), 3), insert(QStringLiteral("A"), QStringLiteral("dup"), 4)},
        QStringLiteral("목록")));
    EXPECT_EQ(count().toInt(), 2);
    ASSERT_EQ(terminal.notifier.shown.size(), 1) << "the error's description is shown";
    EXPECT_FALSE(terminal.notifier.shown.first().text.isEmpty());
    EXPECT_TRUE(logText().contains(QStringLiteral("ERR LOCATION : 목록 / ")));
    EXPECT_FALSE(terminal.notifier.busy());
}

// A change that hits another number of rows than it must (the row was changed or removed by
// another terminal since the screen read it) is reported like a failing statement.
TEST_P(DatabaseTest, BatchRowCountMismatchRollsBackAndSaysWhy)
{
    Database& db = terminal.db;
    ASSERT_TRUE(db.ExecSql(insert(QStringLiteral("A"), QStringLiteral("a"), 1), {}));
    const StatementList batch{
        {QStringLiteral("UPDATE T_ITEM SET qty = 10 WHERE code = ?"), {QStringLiteral("A")}},
        {QStringLiteral("UPDATE T_ITEM SET qty = 20 WHERE code = ?"), {QStringLiteral("NONE")}},
    };
    EXPECT_FALSE(db.ExecSqlBatch(batch, QStringLiteral("일보"), 1));
    EXPECT_EQ(db.QueryValue({QStringLiteral("SELECT qty FROM T_ITEM WHERE code = 'A'"), {}}, {}).toInt(), 1);
    ASSERT_EQ(terminal.notifier.shown.size(), 1);
    EXPECT_EQ(terminal.notifier.shown.first().text,
              QStringLiteral("저장할 자료가 그사이 바뀌어 저장하지 않았습니다 (예상 1건, 실제 0건).\n"
                             "화면을 다시 조회한 후 시도하여 주십시오."));
    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("ERR NO(-1) : 행 수가 다릅니다 (예상 1, 실제 0): "
                                            "UPDATE T_ITEM SET qty = 20 WHERE code = ?")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("ERR LOCATION : 일보 / 저장할 자료가"))) << log.toStdString();
    EXPECT_FALSE(terminal.notifier.busy());

    EXPECT_TRUE(db.ExecSqlBatch(batch.mid(0, 1), QStringLiteral("일보"), 1));
    EXPECT_EQ(db.QueryValue({QStringLiteral("SELECT qty FROM T_ITEM WHERE code = 'A'"), {}}, {}).toInt(), 10);
}

// A server that reports a refused lock as a status (SQL Server's sp_getapplock) must not let the
// transaction go on without the lock.
// The lock statement's row: its status and, where it reads one, the transactions it found open.
// A lock asked for outside any transaction is a fault of its own, never taken for a wait.
TEST_P(DatabaseTest, ALockThatIsNotGrantedFailsTheTransaction)
{
    const struct {
        const char* row;
        bool granted;
        const char* logged;
    } cases[] = {
        {"0", true, nullptr},
        {"1", true, nullptr},
        {"0, 1", true, nullptr},
        {"1, 2", true, nullptr},
        {"-1", false, "ERR NO(-1) : 잠금을 얻지 못했습니다 (상태 -1): B_EQUIPMENT:R001"},
        {"-3, 1", false, "ERR NO(-3) : 잠금을 얻지 못했습니다 (상태 -3): B_EQUIPMENT:R001"},
        {"-999, 0", false, "ERR NO(-999) : 잠금을 얻을 트랜잭션이 열려 있지 않습니다 (상태 -999): B_EQUIPMENT:R001"},
        {"0, 0", false, "ERR NO(-999) : 잠금을 얻을 트랜잭션이 열려 있지 않습니다 (상태 0): B_EQUIPMENT:R001"},
        {"0, NULL", false, "ERR NO(-999) : 잠금을 얻을 트랜잭션이 열려 있지 않습니다 (상태 0): B_EQUIPMENT:R001"},
    };
    int written = 0;
    for (const auto& c : cases) {
        terminal.notifier.shown.clear();
        const Statement lock{QStringLiteral("SELECT ") + QString::fromLatin1(c.row), {}};
        const TxResult result = terminal.db.RunTransaction(QStringLiteral("작업시작"), [&](Transaction& tx) {
            return tx.takeLock(lock, QStringLiteral("B_EQUIPMENT:R001")) &&
                   tx.exec(insert(QStringLiteral("L%1").arg(written + 1), QStringLiteral("l"), 1));
        });
        EXPECT_EQ(result.committed, c.granted) << c.row;
        EXPECT_EQ(terminal.notifier.shown.size(), c.granted ? 0 : 1) << c.row;
        if (c.granted)
            ++written;
        else
            EXPECT_TRUE(logText().contains(QString::fromUtf8(c.logged))) << c.row << "\n" << logText().toStdString();
    }
    EXPECT_EQ(count().toInt(), written) << "only the granted ones wrote";
    EXPECT_TRUE(logText().contains(QStringLiteral("ERR LOCATION : 작업시작 / 다른 단말기의 저장을 기다리다")));
    EXPECT_TRUE(logText().contains(QStringLiteral("ERR LOCATION : 작업시작 / 데이터베이스 트랜잭션이 시작되지 않아")));

    // The engine's own lock answers with no status and is granted.
    EXPECT_TRUE(terminal.db.RunTransaction({}, [](Transaction& tx) { return tx.lock(QStringLiteral("T:1")); }));
}

TEST_P(DatabaseTest, NullsMissingRowsAndFailuresOfLookups)
{
    Database& db = terminal.db;
    ASSERT_TRUE(db.ExecSql(insert(QStringLiteral("N"), nullText(), 5), {}));
    const Statement byCode{QStringLiteral("SELECT name, qty FROM T_ITEM WHERE code = ?"), {QStringLiteral("N")}};
    const Statement none{QStringLiteral("SELECT name, qty FROM T_ITEM WHERE code = ?"), {QStringLiteral("X")}};

    EXPECT_EQ(db.QueryValue(byCode, {}), QVariant(QString()));
    EXPECT_EQ(db.QueryValue(none, {}), QVariant(QString()));

    const QVariantList first = db.QueryFirstRow(byCode, {});
    ASSERT_EQ(first.size(), 2);
    EXPECT_TRUE(first[0].isNull());
    EXPECT_EQ(first[1].toInt(), 5);
    EXPECT_EQ(db.QueryFirstRow(none, {}), QVariantList{QString()});

    Rows rows;
    EXPECT_FALSE(db.OpenRows(none, {}, rows));
    EXPECT_TRUE(db.OpenRows(byCode, {}, rows));
    EXPECT_EQ(rows.value(0, QStringLiteral("QTY")).toInt(), 5);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());

    const Statement broken{QStringLiteral("SELECT nothing FROM T_MISSING"), {}};
    EXPECT_TRUE(db.QueryFirstRow(broken, QStringLiteral("조회")).isEmpty());
    EXPECT_EQ(db.QueryValue(broken, QStringLiteral("조회")), QVariant(QString()));
    EXPECT_EQ(terminal.notifier.shown.size(), 2);
    EXPECT_TRUE(db.isOpen()) << "a failed query does not drop a live connection";
}

TEST_P(DatabaseTest, ValuesAreStoredVerbatim)
{
    const QString nasty = QStringLiteral("O'Brien; DROP TABLE T_ITEM; -- \"따옴표\" ?");
    ASSERT_TRUE(terminal.db.ExecSql(insert(QStringLiteral("Q"), nasty, 1), {}));
    EXPECT_EQ(
        terminal.db.QueryValue({QStringLiteral("SELECT name FROM T_ITEM WHERE name = ?"), {nasty}}, {}).toString(),
        nasty);
    EXPECT_EQ(count().toInt(), 1);
}

TEST_P(DatabaseTest, RefusedTransactionWritesNothingAndShowsNothing)
{
    const TxResult result = terminal.db.RunTransaction(QStringLiteral("시작"), [&](Transaction& tx) {
        return tx.exec(insert(QStringLiteral("R"), QStringLiteral("r"), 1)) && tx.refuse(QStringLiteral("설비 사용중"));
    });
    EXPECT_FALSE(result.committed);
    EXPECT_EQ(result.refusal, QStringLiteral("설비 사용중"));
    EXPECT_EQ(count().toInt(), 0);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// Repeated statements run from a prepared form kept per connection: a kept query must still see
// what another terminal wrote since, and must not stand in the way of a change to its table.
TEST_P(DatabaseTest, KeptStatementsSeeOtherTerminalsWritesAndLetTheTableChange)
{
    TestTerminal other{database};
    const Statement qtyOf{QStringLiteral("SELECT qty FROM T_ITEM WHERE code = ?"), {QStringLiteral("A")}};
    const Statement setQty{QStringLiteral("UPDATE T_ITEM SET qty = ? WHERE code = ?"), {5, QStringLiteral("A")}};
    ASSERT_TRUE(terminal.db.ExecSql(insert(QStringLiteral("A"), QStringLiteral("a"), 1), {}));
    EXPECT_EQ(terminal.db.QueryValue(qtyOf, {}).toInt(), 1);

    ASSERT_TRUE(other.db.ExecSql(setQty, {}));
    EXPECT_EQ(terminal.db.QueryValue(qtyOf, {}).toInt(), 5);

    ASSERT_TRUE(other.db.ExecSql({QStringLiteral("ALTER TABLE T_ITEM ADD note VARCHAR(10)"), {}}, {}));
    EXPECT_EQ(terminal.db.QueryValue(qtyOf, {}).toInt(), 5);
    ASSERT_TRUE(terminal.db.ExecSql({QStringLiteral("DROP TABLE T_ITEM"), {}}, {}));
    EXPECT_TRUE(other.notifier.shown.isEmpty() && terminal.notifier.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, DatabaseTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

// Every new connection gets the engine's session set-up (the command time-out on the servers).
TEST_P(DatabaseTest, NewConnectionsGetTheSessionSetUp)
{
    const Statement setting{GetParam() == DbEngine::Postgres ? QStringLiteral("SHOW statement_timeout")
                                                             : QStringLiteral("PRAGMA journal_mode"),
                            {}};
    const QString expected = GetParam() == DbEngine::Postgres ? QStringLiteral("100s") : QStringLiteral("wal");
    EXPECT_EQ(terminal.db.QueryValue(setting, {}).toString(), expected);
    ASSERT_TRUE(terminal.db.ConnectDb());
    EXPECT_EQ(terminal.db.QueryValue(setting, {}).toString(), expected);
}

TEST(DatabaseConnect, MissingSqliteFileFailsWithBothLines)
{
    TestDatabase database(DbEngine::Sqlite);
    ConnectionSettings settings = database.settings();
    settings.sqliteFile += QStringLiteral(".missing");
    RecordingNotifier notifier;
    FixedClock clock(QDateTime::currentDateTime());
    ErrorLog log(database.folder(), clock);
    Database db(settings, notifier, log);
    EXPECT_FALSE(db.ConnectDb());
    EXPECT_FALSE(db.isOpen());
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_TRUE(notifier.shown.first().text.startsWith(QStringLiteral("데이타베이스를 OPEN 할수 없습니다.\nCAUSE - ")));
    EXPECT_FALSE(notifier.busy());
}

TEST(DatabaseConnect, OdbcTextQuotesValuesSoTheyCannotAddAttributes)
{
    ConnectionSettings settings;
    settings.server = QStringLiteral("10.1.1.5,1433");
    settings.user = QStringLiteral("mes");
    settings.password = QStringLiteral("pa;ss}word");
    EXPECT_EQ(odbcConnectionText(settings, QStringLiteral("MES_ORV")),
              QStringLiteral("DRIVER={SQL Server};Server=10.1.1.5,1433;UID=mes;PWD={pa;ss}}word}; database =MES_ORV;"));
}

// The server goes away under a running terminal: the failing operation asks to reconnect, and
// after Retry the terminal works again without losing what was committed.
TEST(DatabasePostgres, ReconnectsAfterServerRestart)
{
    const QByteArray restart = qgetenv("MES_TEST_PG_RESTART");
    if (!postgresAvailable() || restart.isEmpty() || qgetenv("MES_TEST_SERIAL") != "1")
        GTEST_SKIP() << "runs alone (ctest entry tests_data_server_restart) with the server test.sh started";
    TestDatabase database(DbEngine::Postgres);
    TestTerminal terminal(database);
    ASSERT_TRUE(terminal.db.ExecSql({QStringLiteral("CREATE TABLE T_KEEP (v INTEGER)"), {}}, {}));
    ASSERT_TRUE(terminal.db.ExecSql({QStringLiteral("INSERT INTO T_KEEP VALUES (7)"), {}}, {}));
    // Prepared on the old connection: the reconnected terminal must prepare it anew.
    const Statement kept{QStringLiteral("SELECT v FROM T_KEEP WHERE v = ?"), {7}};
    ASSERT_EQ(terminal.db.QueryValue(kept, {}).toInt(), 7);

    ASSERT_EQ(QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromLocal8Bit(restart)}), 0);

    terminal.notifier.retryAnswers = {true};
    EXPECT_EQ(terminal.db.QueryValue({QStringLiteral("SELECT v FROM T_KEEP"), {}}, QStringLiteral("조회")),
              QVariant(QString()));
    ASSERT_EQ(terminal.notifier.questions.size(), 1);
    EXPECT_TRUE(terminal.notifier.texts().contains(QStringLiteral("접속되었습니다.")));
    EXPECT_TRUE(terminal.db.isOpen());
    EXPECT_EQ(terminal.db.QueryValue(kept, {}).toInt(), 7);
}

TEST(DatabasePostgres, OpenQuerySwitchesToTheChosenDatabase)
{
    if (!postgresAvailable())
        GTEST_SKIP() << "needs the test server started by test.sh";
    TestDatabase database(DbEngine::Postgres);
    TestTerminal terminal(database);
    const QString other = database.createSibling();
    const Statement which{QStringLiteral("SELECT current_database()"), {}};
    Rows rows;
    ASSERT_TRUE(terminal.db.OpenQuery(which, rows));
    EXPECT_EQ(rows.rows.first().first().toString(), database.settings().dbName);
    terminal.db.setDbName(other);
    ASSERT_TRUE(terminal.db.OpenQuery(which, rows));
    EXPECT_EQ(rows.rows.first().first().toString(), other);
}

} // namespace
