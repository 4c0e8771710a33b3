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

// Rows sent as multi-row inserts are the rows single-row inserts write, value for value and type for
// type: NULLs, zero and non-zero quantities, quotes and Korean text; more rows than one statement
// of the engine carries go in several, in order.
TEST_P(SchemaTest, RowsInOneStatementAreTheRowsOfOneStatementEach)
{
    Database& db = terminal.db;
    const auto create = [&](const QString& table) {
        return db.ExecSql({QStringLiteral("CREATE TABLE %1 (n %2, lot %3, qty %4, note %3)")
                               .arg(table, db.dialect().intType(), db.dialect().textType(20),
                                    db.dialect().decimalType()),
                           {}},
                          table);
    };
    ASSERT_TRUE(create(QStringLiteral("T_ONE_EACH")) && create(QStringLiteral("T_TOGETHER")));
    const QStringList columns{QStringLiteral("n"), QStringLiteral("lot"), QStringLiteral("qty"), QStringLiteral("note")};
    const QList<QVariantList> kinds{{QStringLiteral("LB-1'A"), 37.6, QStringLiteral("재공품소모")},
                                    {nullText(), 0, nullText()},
                                    {QStringLiteral(""), -10, QStringLiteral("")},
                                    {QStringLiteral("L2"), QVariant(QMetaType::fromType<double>()), QStringLiteral("x")}};
    // Past one statement's rows where that takes few; PostgreSQL's statement carries thousands.
    const int perStatement = db.dialect().rowsPerInsert(int(columns.size()));
    const int count = perStatement < 1000 ? perStatement + 5 : 40;
    QList<QVariantList> rows;
    for (int n = 0; n < count; ++n)
        rows << QVariantList{n} + kinds[n % kinds.size()];

    const StatementList together = insertRowsStatements(db.dialect(), QStringLiteral("T_TOGETHER"), columns, rows);
    EXPECT_EQ(together.size(), count > perStatement ? 2 : 1);
    ASSERT_TRUE(db.ExecSqlList(together, QStringLiteral("together")));
    StatementList oneEach;
    for (const QVariantList& row : rows)
        oneEach << insertStatement(QStringLiteral("T_ONE_EACH"), columns, row);
    ASSERT_TRUE(db.ExecSqlList(oneEach, QStringLiteral("one each")));

    const auto read = [&](const QString& table) {
        Rows out;
        EXPECT_TRUE(db.OpenRows({QStringLiteral("SELECT n, lot, qty, note FROM %1 ORDER BY n").arg(table), {}}, table,
                                out));
        return out.rows;
    };
    const QList<QVariantList> written = read(QStringLiteral("T_TOGETHER"));
    const QList<QVariantList> expected = read(QStringLiteral("T_ONE_EACH"));
    ASSERT_EQ(written.size(), count);
    for (int r = 0; r < count; ++r) {
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant& got = written[r].value(c);
            const QVariant& want = expected[r].value(c);
            EXPECT_EQ(got.isNull(), want.isNull()) << r << "," << c;
            EXPECT_EQ(got.typeId(), want.typeId()) << r << "," << c;
            EXPECT_EQ(got, want) << r << "," << c;
        }
    }
    EXPECT_TRUE(written[1].value(1).isNull() && written[3].value(2).isNull());
    EXPECT_TRUE(insertRowsStatements(db.dialect(), QStringLiteral("T_TOGETHER"), columns, {}).isEmpty());
}

// How many rows one insert carries: SQL Server's VALUES list ends at 1,000 rows and a request at
// 2,100 parameters; SQLite's oldest variable limit is 999.
TEST(RowsPerInsert, KeepsWithinEachEnginesLimits)
{
    const struct {
        DbEngine engine;
        int columns;
        int rows;
    } cases[] = {
        {DbEngine::SqlServer, 1, 1000}, {DbEngine::SqlServer, 9, 222}, {DbEngine::SqlServer, 23, 86},
        {DbEngine::SqlServer, 2500, 1}, {DbEngine::Sqlite, 9, 111},    {DbEngine::Sqlite, 1000, 1},
        {DbEngine::Postgres, 9, 7281},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SqlDialect::create(c.engine)->rowsPerInsert(c.columns), c.rows)
            << engineTestName(c.engine) << " " << c.columns;

    const SqlServerDialect sqlServer;
    QList<QVariantList> rows(2001, QVariantList{QStringLiteral("L"), 1.5});
    const StatementList inserts =
        insertRowsStatements(sqlServer, QStringLiteral("S_LOT_HISTORY"), {QStringLiteral("lot_no"), QStringLiteral("reg_date")}, rows);
    ASSERT_EQ(inserts.size(), 3);
    EXPECT_EQ(inserts[0].values.size(), 2000);
    EXPECT_EQ(inserts[2].values.size(), 2);
    EXPECT_EQ(inserts[2].sql, QStringLiteral("INSERT INTO S_LOT_HISTORY (lot_no, reg_date) VALUES (?, ?)"));
    EXPECT_TRUE(isStrictTsql(QStringList{inserts[0].sql}));
}

INSTANTIATE_TEST_SUITE_P(Engines, SchemaTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
