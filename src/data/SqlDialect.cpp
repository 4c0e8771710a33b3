#include "data/SqlDialect.h"

#include "data/PostgresDialect.h"
#include "data/SqlServerDialect.h"
#include "data/SqliteDialect.h"

QString SqlDialect::clockQuery() const
{
    return QStringLiteral("SELECT %1 AS %2, %3 AS %4")
        .arg(serverDate(), alias(QStringLiteral("SDATE")), serverTime(), alias(QStringLiteral("STIME")));
}

QString SqlDialect::containsPattern(const QString& text) const
{
    const QString wildcards = likeWildcards();
    QString escaped;
    for (const QChar c : text) {
        if (c == u'!' || wildcards.contains(c))
            escaped += u'!';
        escaped += c;
    }
    return u'%' + escaped + u'%';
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
