#include "data/SqlDialect.h"
#include "data/SqlServerDialect.h"
#include "fixtures/StatementRegistry.h"
#include "fixtures/TsqlCheck.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString kSeqText = QStringLiteral("20261215001001");

TEST(RenderForSqlServer, NumbersPlaceholdersOutsideQuotesOnly)
{
    const struct {
        const char* sql;
        const char* rendered;
    } cases[] = {
        {"SELECT a FROM t WHERE b = ? AND c LIKE ?", "SELECT a FROM t WHERE b = @p1 AND c LIKE @p2"},
        {"SELECT '?', 'it''s ?' FROM t WHERE b = ?", "SELECT '?', 'it''s ?' FROM t WHERE b = @p1"},
        {"SELECT a AS [why?], b AS [x]]?] FROM t WHERE c = ?", "SELECT a AS [why?], b AS [x]]?] FROM t WHERE c = @p1"},
        {"SELECT \"a?\" FROM t WHERE b IN (?, ?)", "SELECT \"a?\" FROM t WHERE b IN (@p1, @p2)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(renderForSqlServer({QString::fromUtf8(c.sql), {}}), QString::fromUtf8(c.rendered)) << c.sql;
}

// Statements the builders produce today that SQL Server would refuse: registry name and the rule
// each breaks. Builders outside the data layer are mended on their own branches; a line here keeps
// its fault visible until then and fails the test once the builder is mended, to be removed. None
// today.
const QHash<QString, QString> kKnownFaults;

QStringList rulesOf(const QList<TsqlFault>& faults)
{
    QStringList rules;
    for (const TsqlFault& fault : faults)
        rules << fault.rule;
    return rules;
}

// Every statement builder, each branch, as SQL Server receives it.
TEST(TsqlStatements, EveryBuiltStatementIsStrictTsql)
{
    EXPECT_TRUE(isStrictTsql(everyBuiltStatement(SqlServerDialect()), kKnownFaults));
}

// Every kind of lock, as the transaction that takes it sends it: inside a transaction the dialect
// opened itself, never as the first statement of one the driver only announced.
TEST(TsqlStatements, EveryLockIsTakenInsideATransactionTheDialectBegan)
{
    const SqlServerDialect dialect;
    QList<NamedTransaction> transactions;
    for (const NamedStatement& lock : everyLockStatement(dialect))
        transactions.append({lock.name, transactionAsSent(dialect, {lock.statement})});
    ASSERT_GE(transactions.size(), 8);
    EXPECT_TRUE(sendsItsLocksInsideATransaction(transactions));
}

// The order check itself: a lock batch first, or after the commit, is refused; begun first, taken.
TEST(StrictTsqlCheck, RefusesALockThatNoTransactionHolds)
{
    const Statement lock = SqlServerDialect().locks({QStringLiteral("P_SANGSAN_MASTER:20261215001001")});
    const Statement begin{QStringLiteral("BEGIN TRANSACTION"), {}};
    const Statement commit{QStringLiteral("COMMIT TRANSACTION"), {}};
    const Statement read{QStringLiteral("SELECT qty FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"), {kSeqText}};
    const struct {
        const char* name;
        QList<Statement> sent;
        bool taken;
    } cases[] = {
        {"the driver's manual commit: the lock first", {lock, read}, false},
        {"a read before the lock opens no transaction here either", {read, lock}, false},
        {"a lock after the commit", {begin, lock, commit, lock}, false},
        {"begun by the dialect", {begin, lock, read, commit}, true},
        {"begun by a transaction's short name", {{QStringLiteral("BEGIN TRAN"), {}}, lock}, true},
    };
    for (const auto& c : cases) {
        const ::testing::AssertionResult verdict =
            sendsItsLocksInsideATransaction({{QString::fromUtf8(c.name), c.sent}});
        EXPECT_EQ(bool(verdict), c.taken) << c.name << verdict.message();
        if (!c.taken)
            EXPECT_NE(std::string(verdict.message()).find("lock outside transaction"), std::string::npos)
                << verdict.message();
    }
}

// The registry rendered in the other engines' dialects: every construct of theirs that SQL Server
// refuses is emitted by some builder there, and the check catches it.
TEST(StrictTsqlCheck, CatchesWhatTheOtherDialectsEmit)
{
    const struct {
        const char* rule;
        DbEngine engine;
    } cases[] = {
        {"LIMIT", DbEngine::Sqlite},
        {"||", DbEngine::Sqlite},
        {"strftime", DbEngine::Sqlite},
        {"'now'", DbEngine::Sqlite},
        {"BEGIN IMMEDIATE", DbEngine::Sqlite},
        {"AUTOINCREMENT", DbEngine::Sqlite},
        {"double-quoted identifier", DbEngine::Sqlite},
        {"LIMIT", DbEngine::Postgres},
        {"LATERAL", DbEngine::Postgres},
        {"||", DbEngine::Postgres},
        {"to_char", DbEngine::Postgres},
        {"LOCALTIMESTAMP", DbEngine::Postgres},
        {"pg_advisory_xact_lock", DbEngine::Postgres},
        {"hashtext", DbEngine::Postgres},
        {"GENERATED AS IDENTITY", DbEngine::Postgres},
        {"double-quoted identifier", DbEngine::Postgres},
    };
    const QList<DbEngine> engines{DbEngine::Sqlite, DbEngine::Postgres};
    QStringList texts;
    QList<DbEngine> engineOf;
    for (DbEngine engine : engines) {
        for (const NamedStatement& statement : everyBuiltStatement(*SqlDialect::create(engine))) {
            texts << renderForSqlServer(statement.statement);
            engineOf << engine;
        }
    }
    const TsqlVerdicts verdicts = checkStrictTsql(texts);
    ASSERT_TRUE(verdicts.error.isEmpty()) << verdicts.error.toStdString();

    QHash<DbEngine, QSet<QString>> caught;
    for (int i = 0; i < texts.size(); ++i) {
        for (const QString& rule : rulesOf(verdicts.faults[i]))
            caught[engineOf[i]].insert(rule);
    }
    for (const auto& c : cases) {
        EXPECT_TRUE(caught[c.engine].contains(QString::fromUtf8(c.rule)))
            << c.rule << " in " << SqlDialect::create(c.engine)->name().toStdString();
    }
}

// One statement per fault, each refused for that reason and named in the failure.
TEST(StrictTsqlCheck, RefusesEachFaultWithItsReason)
{
    const struct {
        const char* rule;
        const char* sql;
    } cases[] = {
        {"LIMIT", "SELECT employee_no FROM B_EMPLOYEE ORDER BY employee_no LIMIT 1"},
        {"||", "SELECT employee_no || employee_name AS [작업자] FROM B_EMPLOYEE"},
        {"strftime", "SELECT strftime(N'%Y', last_date) AS [연도] FROM P_PRODUCT_SUJU"},
        {"'now'", "SELECT CONVERT(VARCHAR(10), 'now', 120) AS [SDATE]"},
        {"to_char", "SELECT to_char(last_date, N'YYYY') AS [연도] FROM P_PRODUCT_SUJU"},
        {"LOCALTIMESTAMP", "SELECT CONVERT(VARCHAR(8), LOCALTIMESTAMP, 108) AS [STIME]"},
        {"pg_advisory_xact_lock", "SELECT pg_advisory_xact_lock(42)"},
        {"hashtext", "SELECT hashtext(@p1) AS [key]"},
        {"BEGIN IMMEDIATE", "BEGIN IMMEDIATE"},
        {"AUTOINCREMENT", "CREATE TABLE B_ABC (abc INTEGER PRIMARY KEY AUTOINCREMENT)"},
        {"GENERATED AS IDENTITY", "CREATE TABLE B_ABC (abc INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY)"},
        {"double-quoted identifier", "SELECT employee_no AS \"사번\" FROM B_EMPLOYEE"},
        {"ESCAPE", "SELECT employee_no FROM B_EMPLOYEE WHERE employee_name LIKE @p1 ESCAPE N'!!'"},
        {"unknown table", "SELECT employee_no FROM B_EMPLOYEES"},
        {"unknown column", "SELECT B_EMP.employee_nm FROM B_EMPLOYEE B_EMP"},
        {"unknown column", "SELECT employee_no FROM B_EMPLOYEE WHERE password = @p1"},
        {"unknown column", "SELECT employee_no AS [사번] FROM B_EMPLOYEE ORDER BY [사원번호]"},
        {"unknown column", "SELECT B_ME.product_code FROM (SELECT mold_no FROM B_METALLIC) B_ME"},
        {"unknown column", "INSERT INTO B_PALETTE (palette_code, palette_name) VALUES (@p1, @p2)"},
        {"unknown column", "UPDATE P_SANGSAN_MASTER SET worker_no = @p1 WHERE op_seq_sub = @p2"},
        {"unknown column", "CREATE INDEX ix_b_abc_name ON B_ABC (abc_name)"},
        {"unknown column", "UPDATE P_BIGADONG SET min = DATEDIFF(MINUTE, start_time, GETDATE())"},
        {"unknown alias", "SELECT B_EM.employee_no FROM B_EMPLOYEE B_EMP"},
        {"unknown alias", "SELECT B_EMPLOYEE.employee_no FROM B_EMPLOYEE B_EMP"},
        // Only the derived table of an APPLY reads the tables before it.
        {"unknown alias", "SELECT J.crew FROM B_JAKUPJISI_MASTER B_JAK LEFT JOIN (SELECT MAX(P_SM.employee_Su) AS crew"
                          " FROM P_SANGSAN_MASTER P_SM WHERE P_SM.seq = B_JAK.seq) J ON J.crew > 0"},
        {"unknown alias",
         "SELECT J.crew FROM B_JAKUPJISI_MASTER B_JAK OUTER APPLY (SELECT MAX(P_SM.employee_Su) AS crew"
         " FROM P_SANGSAN_MASTER P_SM WHERE P_SM.seq = B_PM.product_code) J"
         " INNER JOIN B_PRODUCT_MASTER B_PM ON B_PM.product_code = B_JAK.product_code"},
        {"ambiguous column",
         "SELECT seq FROM B_JAKUPJISI_MASTER B_JAK INNER JOIN P_SANGSAN_MASTER P_SAN ON P_SAN.seq = B_JAK.seq"},
        {"unnamed column", "SELECT B_ME.mold_no FROM (SELECT MAX(mold_no) FROM B_METALLIC) B_ME"},
        {"unknown procedure", "EXEC sp_getlock @Resource = @p1"},
        {"tempdb collation", "SELECT T.lot_no FROM ##TEMP_REAL_LOT T INNER JOIN B_PRODUCT_MASTER B_PM ON "
                             "T.product_code = B_PM.product_code"},
        {"tempdb collation", "SELECT B_PM.product_code FROM B_PRODUCT_MASTER B_PM LEFT JOIN ##TEMP_REAL_LOT AS T"
                             " ON B_PM.product_code <> T.product_code"},
        {"newer than SQL Server 2012", "SELECT STRING_AGG(employee_name, N',') AS [이름] FROM B_EMPLOYEE"},
        {"newer than SQL Server 2012", "SELECT TRIM(employee_name) AS [이름] FROM B_EMPLOYEE"},
        {"newer than SQL Server 2012", "SELECT GREATEST(qty, bad_qty) AS [수량] FROM P_SANGSAN_MASTER"},
        {"parse", "SELECT employee_no FROM WHERE pwd = @p1"},
    };
    QStringList texts;
    for (const auto& c : cases)
        texts << QString::fromUtf8(c.sql);
    const TsqlVerdicts verdicts = checkStrictTsql(texts);
    ASSERT_TRUE(verdicts.error.isEmpty()) << verdicts.error.toStdString();
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_TRUE(rulesOf(verdicts.faults[i]).contains(QString::fromUtf8(cases[i].rule)))
            << cases[i].sql << " -> " << rulesOf(verdicts.faults[i]).join(QStringLiteral(", ")).toStdString();

    const ::testing::AssertionResult refused =
        isStrictTsql(QList<NamedStatement>{{QStringLiteral("first employee"), {texts.first(), {}}}});
    ASSERT_FALSE(refused);
    EXPECT_NE(std::string(refused.message()).find("first employee: " + texts.first().toStdString()), std::string::npos)
        << refused.message();
    EXPECT_NE(std::string(refused.message()).find("LIMIT: SQL Server has no LIMIT"), std::string::npos)
        << refused.message();
}

// A known fault passes while the statement still breaks its rule and fails once it no longer does.
TEST(StrictTsqlCheck, KnownFaultsHoldOnlyWhileTheFaultLasts)
{
    const Statement limited{QStringLiteral("SELECT employee_no FROM B_EMPLOYEE ORDER BY employee_no LIMIT 1"), {}};
    const Statement mended{QStringLiteral("SELECT TOP 1 employee_no FROM B_EMPLOYEE ORDER BY employee_no"), {}};
    const QHash<QString, QString> known{{QStringLiteral("first employee"), QStringLiteral("LIMIT")}};

    EXPECT_TRUE(isStrictTsql({{QStringLiteral("first employee"), limited}}, known));
    const ::testing::AssertionResult afterMend = isStrictTsql({{QStringLiteral("first employee"), mended}}, known);
    ASSERT_FALSE(afterMend);
    EXPECT_NE(std::string(afterMend.message()).find("first employee: no longer breaks \"LIMIT\""), std::string::npos)
        << afterMend.message();
}

// What SQL Server takes although it looks like a fault or the parser cannot read it: an escaped "]"
// in a bracketed name, the temporary lot table, the lock procedure, names in any case, derived
// tables, correlated subqueries, a derived table of an APPLY reading the tables before it, ORDER BY
// on select-list aliases, foreign keywords inside quoted
// text, LIKE with an escape character, system functions, a collation and a window of 2012.
TEST(StrictTsqlCheck, AcceptsWhatSqlServerTakes)
{
    EXPECT_TRUE(isStrictTsql(QStringList{
        QStringLiteral("SELECT employee_no AS [x]]y] FROM B_EMPLOYEE ORDER BY [x]]y]"),
        QStringLiteral("USE [MES]]VELK]"),
        QStringLiteral("SELECT T.lot_no, lot_su FROM ##TEMP_REAL_LOT T WHERE T.op_seq_sub = @p1"),
        QStringLiteral("EXEC sp_getapplock @Resource = @p1, @LockMode = 'Exclusive', @LockOwner = 'Transaction', "
                       "@LockTimeout = 30000"),
        QStringLiteral("SELECT b_emp.EMPLOYEE_NO FROM b_employee B_EMP WHERE B_Emp.Pwd = @p1"),
        QStringLiteral("SELECT B_ME.mold_no, (SELECT MAX(B_MR.repair_date) FROM B_METALLIC_REPAIR B_MR"
                       " WHERE B_MR.mold_no = B_ME.mold_no) AS [수리날짜]"
                       " FROM (SELECT mold_no, MAX(product_code) AS product_code FROM B_METALLIC GROUP BY mold_no) B_ME"
                       " ORDER BY [수리날짜], B_ME.product_code"),
        QStringLiteral("SELECT B_JAK.seq, J.crew FROM B_JAKUPJISI_MASTER B_JAK"
                       " INNER JOIN B_PRODUCT_MASTER B_PM ON B_PM.product_code = B_JAK.product_code"
                       " OUTER APPLY (SELECT MAX(P_SM.employee_Su) AS crew FROM P_SANGSAN_MASTER P_SM"
                       " WHERE P_SM.seq = B_JAK.seq AND P_SM.product_code = B_PM.product_code) J"),
        QStringLiteral("SELECT employee_no FROM B_EMPLOYEE WHERE employee_name = N'LIMIT || \"now\" strftime('"),
        QStringLiteral("SELECT employee_no FROM B_EMPLOYEE WHERE employee_name LIKE @p1 ESCAPE N'\\'"),
        QStringLiteral("UPDATE P_BIGADONG SET min = DATEDIFF(MINUTE, sdate + N' ' + stime, GETDATE())"),
        QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"),
        QStringLiteral("SELECT T.lot_no FROM ##TEMP_REAL_LOT T INNER JOIN B_PRODUCT_MASTER B_PM"
                       " ON T.product_code COLLATE DATABASE_DEFAULT = B_PM.product_code"),
        QStringLiteral("SELECT employee_no, SUM(idx) OVER (ORDER BY idx ROWS UNBOUNDED PRECEDING) AS [합계]"
                       " FROM B_EMPLOYEE"),
    }));
}

} // namespace
