/*
 * Builds the ODBC connection text, quoting each setting that could break its syntax.
 */
#include "data/ConnectionSettings.h"

QString odbcValue(const QString& value)
{
    const bool needsBraces = value.contains(u';') || value.contains(u'{') || value.contains(u'}')
                             || value.contains(u'=') || value != value.trimmed();
    if (!needsBraces)
        return value;
    QString escaped = value;
    // Doubled so that the driver does not end the value early: a};b becomes {a}};b}.
    escaped.replace(u'}', QStringLiteral("}}"));
    return u'{' + escaped + u'}';
}

QString odbcConnectionText(const ConnectionSettings& settings, const QString& dbName)
{
    // One arg call fills all places in a single pass, so a %1 inside a password stays as typed.
    return QStringLiteral("DRIVER={%1};Server=%2;UID=%3;PWD=%4; database =%5;")
        .arg(settings.odbcDriver, odbcValue(settings.server), odbcValue(settings.user),
             odbcValue(settings.password), odbcValue(dbName));
}
