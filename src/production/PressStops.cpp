/*
 * Turns the stop and run signals of the terminal's press links into downtime periods in the
 * database, then announces them through its own signals. The constructor connects the links; after
 * that, a link's signal brings the machine code and job number to onStopped or onRunning. Both
 * read the job afresh and keep none between signals, so a job that has ended meanwhile gets no
 * period.
 */
#include "production/PressStops.h"

#include "machinelink/MachineLink.h"
#include "machinelink/MachineLinks.h"
#include "production/DowntimeEntry.h"
#include "production/RunningJob.h"
#include "terminal/JobHandOver.h"
#include "terminal/TerminalServices.h"

namespace {
const QString kLocation = QStringLiteral("PressStops");

// The job the press counts for, as the database holds it now; not loaded when it no longer runs.
RunningJob jobOfPress(TerminalServices& services, const QString& equipmentCode, const QString& opSeqSub)
{
    // The hand-over carries no mould number, so loadRunningJob skips the mould's shots.
    JobHandOver handOver;
    handOver.equipmentCode = equipmentCode;
    handOver.opSeqSub = opSeqSub;
    return opSeqSub.isEmpty() ? RunningJob{} : loadRunningJob(services.db, handOver, kLocation);
}

} // namespace

PressStops::PressStops(TerminalServices& services, QObject* parent) : QObject(parent), m_services(services)
{
    if (!services.machineLinks)
        return;
    for (MachineLink* link : services.machineLinks->all()) {
        const QString code = link->settings().equipmentCode;
        // The machine code is copied once, but the job number is asked of the link at each signal,
        // since jobs change while the connection lasts.
        connect(link, &MachineLink::stopped, this,
                [this, link, code](const QDateTime& since) { onStopped(code, link->jobOpSeqSub(), since); });
        connect(link, &MachineLink::running, this, [this, link, code] { onRunning(code, link->jobOpSeqSub()); });
    }
}

void PressStops::onStopped(const QString& equipmentCode, const QString& opSeqSub, const QDateTime& since)
{
    const RunningJob job = jobOfPress(m_services, equipmentCode, opSeqSub);
    if (!job.isLoaded())
        return;
    // The stop button's period and machine flag, by the press instead of the operator.
    if (startDowntime(m_services.db, job, m_services.signIn.gEmployeeNo, m_services.clock.now(), kLocation, since)
            .committed)
        Q_EMIT stopOpened(equipmentCode);
}

void PressStops::onRunning(const QString& equipmentCode, const QString& opSeqSub)
{
    // A failed read also gives an unloaded job: nothing is ended and no signal goes out.
    const RunningJob job = jobOfPress(m_services, equipmentCode, opSeqSub);
    if (job.isLoaded() && stopDowntime(m_services.db, job, kLocation).committed)
        Q_EMIT stopEnded(equipmentCode);
}
