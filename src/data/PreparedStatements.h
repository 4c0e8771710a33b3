#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <unordered_map>

// The prepared form of each statement text a connection has run with bound values, kept so that a
// screen's repeated statements are parsed and planned once per connection, not on every run.
// The owner clears it before its connection closes or switches database.
class PreparedStatements {
public:
    // A query prepared with `sql` on `db`, ready for its values; null with `error` set when
    // preparing failed.
    QSqlQuery* prepared(const QSqlDatabase& db, const QString& sql, QSqlError& error);
    // Forgets one text after its run failed: the server may have dropped the plan with the error.
    void forget(const QString& sql) { m_queries.erase(sql); }
    void clear() { m_queries.clear(); }
    // A query on `db` set up the way every statement runs: read forward once, numbers as doubles.
    static QSqlQuery newQuery(const QSqlDatabase& db);

private:
    // Texts built with varying literals would otherwise grow the cache without end.
    static constexpr std::size_t kCapacity = 256;
    std::unordered_map<QString, QSqlQuery> m_queries;
};
