#pragma once

#include "startup/DownLoadAsker.h"
#include "startup/DownLoadControl.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>

#include <functional>

// Everything a download control raised, in order, as "Event:argument" (the rate and time texts
// without their values, which depend on the machine's speed).
struct DownLoadRecorder {
    explicit DownLoadRecorder(DownLoadControl& dn)
    {
        QObject::connect(&dn, &DownLoadControl::DLComplete, [this] { events << QStringLiteral("DLComplete"); });
        QObject::connect(&dn, &DownLoadControl::DLError,
                         [this](const QString& text) { events << QStringLiteral("DLError:") + text; });
        QObject::connect(&dn, &DownLoadControl::DLECode, [this](int code) {
            codes << code;
            events << QStringLiteral("DLECode:%1").arg(code);
        });
        QObject::connect(&dn, &DownLoadControl::RecievedBytes, [this](qint64 bytes) {
            received << bytes;
            events << QStringLiteral("RecievedBytes");
            if (onReceived)
                onReceived(bytes);
        });
        QObject::connect(&dn, &DownLoadControl::Percent, [this](int percent) {
            percents << percent;
            events << QStringLiteral("Percent");
        });
        QObject::connect(&dn, &DownLoadControl::StatusChange, [this](const QString& status) {
            statuses << status;
            events << QStringLiteral("StatusChange:") + status;
        });
        QObject::connect(&dn, &DownLoadControl::Rate, [this](const QString&) { events << QStringLiteral("Rate"); });
        QObject::connect(&dn, &DownLoadControl::TimeLeft,
                         [this](const QString&) { events << QStringLiteral("TimeLeft"); });
        QObject::connect(&dn, &DownLoadControl::ConnectionState,
                         [this](const QString& kind) { events << QStringLiteral("ConnectionState:") + kind; });
    }

    bool completed() const { return events.contains(QStringLiteral("DLComplete")); }
    void clear()
    {
        events.clear();
        statuses.clear();
        codes.clear();
        received.clear();
        percents.clear();
    }

    QStringList events;
    QStringList statuses;
    QList<int> codes;
    QList<qint64> received;
    QList<int> percents;
    // Called after each RecievedBytes, to pause or cancel from inside the transfer.
    std::function<void(qint64)> onReceived;
};

// Answers the control's questions from a script and keeps what it was asked.
class ScriptedAsker final : public DownLoadAsker {
public:
    void message(const QString& title, const QString& text) override { asked << title + QStringLiteral("|") + text; }
    bool askYesNo(const QString& title, const QString& text) override
    {
        asked << title + QStringLiteral("|") + text;
        return !yesNo.isEmpty() && yesNo.takeFirst();
    }
    std::optional<QString> askText(const QString& title, const QString& prompt, const QString& defaultAnswer) override
    {
        asked << title + QStringLiteral("|") + prompt;
        defaults << defaultAnswer;
        return texts.isEmpty() ? std::nullopt : texts.takeFirst();
    }

    QList<bool> yesNo;
    QList<std::optional<QString>> texts;
    QStringList asked;
    QStringList defaults;
};

// A few hundred kilobytes that are not a repeated pattern, the same in every run.
inline QByteArray sampleFile(qsizetype size, quint32 seed = 13)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}
