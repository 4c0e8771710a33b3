#include "production/JobPressLink.h"

#include "machinelink/MachineLink.h"
#include "machinelink/MachineLinks.h"
#include "production/DowntimeEntry.h"
#include "production/PressCount.h"
#include "terminal/TerminalServices.h"

JobPressLink::JobPressLink(TerminalServices& services, QString location, QObject* parent)
    : QObject(parent), m_services(services), m_location(std::move(location))
{
}

void JobPressLink::attach(const RunningJob& job)
{
    if (m_link)
        m_link->disconnect(this);
    m_link = nullptr;
    m_job = job;
    if (job.isLoaded() && m_services.machineLinks)
        m_link = m_services.machineLinks->find(job.equipmentCode);
    if (m_link) {
        m_sheetCavities = loadJobCavities(m_services.db, job, m_location);
        m_link->beginJob(job.opSeqSub, job.produced);
        connect(m_link, &MachineLink::shotsChanged, this, &JobPressLink::unitsChanged);
        connect(m_link, &MachineLink::statusChanged, this, &JobPressLink::statusChanged);
        connect(m_link, &MachineLink::stopped, this, &JobPressLink::onStopped);
        connect(m_link, &MachineLink::running, this, &JobPressLink::onRunning);
    }
    Q_EMIT statusChanged();
}

void JobPressLink::jobEnded()
{
    if (m_link)
        m_link->endJob();
    attach({});
}

bool JobPressLink::isLinked() const
{
    return m_link != nullptr;
}

double JobPressLink::producedUnits() const
{
    if (!m_link)
        return 0;
    return linkedUnits(m_link->unitsBefore(), m_link->jobShots(), m_link->cavities(), m_sheetCavities);
}

std::optional<qint64> JobPressLink::unsavedShots() const
{
    if (!m_link)
        return std::nullopt;
    return m_link->unsavedShots();
}

void JobPressLink::markSaved(qint64 shots)
{
    if (m_link)
        m_link->markSaved(shots);
}

QString JobPressLink::statusText(bool counting) const
{
    if (!m_link)
        return {};
    return linkStatusText(counting ? m_link->status() : LinkStatus{});
}

void JobPressLink::onStopped()
{
    // The stop button's period and machine flag, by the press instead of the operator.
    const TxResult started =
        startDowntime(m_services.db, m_job, m_services.signIn.gEmployeeNo, m_services.clock.now(), m_location);
    if (started.committed)
        Q_EMIT stopOpened();
}

void JobPressLink::onRunning()
{
    if (stopDowntime(m_services.db, m_job, m_location).committed)
        Q_EMIT stopEnded();
}
