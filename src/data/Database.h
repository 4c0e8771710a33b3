#pragma once

#include "data/ConnectionSettings.h"
#include "data/ErrorLog.h"
#include "data/Notifier.h"
#include "data/PreparedStatements.h"
#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QSqlDatabase>

#include <functional>
#include <memory>

class Transaction;

// The error number the plants' client library reports for a lost or unusable connection.
inline constexpr int kConnectionLostError = -2147467259;
// The error number of a change that affected another number of rows than it required.
inline constexpr int kRowCountMismatchError = -1;
// The error number of locks asked for outside any transaction: the status SQL Server's
// sp_getapplock answers for them.
inline constexpr int kLockOutsideTransactionError = -999;

// The outcome of a transaction body: committed, failed on a database error (already logged and
// shown), or refused by a rule of the caller (nothing written; the caller shows `refusal`).
struct TxResult {
    bool committed = false;
    QString refusal;
    explicit operator bool() const { return committed; }
};

// The terminal's one connection and the operations through which every screen runs its statements
// and queries. Every change runs inside a transaction; every failure is rolled back, written to the
// error log and, where the operation says so, shown.
class Database {
public:
    Database(ConnectionSettings settings, Notifier& notifier, const ErrorLog& log);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const SqlDialect& dialect() const { return *m_dialect; }
    Notifier& notifier() const { return m_notifier; }
    // The database (catalog) in use; a new value reaches the connection at the next OpenQuery or
    // grid fill.
    QString gDbName() const { return m_dbName; }
    void setDbName(const QString& name) { m_dbName = name; }

    bool ConnectDb();
    // ConnectDb without the box and the hour-glass, for a screen that nobody answers (a wall board),
    // which shows the lost connection in its own way and tries again later.
    bool reconnectQuietly();
    void PromptReconnect();
    bool isOpen() const;
    // Closes the connection (the login ends the program this way after three failed tries).
    void close();

    bool ExecSql(const Statement& statement, const QString& location);
    // Every statement must affect exactly `expectedRows` rows; a mismatch rolls back and is reported
    // like a failing statement (the statement and both counts in the log, a sentence on screen).
    bool ExecSqlBatch(const StatementList& statements, const QString& location, int expectedRows);
    bool ExecSqlList(const StatementList& statements, const QString& location);
    // What becomes of a failure: shown and logged, or only logged, for a caller that has a way on
    // of its own (a table of another system that may be gone).
    enum class OnFailure { Show, LogOnly };
    // Runs `body` inside one write transaction: commit when it returns true, roll back otherwise.
    TxResult RunTransaction(const QString& location, const std::function<bool(Transaction&)>& body,
                            OnFailure onFailure = OnFailure::Show);

    // Switches to gDbName first; failures are logged with an empty location.
    bool OpenQuery(const Statement& query, Rows& out);
    // As OpenQuery, but a failure is logged at `location`, and a lost connection is opened again
    // (quietly) before the failure is reported (the grid fill's query, and every read whose empty
    // result is an answer).
    bool queryAt(const Statement& query, const QString& location, Rows& out);
    // As queryAt, but a failure is only written to the error log at `location`.
    bool queryLogOnly(const Statement& query, const QString& location, Rows& out);
    // True when the query returned at least one row.
    bool OpenRows(const Statement& query, const QString& location, Rows& out);
    // First column of the first row; empty text when there is no row, the value is null or it failed.
    QVariant QueryValue(const Statement& query, const QString& location);
    // Every column of the first row; one empty text when there is no row; empty when it failed.
    QVariantList QueryFirstRow(const Statement& query, const QString& location);

    // The error a closed connection reports.
    static DbError notConnectedError();

