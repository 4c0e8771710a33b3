#include "data/SqlServerDialect.h"
#include "fixtures/TsqlCheck.h"
#include "workorders/JobStart.h"
#include "workorders/WorkOrderListQueries.h"

#include <gtest/gtest.h>

namespace {

// Every statement of the list and the start, built from values that would break out of a quoted
// text if they were spliced: each parses as T-SQL and carries the values only as bound parameters.
TEST(WorkListStatements, ParseAsTsqlWithEveryValueBound)
{
    const SqlServerDialect d;
    const QString hostile = QStringLiteral("X'; DROP TABLE B_EQUIPMENT; --");
    const QDate today(2026, 12, 15);
    JobStartRequest request{hostile, hostile, hostile, hostile, hostile, 10, QStringLiteral("2026-12-14"), hostile, 2};

    StatementList statements{
        workOrderListQuery(d, {}, hostile, today),
        workOrderListQuery(d, {hostile, {}}, hostile, today),
        workOrderListQuery(d, {hostile, hostile}, hostile, today),
        processButtonsQuery(d, hostile),
        processMachinesQuery(d, hostile, hostile),
        rowMachinesQuery(d, hostile, hostile, hostile, hostile),
        runningJobNumberQuery(d, hostile),
        cancelWorkOrderStatement(hostile, hostile),
        machineBusyQuery(hostile),
        orderStateQuery(hostile),
        workOrderForStartQuery(hostile),
    };
    const JobNumbers numbers{QStringLiteral("20261214004"), QStringLiteral("20261214004001")};
    statements << lsStartStatements(request, numbers, QDateTime(today, QTime(9, 30)), hostile)
               << continueStatements(request, numbers, QDateTime(today, QTime(9, 30)), hostile);

    for (const Statement& statement : statements) {
        EXPECT_FALSE(statement.sql.contains(QStringLiteral("DROP"))) << statement.sql.toStdString();
        EXPECT_TRUE(statement.values.contains(hostile)) << statement.sql.toStdString();
    }
    EXPECT_TRUE(isStrictTsql(statements));
}

} // namespace
