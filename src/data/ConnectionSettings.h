#pragma once

#include "data/SqlDialect.h"

#include <QString>

// Where the terminal's database is and how to sign in to it.
struct ConnectionSettings {
    DbEngine engine = DbEngine::SqlServer;
    QString server;        // IMIP: host, a comma and the port
    QString user;          // DBUSER
    QString password;      // DBPWD (never logged or shown)
    QString dbName;        // DBNAME: the starting value of gDbName
    QString odbcDriver = QStringLiteral("SQL Server");
    QString sqliteFile;    // absolute path of the embedded database file
};

// ODBC connection text for SQL Server: every value in braces where it needs them, so that a ";"
// in a password cannot add attributes.
QString odbcConnectionText(const ConnectionSettings& settings, const QString& dbName);
// One ODBC attribute value, quoted the ODBC way when it holds ; { } or outer spaces.
QString odbcValue(const QString& value);
