#pragma once

#include "data/SqlDialect.h"

#include <algorithm>

// The plants' database, reached through ODBC.
class SqlServerDialect final : public SqlDialect {
public:
    DbEngine engine() const override { return DbEngine::SqlServer; }
    QString name() const override { return QStringLiteral("SQL Server"); }
    QString qtDriver() const override { return QStringLiteral("QODBC"); }
    void configure(QSqlDatabase& db, const ConnectionSettings& settings, const QString& dbName) const override;
    QString alias(const QString& name) const override { return bracket(name); }
    QString textLiteral(const QString& text) const override { return u'N' + SqlDialect::textLiteral(text); }
    QString concat(const QStringList& parts) const override { return parts.join(QStringLiteral(" + ")); }
    QString top(int n) const override { return QStringLiteral("TOP ") + QString::number(n) + u' '; }
    QString limit(int) const override { return {}; }
    std::optional<QString> lateralJoin(const QString& subquery, const QString& alias) const override
    {
        return QStringLiteral(" OUTER APPLY (") + subquery + QStringLiteral(") ") + alias;
    }
    // "[" is a wildcard too; a wildcard character in brackets stands for itself, no ESCAPE needed.
    // "[" opens a set of characters ("[A-C]").
    QString likeWildcards() const override { return QStringLiteral("%_["); }
    // The date part of the canonical date-time text (style 121, "yyyy-mm-dd hh:mi:ss.mmm").
    QString serverDate() const override { return QStringLiteral("CONVERT(VARCHAR(10), GETDATE(), 121)"); }
    QString serverTime() const override { return QStringLiteral("CONVERT(VARCHAR(8), GETDATE(), 108)"); }
    QString serverTimeCompact() const override
    {
        return QStringLiteral("REPLACE(CONVERT(VARCHAR(8), GETDATE(), 108), ':', '')");
    }
    QString serverHourMinute() const override { return QStringLiteral("CONVERT(VARCHAR(5), GETDATE(), 108)"); }
    // DATEDIFF counts the minute boundaries crossed; style 126 reads the ISO 8601 text whatever the
    // session's language and date format.
    QString minutesUntilNow(const QString& dateTime) const override
    {
        return QStringLiteral("DATEDIFF(MINUTE, CONVERT(DATETIME2(0), ") + dateTime +
               QStringLiteral(", 126), GETDATE())");
    }
    // The plants' command time-out of 100 s, for the waits that can hang a screen: a statement
    // blocked by another terminal's lock gives up with error 1222 instead of waiting for good.
    QStringList sessionSetup() const override { return {QStringLiteral("SET LOCK_TIMEOUT 100000")}; }
    // The transaction is begun and ended by these statements, with the driver left in autocommit.
    // The driver's own transaction call only turns autocommit off, which makes it send SET
    // IMPLICIT_TRANSACTIONS ON: SQL Server then opens the transaction at the first SELECT, INSERT,
    // UPDATE or DELETE, not at the lock batch (SET, DECLARE, EXEC), whose transaction-owned locks
    // then find none and are refused. They are sent as plain batches, never prepared: a transaction
    // begun inside a prepared call would end with it (error 266). A deadlock or a batch-aborting
    // error may already have rolled the transaction back, which the rollback allows for.
    QString beginWrite() const override { return QStringLiteral("BEGIN TRANSACTION"); }
    QString commitWrite() const override { return QStringLiteral("COMMIT TRANSACTION"); }
    QString rollbackWrite() const override { return QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"); }
    // Exclusive application locks owned by the transaction, released at commit or rollback.
    // sp_getapplock reports a time-out or a deadlock as a negative return status, not as an error:
    // the batch keeps the first refusal, asks for the remaining locks without waiting, and returns
    // that status (row counts off meanwhile, so that the status is its only result) beside the
    // number of transactions it found open, so that a lock outside any transaction (which
    // sp_getapplock refuses with -999) is told apart from one another terminal holds.
    Statement locks(const QStringList& resources) const override
    {
        QString sql = QStringLiteral("SET NOCOUNT ON; DECLARE @status INT = 0, @granted INT, @wait INT = 30000, "
                                     "@open INT = @@TRANCOUNT; ");
        for (qsizetype i = 0; i < resources.size(); ++i)
            sql += QStringLiteral("EXEC @granted = sp_getapplock @Resource = ?, @LockMode = 'Exclusive', "
                                  "@LockOwner = 'Transaction', @LockTimeout = @wait; "
                                  "SELECT @status = CASE WHEN @status < 0 THEN @status ELSE @granted END, "
                                  "@wait = CASE WHEN @granted < 0 THEN 0 ELSE @wait END; ");
        return {sql + QStringLiteral("SET NOCOUNT OFF; SELECT @status AS lock_status, @open AS open_transactions"),
                QVariantList(resources.cbegin(), resources.cend())};
    }
    // A VALUES list of an INSERT holds at most 1,000 rows (error 10738), and a request at most 2,100
    // parameters, of which the driver's own call (sp_prepexec) takes a few: 2,000 are left bound.
    // An UPDATE ... FROM (VALUES ...) would name its matched keys only by an OUTPUT clause, which
    // SQL Server refuses on a table with an enabled trigger (error 334) as a plant's other systems
    // may keep: items are updated one statement each (updatesFromValues() false).
    int rowsPerInsert(int columns) const override { return std::clamp(2000 / std::max(1, columns), 1, 1000); }
    DatabaseSwitch databaseSwitch() const override { return DatabaseSwitch::Statement; }
    QString tempLotTable() const override { return QStringLiteral("##TEMP_REAL_LOT"); }
    // Global temporary tables live in tempdb; 'U' asks for a user table.
    QString tempLotTableExists() const override
    {
        return QStringLiteral("OBJECT_ID(%1, %2) IS NOT NULL")
            .arg(textLiteral(QStringLiteral("TEMPDB..") + tempLotTable()), textLiteral(QStringLiteral("U")));
    }
    // Its text columns take tempdb's collation, which may differ from the plant database's: a
    // comparison of the two fails (error 468) unless one side is given the other's.
    QString tempLotText(const QString& column) const override
    {
        return column + QStringLiteral(" COLLATE DATABASE_DEFAULT");
    }
    QString useDatabase(const QString& name) const override { return QStringLiteral("USE ") + bracket(name); }
    QString textType(int length) const override { return QStringLiteral("NVARCHAR(%1)").arg(length); }
    QString serialKey() const override { return QStringLiteral("INT IDENTITY(1,1) PRIMARY KEY"); }

    // An identifier in brackets, with "]" doubled so that no name can close the quoting.
    static QString bracket(const QString& name)
    {
        QString escaped = name;
        escaped.replace(u']', QStringLiteral("]]"));
        return u'[' + escaped + u']';
    }
};
