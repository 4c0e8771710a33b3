#include "data/SqlDialect.h"

#include "data/PostgresDialect.h"
#include "data/SqlServerDialect.h"
#include "data/SqliteDialect.h"

QString SqlDialect::clockQuery() const
{
    return QStringLiteral("SELECT %1 AS %2, %3 AS %4")
        .arg(serverDate(), alias(QStringLiteral("SDATE")), serverTime(), alias(QStringLiteral("STIME")));
}

std::unique_ptr<SqlDialect> SqlDialect::create(DbEngine engine)
{
    switch (engine) {
    case DbEngine::Sqlite:
        return std::make_unique<SqliteDialect>();
    case DbEngine::Postgres:
        return std::make_unique<PostgresDialect>();
    case DbEngine::SqlServer:
        return std::make_unique<SqlServerDialect>();
    }
    return nullptr;
}
