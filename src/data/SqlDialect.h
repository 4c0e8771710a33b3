#pragma once

#include "data/Statement.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>

enum class DbEngine { Sqlite, Postgres, SqlServer };

class QSqlDatabase;
struct ConnectionSettings;

// One item of a select list: an expression and the alias it is read by.
struct Selected {
    QString expression;
    QString alias;
};

// What differs between the database engines the terminal speaks to. Statements are written once in
// portable SQL and ask the dialect only for these fragments.
class SqlDialect {
public:
    virtual ~SqlDialect() = default;

    virtual DbEngine engine() const = 0;
    virtual QString name() const = 0;
    // Qt SQL driver name.
    virtual QString qtDriver() const = 0;
    // Points a new connection at the database `dbName` of the settings, with the engine's login and
    // connection time-outs.
    virtual void configure(QSqlDatabase& db, const ConnectionSettings& settings, const QString& dbName) const = 0;
    // One file on this PC rather than a server: no clock to set the PC's from, and a missing file is
    // a wrong setting rather than an empty plant.
    virtual bool isEmbedded() const { return false; }
    // Whether the stock ledgers' index in ledger order holds the movements and balances too. In an
    // embedded file the ledger check reads the rows in that order, one random read each once the
    // ledger outgrows the memory, unless the index holds them; a server sorts the rows it scans,
    // and a balance in an index would make every shifted balance rewrite the row's index entries
    // (PostgreSQL then updates no row in place), which doubles a backdated job end.
    virtual bool ledgerOrderIndexHoldsBalances() const { return false; }

    // A column alias as the engine quotes it (aliases are the grid columns' identifiers).
    virtual QString alias(const QString& name) const { return u'"' + name + u'"'; }
    // "expression AS alias, ..." with the aliases quoted as the engine does.
    QString selectList(std::initializer_list<Selected> items) const;
    // A fixed text of the program's own as a Unicode literal (never a value from outside).
    virtual QString textLiteral(const QString& text) const
    {
        return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
    }
    // Text concatenation of SQL expressions.
    virtual QString concat(const QStringList& parts) const { return parts.join(QStringLiteral(" || ")); }
    // A derived table whose subquery reads the columns of the tables before it in the FROM clause,
    // joined as a left join (a subquery of aggregates gives every row one row): LEFT JOIN LATERAL on
    // PostgreSQL, OUTER APPLY on SQL Server; nothing where the engine has neither, and the caller
    // keeps its correlated subqueries in the select list.
    virtual std::optional<QString> lateralJoin(const QString& subquery, const QString& alias) const
    {
        Q_UNUSED(subquery);
        Q_UNUSED(alias);
        return std::nullopt;
    }
    // Whether the rows that meet either of two conditions, each on a column of its own index, are
    // drawn fastest by an OR of the two (the server reads both indexes and merges what they find:
    // PostgreSQL's bitmap OR, SQL Server's index union); otherwise by a UNION of the keys each
    // condition finds, which SQLite runs faster.
    virtual bool mergesIndexesForOr() const { return true; }
    // "SELECT <top>..." and "... <limit>" to keep the first n rows; one of the two is empty.
    virtual QString top(int) const { return {}; }
    virtual QString limit(int n) const { return QStringLiteral(" LIMIT ") + QString::number(n); }

    // A "contains" text search: the condition on `column` with one placeholder, and the value to
    // bind there, in which the search text's wildcard characters stand for themselves.
    QString containsLike(const QString& column) const
    {
        return column + QStringLiteral(" LIKE ? ESCAPE '") + QChar(kLikeEscape) + u'\'';
    }
    QString containsPattern(const QString& text) const;
    // The character that makes the next one of a LIKE pattern stand for itself: the same on every
    // engine (SQLite has no default one, and a backslash means more than that to some).
    static constexpr char16_t kLikeEscape = u'!';
    // The characters LIKE reads as wildcards.
    virtual QString likeWildcards() const { return QStringLiteral("%_"); }