    // Writes `message` into the error log at `location`, for what went right in a way IT should know.
    void note(const QString& location, const QString& message) const { m_log.append({}, location, message); }
    // Clean-up, log entry and message box; a lost connection instead asks to reconnect, once per
    // outage (later failures until a connection opens again are only logged).
    void LogError(const DbError& error, const QString& message, const QString& location);

private:
    friend class Transaction;
    friend class QuietOutage;
    bool ensureConnected();
    // Switches the connection to gDbName when it is elsewhere.
    bool useCurrentDatabase();
    // Runs a query and reports a failure to the caller only.
    bool RunQuery(const Statement& query, Rows& out, DbError& error);
    // Runs a query in gDbName on the open connection; the failure goes to the caller.
    bool runInCurrentDatabase(const Statement& query, Rows& out, DbError& error);
    // Why a connection could not be opened: `shown` for the operator, `detail` (the driver's words)
    // for the log; both empty when it opened.
    struct ConnectFailure {
        QString shown;
        QString detail;
        explicit operator bool() const { return !shown.isEmpty(); }
    };
    // Opens a new connection from the settings.
    ConnectFailure openConnection();
    void noteFailure(DbError& error);
    // Runs one statement: rows into `out` when given, the affected row count into `affected`. A
    // statement with bound values runs from a kept prepared form; one without is sent as it stands
    // (it may hold several commands, which a server-side prepare refuses).
    bool runStatement(const Statement& statement, Rows* out, int* affected, DbError& error);

    ConnectionSettings m_settings;
    Notifier& m_notifier;
    const ErrorLog& m_log;
    std::unique_ptr<SqlDialect> m_dialect;
    QString m_connectionName;
    QString m_dbName;
    QString m_connectedDbName;
    PreparedStatements m_prepared;
    // The operator was told of the outage going on: until a connection opens again, failures of the
    // connection are only logged.
    bool m_outageTold = false;
    // QuietOutage scopes alive.
    int m_quietOutages = 0;
};

// While one lives, a connection that cannot be reached is only written to the error log, never
// shown or asked about: the caller keeps the action for later and says so itself. Every other
// failure is shown as always.
class QuietOutage {
public:
    explicit QuietOutage(Database& db) : m_db(db) { ++m_db.m_quietOutages; }
    ~QuietOutage() { --m_db.m_quietOutages; }
    QuietOutage(const QuietOutage&) = delete;
    QuietOutage& operator=(const QuietOutage&) = delete;

private:
    Database& m_db;
};

// What a lock statement answered (SqlDialect::locks): the server's status in its first column,
// negative when a lock was not granted, and where it has one, the number of transactions the
// statement found open in its second, none meaning the locks were asked for outside a transaction.
struct LockAnswer {
    int status = 0;
    bool outsideTransaction = false;
    bool granted() const { return status >= 0 && !outsideTransaction; }
};
LockAnswer readLockAnswer(const Rows& rows);

// The statements of one open write transaction.
class Transaction {
public:
    // Runs a change; when `expectedRows` is 0 or more the change must affect exactly that many rows.
    bool exec(const Statement& statement, int expectedRows = -1);
    // Runs a change and gives the number of rows it affected, for a caller whose rule depends on it.
    bool execCounting(const Statement& statement, int& affected);
    bool query(const Statement& statement, Rows& out);
    // Holds the dialect's lock on `resource` until the transaction ends; false (the transaction
    // fails, the resource in the log) when the server did not grant it.
    bool lock(const QString& resource);
    // Holds the locks on every resource, taken in the given order in one round trip.
    bool lock(const QStringList& resources);
    // The same with a given lock statement, whose row readLockAnswer reads.
    bool takeLock(const Statement& lockStatement, const QString& resource);
    // Ends the transaction without writing, for a rule of the caller; the text reaches TxResult.
    bool refuse(const QString& reason);
    const SqlDialect& dialect() const { return m_db.dialect(); }

private:
    friend class Database;
    explicit Transaction(Database& db) : m_db(db) {}
    Database& m_db;
    DbError m_error;
    // The sentence shown for a failure that is no database error (the log gets m_error).
    QString m_shown;
    QString m_refusal;
};
