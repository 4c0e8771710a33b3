#include "data/Numbering.h"
#include "data/SqlServerDialect.h"
#include "fixtures/TsqlCheck.h"

#include <gtest/gtest.h>

namespace {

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

TEST(ParsesAsTsql, NamesTheStatementThatDoesNotParse)
{
    const QString broken = QStringLiteral("SELECT a FROM WHERE b = @p1");
    const ::testing::AssertionResult result = parsesAsTsql({QStringLiteral("SELECT 1"), broken});
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find(broken.toStdString()), std::string::npos) << result.message();
}

// Every statement the terminal builds, rendered as SQL Server receives it. A new builder adds one line.
TEST(TsqlStatements, EveryBuiltStatementParsesAsTsql)
{
    const SqlServerDialect dialect;
    StatementList statements{
        highestNumberQuery(
            {QStringLiteral("B_JAKUPJISI_MASTER"), QStringLiteral("prod_no"), QStringLiteral("20260331"), {}, {}}),
        highestNumberQuery({QStringLiteral("Q_CHOJUNGJONGTEST_RESULT"), QStringLiteral("process_num"),
                            QStringLiteral("20260331"), QStringLiteral("process_test_date"),
                            QStringLiteral("2026-03-31")}),
        {dialect.clockQuery(), {}},
        {dialect.useDatabase(QStringLiteral("MES_VELK")), {}},
        dialect.numberLock(QStringLiteral("P_SANGSAN_MASTER:20260331")),
    };
    for (const QString& setup : dialect.sessionSetup())
        statements.push_back({setup, {}});
    QStringList rendered;
    for (const Statement& statement : statements)
        rendered << renderForSqlServer(statement);
    EXPECT_TRUE(parsesAsTsql(rendered));
}

} // namespace
