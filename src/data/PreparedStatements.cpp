/*
 * Caches one prepared query per SQL text and lends out pointers to the cached queries, which stay
 * owned by the cache.
 */
#include "data/PreparedStatements.h"

QSqlQuery* PreparedStatements::prepared(const QSqlDatabase& db, const QString& sql, QSqlError& error)
{
    if (const auto found = m_queries.find(sql); found != m_queries.end())
        return &found->second;
    QSqlQuery q = newQuery(db);
    if (!q.prepare(sql)) {
        error = q.lastError();
        return nullptr;
    }
    if (m_queries.size() >= kCapacity)
        m_queries.clear();
    // The map keeps its elements in place when it grows, so a lent pointer lasts until its text is
    // forgotten or the cache is cleared, which also happens above when it is full.
    return &m_queries.emplace(sql, std::move(q)).first->second;
}

QSqlQuery PreparedStatements::newQuery(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    return q;
}
