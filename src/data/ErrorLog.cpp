/*
 * Formats an error as a text block and appends it as UTF-8 to the current month's file. The clock
 * is read once per entry, so the file name and the time in the entry agree even when the month
 * changes in between.
 */
#include "data/ErrorLog.h"

#include <QDir>
#include <QFile>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QByteArray ErrorLog::formatEntry(const DbError& error, const QString& location, const QString& message,
                                 const QDateTime& at)
{
    QString entry;
    if (error.number != 0) {
        entry += u'[' + at.toString(QStringLiteral("yyyy년MM월dd일 HH시mm분ss초")) + u']' + kCrLf;
        entry += QStringLiteral("ERR NO(%1) : %2     ").arg(error.number).arg(error.description);
    }
    if (!location.trimmed().isEmpty()) {
        // The number block ends without a line end, so one is needed before the location. With
        // number 0 the entry is still empty and the location starts it.
        if (!entry.trimmed().isEmpty())
            entry += kCrLf;
        entry += QStringLiteral("ERR LOCATION : ") + location + QStringLiteral(" / ") + message + kCrLf + kCrLf;
    }
    entry += kCrLf;
    return entry.toUtf8();
}

QString ErrorLog::fileFor(const QDateTime& at) const
{
    return QDir(m_folder).filePath(at.toString(QStringLiteral("yyyyMM")) + QStringLiteral(".err"));
}

void ErrorLog::append(const DbError& error, const QString& location, const QString& message) const
{
    const QDateTime at = m_clock.now();
    QFile file(fileFor(at));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(formatEntry(error, location, message, at));
}
