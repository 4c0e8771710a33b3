#pragma once

#include "data/SqlDialect.h"

#include <algorithm>

// The embedded database: one file, one writer at a time.
class SqliteDialect final : public SqlDialect {
public:
    DbEngine engine() const override { return DbEngine::Sqlite; }
    QString name() const override { return QStringLiteral("SQLite"); }
    QString qtDriver() const override { return QStringLiteral("QSQLITE"); }
    void configure(QSqlDatabase& db, const ConnectionSettings& settings, const QString& dbName) const override;
    bool isEmbedded() const override { return true; }
    bool ledgerOrderIndexHoldsBalances() const override { return true; }
    QString serverDate() const override { return QStringLiteral("strftime('%Y-%m-%d','now','localtime')"); }
    QString serverTime() const override { return QStringLiteral("strftime('%H:%M:%S','now','localtime')"); }
    QString serverTimeCompact() const override { return QStringLiteral("strftime('%H%M%S','now','localtime')"); }
    QString serverHourMinute() const override { return QStringLiteral("strftime('%H:%M','now','localtime')"); }
    QString minutesUntilNow(const QString& dateTime) const override
    {
        return QStringLiteral("(CAST(strftime('%s','now','localtime') AS INTEGER) / 60 - CAST(strftime('%s', ") +
               dateTime + QStringLiteral(") AS INTEGER) / 60)");
    }
    // Readers never wait for the one writer; commits reach the disk without a sync per transaction.
    QStringList sessionSetup() const override
    {
        return {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=NORMAL")};
    }
    // BEGIN IMMEDIATE takes the file's write lock at once: a deferred BEGIN lets two writers read
    // and then fail on the upgrade ("database is locked").
    QString beginWrite() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    Statement locks(const QStringList&) const override { return {}; }
    bool mergesIndexesForOr() const override { return false; }
    QString tempLotTableExists() const override
    {
        return QStringLiteral("EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = %1 COLLATE NOCASE)")
            .arg(textLiteral(tempLotTable()));
    }
    // 999 bound values a statement: the lowest limit of the SQLite versions a terminal may carry
    // (SQLITE_MAX_VARIABLE_NUMBER before 3.32).
    int rowsPerInsert(int columns) const override { return std::max(1, 999 / std::max(1, columns)); }
    DatabaseSwitch databaseSwitch() const override { return DatabaseSwitch::NotSupported; }
    QString textType(int length) const override { return QStringLiteral("VARCHAR(%1)").arg(length); }
    QString serialKey() const override { return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"); }
};
