#include "data/Database.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("mes-db-%1").arg(counter.fetchAndAddRelaxed(1));
}

DbError errorFrom(const QSqlError& e)
{
    DbError error;
    error.description = e.databaseText().trimmed().isEmpty() ? e.text().trimmed() : e.databaseText().trimmed();
    bool numeric = false;
    const int native = e.nativeErrorCode().toInt(&numeric);
    if (e.type() == QSqlError::ConnectionError)
        error.number = kConnectionLostError;
    else
        error.number = (numeric && native != 0) ? native : -1;
    return error;
}

bool fetchAll(QSqlQuery& q, Rows& out)
{
    out = Rows{};
    const QSqlRecord record = q.record();
    const int count = record.count();
    out.columns.reserve(count);
    for (int i = 0; i < count; ++i)
        out.columns << record.fieldName(i);
    while (q.next()) {
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row << q.value(i);
        out.rows << std::move(row);
    }
    return q.lastError().type() == QSqlError::NoError;
}

// Reads what a run produced (rows, affected count or error) and releases the result (the driver's
// rows, an open cursor, an embedded database's read snapshot), so a kept statement holds nothing
// between runs.
bool collect(QSqlQuery& q, bool executed, Rows* out, int* affected, DbError& error)
{
    bool ok = executed;
    if (ok && affected)
        *affected = q.numRowsAffected();
    if (ok && out)
        ok = fetchAll(q, *out);
    if (!ok)
        error = errorFrom(q.lastError());
    q.finish();
    return ok;
}

// Runs a new connection's set-up; the first failing statement's error text, or empty.
QString setUpSession(const QSqlDatabase& db, const QStringList& statements)
{
    QSqlQuery q(db);
    for (const QString& sql : statements) {
        if (!q.exec(sql))
            return sql + QStringLiteral(": ") + q.lastError().text().trimmed();
    }
    return {};
}

} // namespace

DbError Database::notConnectedError()
{
    return {kConnectionLostError, QStringLiteral("데이터베이스에 연결되어 있지 않습니다.")};
}

Database::Database(ConnectionSettings settings, Notifier& notifier, const ErrorLog& log)
    : m_settings(std::move(settings)), m_notifier(notifier), m_log(log),
      m_dialect(SqlDialect::create(m_settings.engine)), m_connectionName(nextConnectionName()),
      m_dbName(m_settings.dbName)
{
}

Database::~Database()
{
    close();
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName) && QSqlDatabase::database(m_connectionName, false).isOpen();
}

void Database::close()
{
    m_prepared.clear();
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool Database::ConnectDb()
{
    BusyPointer busy(m_notifier);
    const ConnectFailure failure = openConnection();
    if (!failure)
        return true;
    m_notifier.setBusy(false);
    m_log.append({kConnectionLostError, failure.detail}, {}, failure.shown);
    // While an outage was already told, or is kept quiet, only the log hears of it again.
    if (m_outageTold || m_quietOutages > 0)
        return false;
    m_outageTold = true;
    m_notifier.message(kProgramTitle, QStringLiteral("데이타베이스를 OPEN 할수 없습니다.\nCAUSE - ") + failure.shown,
                       Notifier::Icon::Warning);
    return false;
}

bool Database::reconnectQuietly()
{
    return !openConnection();
}

Database::ConnectFailure Database::openConnection()
{
    close();
    ConnectFailure failure;
    // What the driver said goes to the log; the operator reads a sentence in Korean.
    const auto failed = [&](const QSqlError& error) {
        failure = {QStringLiteral("서버에 연결할 수 없습니다. 자세한 내용은 오류 기록에 있습니다."),
                   error.text().trimmed()};
    };
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(m_dialect->qtDriver(), m_connectionName);
        m_dialect->configure(db, m_settings, m_dbName);
        // An embedded database file that is missing is a wrong setting, not an empty plant.
        if (m_dialect->isEmbedded() && !QFileInfo::exists(m_settings.sqliteFile)) {
            failure.shown = failure.detail = QStringLiteral("파일이 없습니다: ") + m_settings.sqliteFile;
        } else if (!db.open()) {
            failed(db.lastError());
        } else if (const QString setUp = setUpSession(db, m_dialect->sessionSetup()); !setUp.isEmpty()) {
            failure = {QStringLiteral("서버가 접속 설정을 받지 않았습니다. 자세한 내용은 오류 기록에 있습니다."),
                       setUp};
        }
    }
    if (!failure) {
        m_connectedDbName = m_dbName;
        if (m_dialect->databaseSwitch() == SqlDialect::DatabaseSwitch::Statement) {
            QSqlQuery q(QSqlDatabase::database(m_connectionName, false));
            if (!q.exec(m_dialect->useDatabase(m_dbName)))
                failed(q.lastError());
        }
    }
    if (failure)
        close();
    else
        m_outageTold = false;
    return failure;
}

