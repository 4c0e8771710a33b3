#pragma once

#include "data/Statement.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;
class SqlDialect;

// The tables of the demo and test databases. A plant database is never created or altered by the
// terminal: it is kept by the plant's other systems and only has to carry the same names.
enum class ColumnKind { Text, Int, Decimal, Serial };

struct ColumnDef {
    QString name;
    ColumnKind kind = ColumnKind::Text;
    int length = 0; // Text only
};

struct TableDef {
    QString name;
    QList<ColumnDef> columns;
    QStringList primaryKey; // none when the table has a Serial column, which is its key
    QList<QStringList> uniqueKeys;
    QList<QStringList> indexes;
};

// The tables as statements name them on the dialect's engine: the lot table of running jobs
// carries the dialect's name.
QList<TableDef> schemaTables(const SqlDialect& dialect);

// The length of text column `column` of `table` (names as the schema spells them), which a value
// typed for it must keep within; 0 for a column that is not text or not known.
int textColumnLength(const QString& table, const QString& column);

// CREATE TABLE and CREATE INDEX statements of every table, except the lot table where it is a
// session's temporary table that another system makes. Names are rendered lower case and
// unquoted, so that any spelling in a query matches on every engine.
QStringList createSchemaStatements(const SqlDialect& dialect);

// Creates every table and index in one transaction.
bool createSchema(Database& db);

// "INSERT INTO table (columns) VALUES (?, ...)" with the values bound in the same order.
Statement insertStatement(const QString& table, const QStringList& columns, const QVariantList& values);
// The rows (each its values in the order of `columns`) as INSERT ... VALUES (?, ...), (?, ...)
// statements of as many rows as the dialect lets one carry, in their order; none for no rows. Each
// statement writes all its rows or fails as a whole.
StatementList insertRowsStatements(const SqlDialect& dialect, const QString& table, const QStringList& columns,
                                   const QList<QVariantList>& rows);
