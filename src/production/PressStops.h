#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

struct TerminalServices;

// Every linked press of the terminal, watched for as long as the operator terminal runs, whichever
// machine the day report shows (or none): a press standing still past its threshold opens a downtime
// period of its job from the moment it last shot (or its running flag fell) and flags the machine
// stopped; running again ends the period. A press with no running job is left alone.
class PressStops final : public QObject {
    Q_OBJECT
public:
    explicit PressStops(TerminalServices& services, QObject* parent = nullptr);

Q_SIGNALS:
    // A period was opened (its reason is to be asked) or ended on this machine.
    void stopOpened(const QString& equipmentCode);
    void stopEnded(const QString& equipmentCode);

private:
    void onStopped(const QString& equipmentCode, const QString& opSeqSub, const QDateTime& since);
    void onRunning(const QString& equipmentCode, const QString& opSeqSub);

    TerminalServices& m_services;
};