void Database::PromptReconnect()
{
    if (!m_notifier.askRetry(kProgramTitle,
                             QStringLiteral("데이터베이스와의 접속이 끊여졌습니다.\n재시도 하시겠습니까?")))
        return;
    if (ConnectDb())
        m_notifier.message(kProgramTitle, QStringLiteral("접속되었습니다."), Notifier::Icon::Information);
    else
        m_notifier.message(kProgramTitle, QStringLiteral("접속실패!!! 전산실에 문의하여 주십시요..."),
                           Notifier::Icon::Warning);
}

bool Database::ensureConnected()
{
    return isOpen() || ConnectDb();
}

// After a failure, asks the connection whether it is still there: the drivers report a session the
// server dropped (a restart, a network cut) as a failed statement, and the connection still looks
// open. A lost connection is closed, so that the next operation reconnects, and the error becomes
// the connection error callers act on.
void Database::noteFailure(DbError& error)
{
    if (isOpen()) {
        QSqlQuery probe(QSqlDatabase::database(m_connectionName, false));
        if (probe.exec(m_dialect->probe()))
            return;
        close();
    }
    error.number = kConnectionLostError;
}

void Database::LogError(const DbError& error, const QString& message, const QString& location)
{
    m_notifier.setBusy(false);
    m_log.append(error, location, message);
    if (isOpen() && error.number != kConnectionLostError) {
        if (!message.isEmpty())
            m_notifier.message(kProgramTitle, message, Notifier::Icon::None);
        return;
    }
    if (m_quietOutages > 0)
        return;
    // Lost, and opened again before this report (a read that reconnects): the action is to be
    // tried again.
    if (isOpen()) {
        m_notifier.message(kProgramTitle, QStringLiteral("서버와 다시 연결되었습니다. 다시 시도하여 주십시오."),
                           Notifier::Icon::Information);
        return;
    }
    // A lost connection is told once, by the reconnect question; the driver's words are in the log,
    // and the screens show the connection's state until it is back.
    if (m_outageTold)
        return;
    m_outageTold = true;
    PromptReconnect();
}

bool Database::useCurrentDatabase()
{
    if (m_connectedDbName == m_dbName)
        return true;
    switch (m_dialect->databaseSwitch()) {
    case SqlDialect::DatabaseSwitch::NotSupported:
        m_connectedDbName = m_dbName;
        return true;
    case SqlDialect::DatabaseSwitch::Reconnect:
        return ConnectDb();
    case SqlDialect::DatabaseSwitch::Statement: {
        m_prepared.clear();
        QSqlQuery q(QSqlDatabase::database(m_connectionName, false));
        if (!q.exec(m_dialect->useDatabase(m_dbName)))
            return false;
        m_connectedDbName = m_dbName;
        return true;
    }
    }
    return false;
}

bool Database::RunQuery(const Statement& query, Rows& out, DbError& error)
{
    if (!isOpen()) {
        error = notConnectedError();
        return false;
    }
    if (runStatement(query, &out, nullptr, error))
        return true;
    noteFailure(error);
    return false;
}

