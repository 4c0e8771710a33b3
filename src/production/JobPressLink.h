#pragma once

#include "production/RunningJob.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class MachineLink;
struct TerminalServices;

// The running job's side of its machine's press link: the produced units from the press's shots, the
// stop periods its stand-stills opened and ended (written by PressStops for every press), and the
// shots to write to the mould at a save. A machine without a link gives nothing of
// this: not linked, no units, no shots.
class JobPressLink final : public QObject {
    Q_OBJECT
public:
    JobPressLink(TerminalServices& services, QString location, QObject* parent = nullptr);

    // Follows the press of the job's machine: counting begins now, or resumes for the same production
    // row (after a middle save or a restart). A job that is not loaded lets the press go.
    void attach(const RunningJob& job);
    // The job ended or was cancelled: the press forgets it.
    void jobEnded();

    bool isLinked() const;
    // The units the production row holds by the press: those before counting began plus the shots
    // times the cavities.
    double producedUnits() const;
    // Shots not yet written to the mould; none when not linked.
    std::optional<qint64> unsavedShots() const;
    void markSaved(qint64 shots);
    // The link's state for the screen while the produced count follows the press (`counting`), else
    // "off"; empty when not linked.
    QString statusText(bool counting) const;
    // What the press's counter last did not take as it came (a reading refused, a reset, a state
    // file rebuilt), with its time; empty when nothing or not linked.
    QString noticeText() const;
    // "사이클 최근 12.3초 · 평균 12.8초" once the press has shown its cycles; empty before or when not linked.
    QString cycleText() const;

Q_SIGNALS:
    void unitsChanged();
    void statusChanged();
    // A downtime period was opened for a stop of the job's press (its reason is to be asked), or ended.
    void stopOpened();
    void stopEnded();

private:
    void followStops();

    TerminalServices& m_services;
    QString m_location;
    QPointer<MachineLink> m_link;
    RunningJob m_job;
    int m_sheetCavities = 1;
};
