/*
 * Builds the SQL fragments that are the same for every engine out of the virtual ones each dialect
 * supplies, so an override of quoting, clock or wildcards takes effect here too. It also picks the
 * dialect for an engine and fills in an unopened connection from the settings, in the form each
 * driver expects.
 */
#include "data/SqlDialect.h"

#include "data/ConnectionSettings.h"
#include "data/PostgresDialect.h"
#include "data/SqlServerDialect.h"
#include "data/SqliteDialect.h"

#include <QSqlDatabase>

QString SqlDialect::clockQuery() const
{
    // One call with four arguments substitutes in a single pass, so a percent sign inside a clock
    // fragment is not taken for a placeholder.
    return QStringLiteral("SELECT %1 AS %2, %3 AS %4")
        .arg(serverDate(), alias(QStringLiteral("SDATE")), serverTime(), alias(QStringLiteral("STIME")));
}

QString SqlDialect::containsPattern(const QString& text) const
{
    const QString wildcards = likeWildcards();
    QString escaped;
    for (const QChar c : text) {
        // The escape character must itself be escaped, or a typed "!" would swallow the next
        // character: "5%!" becomes "%5!%!!%".
        if (c == kLikeEscape || wildcards.contains(c))
            escaped += QChar(kLikeEscape);
        escaped += c;
    }
    return u'%' + escaped + u'%';
}

void SqliteDialect::configure(QSqlDatabase& db, const ConnectionSettings& settings, const QString&) const
{
    db.setDatabaseName(settings.sqliteFile);
    // In milliseconds: a statement meeting another connection's lock retries for up to 10 s before
    // it fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
}

void PostgresDialect::configure(QSqlDatabase& db, const ConnectionSettings& settings, const QString& dbName) const
{
    // "host,5433" gives host and port; without a comma the driver's default port stays.
    const QStringList hostPort = settings.server.split(u',');
    db.setHostName(hostPort.value(0).trimmed());
    if (hostPort.size() > 1)
        db.setPort(hostPort.value(1).trimmed().toInt());
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    db.setDatabaseName(dbName);
    db.setConnectOptions(QStringLiteral("connect_timeout=100"));
}

void SqlServerDialect::configure(QSqlDatabase& db, const ConnectionSettings& settings, const QString& dbName) const
{
    db.setDatabaseName(odbcConnectionText(settings, dbName));
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=100;SQL_ATTR_CONNECTION_TIMEOUT=100"));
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
    // Reached only by a value outside the enumerators.
    return nullptr;
}

QString SqlDialect::selectList(std::initializer_list<Selected> items) const
{
    QStringList list;
    for (const Selected& item : items)
        list << item.expression + QStringLiteral(" AS ") + alias(item.alias);
    return list.join(QStringLiteral(", "));
}