bool Database::runStatement(const Statement& statement, Rows* out, int* affected, DbError& error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (statement.values.isEmpty()) {
        QSqlQuery q = PreparedStatements::newQuery(db);
        return collect(q, q.exec(statement.sql), out, affected, error);
    }
    QSqlError prepareError;
    QSqlQuery* q = m_prepared.prepared(db, statement.sql, prepareError);
    if (!q) {
        error = errorFrom(prepareError);
        return false;
    }
    for (int i = 0; i < statement.values.size(); ++i)
        q->bindValue(i, statement.values[i]);
    const bool ok = collect(*q, q->exec(), out, affected, error);
    if (!ok)
        m_prepared.forget(statement.sql);
    return ok;
}

TxResult Database::RunTransaction(const QString& location, const std::function<bool(Transaction&)>& body,
                                  OnFailure onFailure)
{
    BusyPointer busy(m_notifier);
    ensureConnected();
    Transaction tx(*this);
    if (!isOpen()) {
        LogError(notConnectedError(), notConnectedError().description, location);
        return {};
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // Engines whose driver cannot start a write transaction the way it is needed get the
    // dialect's own statements, sent as they stand (never prepared: see SqlServerDialect).
    const bool ownStatements = !m_dialect->beginWrite().isEmpty();
    const auto control = [&](const QString& sql, bool (QSqlDatabase::*driverCall)()) {
        if (ownStatements)
            return runStatement({sql, {}}, nullptr, nullptr, tx.m_error);
        if ((db.*driverCall)())
            return true;
        tx.m_error = errorFrom(db.lastError());
        return false;
    };
    const bool started = control(m_dialect->beginWrite(), &QSqlDatabase::transaction);
    bool ok = started && body(tx);
    if (ok)
        ok = control(m_dialect->commitWrite(), &QSqlDatabase::commit);
    if (ok)
        return {true, {}};

    if (started) {
        const DbError bodyError = tx.m_error;
        control(m_dialect->rollbackWrite(), &QSqlDatabase::rollback);
        tx.m_error = bodyError;
    }
    if (!tx.m_refusal.isEmpty()) {
        m_log.append({}, location, tx.m_refusal);
        return {false, tx.m_refusal};
    }
    if (tx.m_shown.isEmpty())
        noteFailure(tx.m_error);
    const QString& shown = tx.m_shown.isEmpty() ? tx.m_error.description : tx.m_shown;
    if (onFailure == OnFailure::LogOnly)
        m_log.append(tx.m_error, location, shown);
    else
        LogError(tx.m_error, shown, location);
    return {};
}

bool Database::ExecSql(const Statement& statement, const QString& location)
{
    return RunTransaction(location, [&](Transaction& tx) { return tx.exec(statement); }).committed;
}

bool Database::ExecSqlBatch(const StatementList& statements, const QString& location, int expectedRows)
{
    return RunTransaction(location,
                          [&](Transaction& tx) {
                              for (const Statement& statement : statements) {
                                  if (!tx.exec(statement, expectedRows))
                                      return false;
                              }
                              return true;
                          })
        .committed;
}

bool Database::ExecSqlList(const StatementList& statements, const QString& location)
{
    return ExecSqlBatch(statements, location, -1);
}

bool Database::runInCurrentDatabase(const Statement& query, Rows& out, DbError& error)
{
    if (!isOpen() || !useCurrentDatabase()) {
        error = notConnectedError();
        return false;
    }
    return RunQuery(query, out, error);
}

bool Database::OpenQuery(const Statement& query, Rows& out)
{
    DbError error;
    if (runInCurrentDatabase(query, out, error))
        return true;
    LogError(error, error.description, {});
    return false;
}

bool Database::queryAt(const Statement& query, const QString& location, Rows& out)
{
    DbError error;
    if (runInCurrentDatabase(query, out, error))
        return true;
    if (error.number == kConnectionLostError)
        reconnectQuietly();
    LogError(error, error.description, location);
    return false;
}

bool Database::queryLogOnly(const Statement& query, const QString& location, Rows& out)
{
    DbError error;
    if (runInCurrentDatabase(query, out, error))
        return true;
    m_log.append(error, location, error.description);
    return false;
}

bool Database::OpenRows(const Statement& query, const QString& location, Rows& out)
{
    ensureConnected();
    DbError error;
    if (RunQuery(query, out, error))
        return !out.isEmpty();
    LogError(error, error.description, location);
    return false;
}

QVariant Database::QueryValue(const Statement& query, const QString& location)
{
    ensureConnected();
    Rows rows;
    DbError error;
    if (!RunQuery(query, rows, error)) {
        LogError(error, error.description, location);
        return QString();
    }
    if (rows.isEmpty() || rows.rows.first().isEmpty() || rows.rows.first().first().isNull())
        return QString();
    return rows.rows.first().first();
}

QVariantList Database::QueryFirstRow(const Statement& query, const QString& location)
{
    ensureConnected();
    Rows rows;
    DbError error;
    if (!RunQuery(query, rows, error)) {
        LogError(error, error.description, location);
        return {};
    }
    if (rows.isEmpty())
        return {QString()};
    return rows.rows.first();
}

bool Transaction::execCounting(const Statement& statement, int& affected)
{
    affected = -1;
    return m_db.runStatement(statement, nullptr, &affected, m_error);
}

bool Transaction::exec(const Statement& statement, int expectedRows)
{
    int affected = -1;
    if (!execCounting(statement, affected))
        return false;
    if (expectedRows >= 0 && affected != expectedRows) {
        // Another terminal changed or removed the row since the screen read it: nothing is written.
        m_error = {kRowCountMismatchError, QStringLiteral("행 수가 다릅니다 (예상 %1, 실제 %2): %3")
                                               .arg(expectedRows)
                                               .arg(affected)
                                               .arg(statement.sql)};
        m_shown = QStringLiteral("저장할 자료가 그사이 바뀌어 저장하지 않았습니다 (예상 %1건, 실제 %2건).\n"
                                 "화면을 다시 조회한 후 시도하여 주십시오.")
                      .arg(expectedRows)
                      .arg(affected);
        return false;
    }
    return true;
}

bool Transaction::lock(const QString& resource)
{
    return lock(QStringList{resource});
}

bool Transaction::lock(const QStringList& resources)
{
    if (resources.isEmpty())
        return true;
    const Statement statement = dialect().locks(resources);
    return statement.sql.isEmpty() || takeLock(statement, resources.join(QStringLiteral(", ")));
}

LockAnswer readLockAnswer(const Rows& rows)
{
    if (rows.isEmpty())
        return {};
    const QVariantList& row = rows.rows.first();
    bool numeric = false;
    const int status = row.value(0).toInt(&numeric);
    LockAnswer answer;
    answer.status = numeric ? status : 0;
    if (row.size() > 1) {
        bool counted = false;
        const int open = row.value(1).toInt(&counted);
        answer.outsideTransaction = !counted || open <= 0;
    }
    return answer;
}

bool Transaction::takeLock(const Statement& lockStatement, const QString& resource)
{
    Rows rows;
    if (!query(lockStatement, rows))
        return false;
    const LockAnswer answer = readLockAnswer(rows);
    if (answer.outsideTransaction) {
        // A fault of the program or of the driver, not of another terminal: it must not pass as a wait.
        m_error = {
            kLockOutsideTransactionError,
            QStringLiteral("잠금을 얻을 트랜잭션이 열려 있지 않습니다 (상태 %1): %2").arg(answer.status).arg(resource)};
        m_shown = QStringLiteral("데이터베이스 트랜잭션이 시작되지 않아 저장하지 않았습니다.\n"
                                 "전산실에 문의하여 주십시오.");
        return false;
    }
    if (answer.granted())
        return true;
    m_error = {answer.status, QStringLiteral("잠금을 얻지 못했습니다 (상태 %1): %2").arg(answer.status).arg(resource)};
    m_shown = QStringLiteral("다른 단말기의 저장을 기다리다 시간이 지나 저장하지 않았습니다.\n"
                             "잠시 후 다시 시도하여 주십시오.");
    return false;
}

bool Transaction::query(const Statement& statement, Rows& out)
{
    return m_db.runStatement(statement, &out, nullptr, m_error);
}

bool Transaction::refuse(const QString& reason)
{
    m_refusal = reason;
    return false;
}
