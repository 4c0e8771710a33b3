#pragma once

#include "data/SqlDialect.h"

// The plants' database, reached through ODBC.
class SqlServerDialect final : public SqlDialect {
public:
    DbEngine engine() const override { return DbEngine::SqlServer; }
    QString name() const override { return QStringLiteral("SQL Server"); }
    QString qtDriver() const override { return QStringLiteral("QODBC"); }
    QString alias(const QString& name) const override { return bracket(name); }
    QString textLiteral(const QString& text) const override { return u'N' + SqlDialect::textLiteral(text); }
    QString concat(const QStringList& parts) const override { return parts.join(QStringLiteral(" + ")); }
    QString top(int n) const override { return QStringLiteral("TOP ") + QString::number(n) + u' '; }
    QString limit(int) const override { return {}; }
    // "[" is a wildcard too; a wildcard character in brackets stands for itself, no ESCAPE needed.
    QString containsLike(const QString& column) const override { return column + QStringLiteral(" LIKE ?"); }
    QString containsPattern(const QString& text) const override
    {
        QString escaped;
        for (const QChar c : text) {
            if (c == u'%' || c == u'_' || c == u'[')
                escaped += u'[' + QString(c) + u']';
            else
                escaped += c;
        }
        return u'%' + escaped + u'%';
    }
    QString serverDate() const override { return QStringLiteral("CONVERT(VARCHAR(10), GETDATE(), 120)"); }
    QString serverTime() const override { return QStringLiteral("CONVERT(VARCHAR(8), GETDATE(), 108)"); }
    QString serverTimeCompact() const override
    {
        return QStringLiteral("REPLACE(CONVERT(VARCHAR(8), GETDATE(), 108), ':', '')");
    }
    // An exclusive application lock owned by the transaction, released at commit or rollback.
    Statement numberLock(const QString& resource) const override
    {
        return {QStringLiteral("EXEC sp_getapplock @Resource = ?, @LockMode = 'Exclusive', "
                               "@LockOwner = 'Transaction', @LockTimeout = 30000"),
                {resource}};
    }
    DatabaseSwitch databaseSwitch() const override { return DatabaseSwitch::Statement; }
    QString tempLotTable() const override { return QStringLiteral("##TEMP_REAL_LOT"); }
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
