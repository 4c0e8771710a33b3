#pragma once

#include "machinelink/LinkSettings.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Clock;
class ModbusGateway;

// How the screen shows a link: off (no link or not started), connected (the last poll answered),
// stale since the last answer.
struct LinkStatus {
    enum class Kind { Off, Connected, Stale };
    Kind kind = Kind::Off;
    QDateTime lastAnswer; // of the last good reading; invalid before the first
    // The last thing the counter did not take as it came (a reading refused, a reset, a state file
    // rebuilt), with its time; empty when there was none.
    QString notice;
};
// "설비 연결: 정상", "설비 연결: hh:mm:ss 이후 응답 없음", "설비 연결: 꺼짐"; a link that has not
// answered once since it started: "설비 연결: 응답 없음".
QString linkStatusText(const LinkStatus& status);

// One press polled over Modbus TCP without ever blocking the caller: counts the shots of the running
// job through counter wraps, counter resets, bad readings, lost connections and terminal restarts,
// and tells when the press has stood still longer than its threshold and when it runs again.
//
// The job's counting state (its production row, the counter reading it last trusted, the shots
// counted and the shots already saved) is kept in the state file after every change, so that a
// restarted terminal resumes the same job from its last good reading.
class MachineLink : public QObject {
    Q_OBJECT
public:
    // `gateway`: the connection shared with the other presses behind the same host and port; none:
    // the link makes its own.
    MachineLink(LinkSettings settings, QString stateFile, const Clock& clock, ModbusGateway* gateway = nullptr,
                QObject* parent = nullptr);
    ~MachineLink() override;

    const LinkSettings& settings() const;
    // Connects and polls every pollMs until stop(); reconnects by itself after a loss.
    void start();
    void stop();

    // Counts for this production row from now on; the same row as in the state file resumes its
    // count (a terminal restart, another machine shown meanwhile) and its stop clock. `unitsBefore`
    // are the units the row held when counting began; `jobCavities` those its condition sheet gives,
    // taken for the shots to come while the press's own register gives none.
    void beginJob(const QString& opSeqSub, double unitsBefore, int jobCavities = 1);
    // Forgets the job (after it ended or was cancelled) and its state.
    void endJob();
    QString jobOpSeqSub() const;

    qint64 jobShots() const; // shots counted for the job
    double unitsBefore() const;
    // The units of the job's shots: each stretch of shots times the cavities in force meanwhile.
    double jobUnits() const;
    std::optional<int> cavities() const; // from the press's register, when set up and read
    // The job's cycle times as this run of the terminal has seen them: the last one and the average
    // while moulding (stands left out, short or long); none before two shots apart.
    struct Cycles {
        double lastSeconds = 0;
        double averageSeconds = 0;
    };
    std::optional<Cycles> cycles() const;
    // Shots counted and not yet written to the mould's count; markSaved(n) after a committed save
    // that wrote n of them.
    qint64 unsavedShots() const;
    void markSaved(qint64 shots);

    LinkStatus status() const;
    // True while the press stands still past its threshold (after stopped(), before running()).
    bool isStopped() const;

Q_SIGNALS:
    void shotsChanged();
    void statusChanged();
    // The press has stood still for stopSeconds (flag off or counter unchanged); `since` is when it
    // stopped.
    void stopped(const QDateTime& since);
    void running();
    // The job's press ran `cycles` cycles in `ms` of moulding up to `at` (stands left out).
    void cyclesSeen(const QDateTime& at, qint64 ms, qint64 cycles);
    // The job's press stood from `from` to `to`, shorter than its stop threshold: no stop period.
    void shortStop(const QDateTime& from, const QDateTime& to);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
