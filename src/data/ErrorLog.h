#pragma once

#include "data/Clock.h"

#include <QByteArray>
#include <QString>

// A database or program error as it is reported: number 0 means "no error number".
struct DbError {
    int number = 0;
    QString description;
};

// The monthly error log: one file "yyyymm.err" per calendar month in the program folder, only
// ever appended to. An entry is written in one piece; a file that cannot be written is skipped.
class ErrorLog {
public:
    ErrorLog(QString folder, const Clock& clock) : m_folder(std::move(folder)), m_clock(clock) {}

    // Entry layout (CRLF line ends): "[yyyy년mm월dd일 hh시mm분ss초]" and
    // "ERR NO(n) : description" + five spaces when the number is not 0; "ERR LOCATION : location /
    // message" + two line ends when the trimmed location is not empty (a line end before it when
    // the entry is not blank so far); always one closing line end.
    static QByteArray formatEntry(const DbError& error, const QString& location, const QString& message,
                                  const QDateTime& at);
    void append(const DbError& error, const QString& location, const QString& message) const;
    QString fileFor(const QDateTime& at) const;

private:
    QString m_folder;
    const Clock& m_clock;
};
