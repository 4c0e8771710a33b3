#include "data/Schema.h"

#include "data/SchemaDefinition.h"
#include "data/SqlServerDialect.h"
#include "fixtures/TestDatabase.h"
#include "fixtures/TsqlCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(SchemaStatements, SqlServerLeavesOutTheSessionLotTableAndParses)
{
    const SqlServerDialect sqlServer;
    const QStringList statements = createSchemaStatements(sqlServer);
    const QString all = statements.join(u'\n');
    EXPECT_FALSE(all.contains(QStringLiteral("temp_real_lot"), Qt::CaseInsensitive));
    EXPECT_TRUE(all.contains(QStringLiteral("CREATE TABLE P_SANGSAN_MASTER (idx INT IDENTITY(1,1) PRIMARY KEY, ")));
    EXPECT_TRUE(all.contains(QStringLiteral("employee_no NVARCHAR(20)")));
    EXPECT_TRUE(all.contains(
        QStringLiteral("CREATE UNIQUE INDEX ux_p_sangsan_master_op_seq_sub ON P_SANGSAN_MASTER (op_seq_sub)")));

    for (DbEngine engine : {DbEngine::Sqlite, DbEngine::Postgres}) {
        EXPECT_TRUE(createSchemaStatements(*SqlDialect::create(engine))
                        .join(u'\n')
                        .contains(QStringLiteral("CREATE TABLE TEMP_REAL_LOT (")))
            << engineTestName(engine);
    }
    EXPECT_TRUE(isStrictTsql(statements));
}

TEST(SchemaNames, NumberedColumns)
{
    EXPECT_EQ(schema::S_PRODUCTIONPLAN_TOTAL::dayColumn(1), QStringLiteral("day_1"));
    EXPECT_EQ(schema::S_PRODUCTIONPLAN_TOTAL::dayColumn(31), QStringLiteral("day_31"));
    EXPECT_EQ(schema::S_PRODUCTIONPLAN_TOTAL::dayColumn(0), QString());
    EXPECT_EQ(schema::S_PRODUCTIONPLAN_TOTAL::dayColumn(32), QString());
    EXPECT_EQ(schema::Q_CHOJUNGJONGTEST_RESULT_SUB::sampleColumn(9), QStringLiteral("x9"));
    EXPECT_EQ(schema::Q_MOLDTEST_RESULT::numbered(schema::Q_MOLDTEST_RESULT::cylinder, 5), QStringLiteral("cylinder5"));
}

class SchemaTest : public ::testing::TestWithParam<DbEngine> {
protected:
    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
};

// Every column is written under its schema spelling and read back upper-cased, so each table takes
// a row of every column with its type, and names match whatever their case. A second identical
// row is refused exactly where the table has a key.
TEST_P(SchemaTest, EveryTableTakesARowOfEveryColumnAndKeysRefuseDuplicates)
{
    Database& db = terminal.db;
    ASSERT_TRUE(createSchema(db));

    for (const TableDef& table : schemaTables(db.dialect())) {
        const QString name = table.name;
        QStringList columns;
        QVariantList values;
        for (const ColumnDef& column : table.columns) {
            if (column.kind == ColumnKind::Serial)
                continue;
            columns << column.name;
            switch (column.kind) {
            case ColumnKind::Text:
                values << QStringLiteral("값%1").arg(columns.size()).left(column.length);
                break;
            case ColumnKind::Int:
                values << 7;
                break;
            default:
                values << 2.5;
            }
        }
        const Statement insert = insertStatement(name, columns, values);
        ASSERT_TRUE(db.ExecSql(insert, name))
            << name.toStdString() << ": " << terminal.notifier.texts().join(u' ').toStdString();

        Rows rows;
        ASSERT_TRUE(db.OpenRows(
            {QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")).toUpper(), name), {}}, name,
            rows))
            << name.toStdString();
        ASSERT_EQ(rows.size(), 1);
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant read = rows.rows.first().value(i);
            if (values[i].typeId() == QMetaType::QString)
                EXPECT_EQ(read.toString(), values[i].toString())
                    << name.toStdString() << "." << columns[i].toStdString();
            else
                EXPECT_DOUBLE_EQ(read.toDouble(), values[i].toDouble())
                    << name.toStdString() << "." << columns[i].toStdString();
        }

        const bool keyed = !table.primaryKey.isEmpty() || !table.uniqueKeys.isEmpty();
        EXPECT_EQ(db.ExecSql(insert, name), !keyed) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SchemaTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
