#include "production/JobPressLink.h"

#include "machinelink/MachineLink.h"
#include "machinelink/MachineLinks.h"
#include "production/PressCount.h"
#include "production/PressStops.h"
#include "terminal/TerminalServices.h"

JobPressLink::JobPressLink(TerminalServices& services, QString location, QObject* parent)
    : QObject(parent), m_services(services), m_location(std::move(location))
{
}

void JobPressLink::attach(const RunningJob& job)
{
    if (m_link)
        m_link->disconnect(this);
    if (m_services.pressStops)
        m_services.pressStops->disconnect(this);
    m_link = nullptr;
    m_job = job;
    if (job.isLoaded() && m_services.machineLinks)
        m_link = m_services.machineLinks->find(job.equipmentCode);
    if (m_link) {
        m_sheetCavities = loadJobCavities(m_services.db, job, m_location);
        m_link->beginJob(job.opSeqSub, job.produced, m_sheetCavities);
        connect(m_link, &MachineLink::shotsChanged, this, &JobPressLink::unitsChanged);
        connect(m_link, &MachineLink::statusChanged, this, &JobPressLink::statusChanged);
        followStops();
    }
    Q_EMIT statusChanged();
}

QString JobPressLink::noticeText() const
{
    return m_link ? m_link->status().notice : QString();
}

QString JobPressLink::cycleText() const
{
    const std::optional<MachineLink::Cycles> cycles = m_link ? m_link->cycles() : std::nullopt;
    if (!cycles)
        return {};
    return QStringLiteral("사이클 최근 %1초 · 평균 %2초")
        .arg(cycles->lastSeconds, 0, 'f', 1)
        .arg(cycles->averageSeconds, 0, 'f', 1);
}

void JobPressLink::followStops()
{
    if (!m_services.pressStops)
        return;
    const QString code = m_job.equipmentCode;
    connect(m_services.pressStops, &PressStops::stopOpened, this, [this, code](const QString& machine) {
        if (machine == code)
            Q_EMIT stopOpened();
    });
    connect(m_services.pressStops, &PressStops::stopEnded, this, [this, code](const QString& machine) {
        if (machine == code)
            Q_EMIT stopEnded();
    });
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
    return m_link->unitsBefore() + m_link->jobUnits();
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
