#include "data/LocalStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

LocalStore::LocalStore(const QString& file, const QStringList& schema, Durability durability, const ErrorLog& log,
                       QString location)
    : m_file(file), m_connection(QStringLiteral("local-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_log(log), m_location(std::move(location))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db.open()) {
        m_log.append({}, m_location, QStringLiteral("파일을 열 수 없습니다: %1 (%2)").arg(file, db.lastError().text()));
        return;
    }
    m_open = true;
    QStringList setup{QStringLiteral("PRAGMA journal_mode=WAL"), durability == Durability::Full
                                                                     ? QStringLiteral("PRAGMA synchronous=FULL")
                                                                     : QStringLiteral("PRAGMA synchronous=NORMAL")};
    setup += schema;
    for (const QString& statement : setup)
        m_open = m_open && run(statement, {}, nullptr);
}

namespace {
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
} // namespace

QString LocalStore::timeText(const QDateTime& at)
{
    return at.toString(kTimeFormat);
}

QDateTime LocalStore::timeOf(const QVariant& stored)
{
    return QDateTime::fromString(stored.toString(), kTimeFormat);
}

LocalStore::~LocalStore()
{
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

bool LocalStore::exec(const QString& sql, const QVariantList& values)
{
    return m_open && run(sql, values, nullptr);
}

bool LocalStore::execAll(const QList<std::pair<QString, QVariantList>>& statements)
{
    if (!m_open)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        m_log.append({}, m_location, QStringLiteral("트랜잭션을 시작할 수 없습니다: ") + db.lastError().text());
        return false;
    }
    for (const auto& [sql, values] : statements) {
        if (!run(sql, values, nullptr)) {
            db.rollback();
            return false;
        }
    }
    if (db.commit())
        return true;
    m_log.append({}, m_location, QStringLiteral("커밋할 수 없습니다: ") + db.lastError().text());
    db.rollback();
    return false;
}

QList<QVariantList> LocalStore::rows(const QString& sql, const QVariantList& values) const
{
    QList<QVariantList> out;
    if (m_open && !run(sql, values, &out))
        out.clear();
    return out;
}

bool LocalStore::run(const QString& sql, const QVariantList& values, QList<QVariantList>* out) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    ok = ok && query.exec();
    if (!ok) {
        m_log.append({}, m_location, sql + QStringLiteral(": ") + query.lastError().text());
        return false;
    }
    while (out && query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        out->append(row);
    }
    return true;
}