    // The server's clock: date "yyyy-mm-dd", time "hh:mm:ss" and compact time "hhmmss" as text.
    virtual QString serverDate() const = 0;
    virtual QString serverTime() const = 0;
    virtual QString serverTimeCompact() const = 0;
    // The server's time of day "HH:MM", as start and end times are written.
    virtual QString serverHourMinute() const = 0;
    // Whole minutes from the moment in the text expression `dateTime` ("yyyy-mm-ddTHH:MM:SS") to the
    // server's clock: both truncated to the minute, then subtracted.
    virtual QString minutesUntilNow(const QString& dateTime) const = 0;
    // Query of the server's date and time in columns SDATE and STIME.
    QString clockQuery() const;

    // Statements run on every new connection before its first use (time-outs, journal mode).
    virtual QStringList sessionSetup() const = 0;
    // The cheapest statement the server must answer: tells a lost session from a failed statement.
    virtual QString probe() const { return QStringLiteral("SELECT 1"); }

    // Opens a write transaction by a statement of the dialect's own, sent with the driver left in
    // autocommit; empty when the driver's own transaction calls are right. The two statements after
    // it end such a transaction.
    virtual QString beginWrite() const { return {}; }
    virtual QString commitWrite() const { return QStringLiteral("COMMIT"); }
    virtual QString rollbackWrite() const { return QStringLiteral("ROLLBACK"); }
    // Serialises the writers of resource names (a number prefix, a machine, an order, a product)
    // inside the current transaction, taking the locks in the given order in one round trip; an
    // empty statement when the transaction already holds the lock it needs. Where the server reports
    // the outcome as a status instead of an error, the statement returns it as the first column of
    // its one row (negative means a lock was not granted) and, where locks need an open transaction,
    // the number of open transactions it found as the second (see readLockAnswer).
    virtual Statement locks(const QStringList& resources) const = 0;

    // Makes the rest of the current transaction run its prepared statements on their cached plans,
    // where the server would otherwise plan them again for every run's values; empty where the
    // server reuses them anyway. For transactions of many statements whose planning costs more than
    // their run (the ledger movements of a save).
    virtual QString reuseCachedPlans() const { return {}; }

    // One statement that runs `write` and then `statement` in a single round trip, where the engine
    // can; nothing where it cannot. Only for a `statement` that reads no row `write` changes.
    virtual std::optional<Statement> chained(const Statement& write, const Statement& statement) const
    {
        Q_UNUSED(write);
        Q_UNUSED(statement);
        return std::nullopt;
    }

    // How many rows of `columns` bound values one INSERT ... VALUES statement may carry (at least
    // one): rows of one table go to the server in as few statements as that allows.
    virtual int rowsPerInsert(int columns) const = 0;
    // Whether one WITH v AS MATERIALIZED (VALUES ...) UPDATE ... FROM v ... RETURNING changes the
    // rows of several keys in one round trip and names the keys it matched, so that a key that
    // matched no row is still told.
    virtual bool updatesFromValues() const { return false; }

    // How the connection's current database is changed to another catalog.
    enum class DatabaseSwitch { NotSupported, Statement, Reconnect };
    virtual DatabaseSwitch databaseSwitch() const = 0;
    virtual QString useDatabase(const QString&) const { return {}; }

    // The lot stock table another system fills for running jobs: a global temporary table on SQL
    // Server, an ordinary table of the same columns elsewhere.
    virtual QString tempLotTable() const { return QStringLiteral("TEMP_REAL_LOT"); }
    // A condition that holds while that table exists, from the engine's own catalogue.
    virtual QString tempLotTableExists() const = 0;
    // A text column of that table compared with one of the plant database's.
    virtual QString tempLotText(const QString& column) const { return column; }

    // Column types of the demo and test schemas.
    virtual QString textType(int length) const = 0;
    virtual QString intType() const { return QStringLiteral("INTEGER"); }
    virtual QString decimalType() const { return QStringLiteral("NUMERIC(18,4)"); }
    // An increasing row number that is the table's key.
    virtual QString serialKey() const = 0;

    static std::unique_ptr<SqlDialect> create(DbEngine engine);
};
