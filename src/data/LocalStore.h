#pragma once

#include "data/ErrorLog.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// An SQLite file of the terminal's own in the program folder, beside the plant's database and never in
// it: the tables it keeps are created on opening. Every failure is written to the error log at
// `location` and answered as false or no rows; nothing is shown.
class LocalStore {
public:
    // How much a committed write is worth: Full survives a power cut (every commit reaches the disk),
    // Normal may lose the last commits of a power cut but never corrupts the file.
    enum class Durability { Full, Normal };

    LocalStore(const QString& file, const QStringList& schema, Durability durability, const ErrorLog& log,
               QString location);
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    bool isOpen() const { return m_open; }
    QString file() const { return m_file; }

    // One statement with its values bound in order.
    bool exec(const QString& sql, const QVariantList& values = {});
    // Several statements in one transaction: all or none.
    bool execAll(const QList<std::pair<QString, QVariantList>>& statements);
    QList<QVariantList> rows(const QString& sql, const QVariantList& values = {}) const;

    // A moment as the local files keep it: text that sorts in time order, to the millisecond.
    static QString timeText(const QDateTime& at);
    static QDateTime timeOf(const QVariant& stored);

private:
    bool run(const QString& sql, const QVariantList& values, QList<QVariantList>* out) const;

    QString m_file;
    QString m_connection;
    const ErrorLog& m_log;
    QString m_location;
    bool m_open = false;
};
