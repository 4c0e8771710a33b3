#include "machinelink/MachineLinks.h"

#include "data/ErrorLog.h"
#include "machinelink/MachineLink.h"
#include "machinelink/ModbusGateway.h"

#include <QDir>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace {

// The equipment code goes into a file name only when it cannot name another folder or file.
QString stateFileFor(const QString& equipmentCode, const QString& programFolder)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plain.match(equipmentCode).hasMatch())
        return QString();
    return QDir(programFolder).filePath(QStringLiteral("machinelink-%1.json").arg(equipmentCode));
}

// The gateway a press is reached through: its host (as names compare) and port.
QString gatewayOf(const LinkSettings& link)
{
    return QStringLiteral("%1:%2").arg(link.host.trimmed().toLower()).arg(link.port);
}

} // namespace

MachineLinks::MachineLinks(const QList<LinkSettings>& settings, const QString& programFolder, const Clock& clock,
                           QObject* parent)
    : QObject(parent), m_log(programFolder, clock), m_history(programFolder, clock, m_log)
{
    const ErrorLog& log = m_log;
    // Presses behind one gateway share its connection: it waits as long as the most patient of
    // them and retries as often as the quickest.
    std::map<QString, ModbusGateway*> gateways;
    for (const LinkSettings& link : settings) {
        int timeoutMs = 0;
        int pollMs = link.pollMs;
        for (const LinkSettings& other : settings) {
            if (gatewayOf(other) == gatewayOf(link)) {
                timeoutMs = std::max(timeoutMs, other.requestTimeoutMs());
                pollMs = std::min(pollMs, other.pollMs);
            }
        }
        if (!gateways.count(gatewayOf(link)))
            gateways[gatewayOf(link)] = new ModbusGateway(link.host, link.port, timeoutMs, pollMs, this);
    }
    for (const LinkSettings& link : settings) {
        const QString stateFile = stateFileFor(link.equipmentCode, programFolder);
        if (stateFile.isEmpty())
            log.append({}, QStringLiteral("MachineLink ") + link.equipmentCode,
                       QStringLiteral("설비 코드에 파일 이름으로 쓸 수 없는 글자가 있어 카운트를 상태 파일에 남기지 "
                                      "않습니다 (재시작하면 작업의 샷 수가 처음부터 셉니다)."));
        auto* press = new MachineLink(link, stateFile, clock, gateways.at(gatewayOf(link)), this);
        m_links[link.equipmentCode] = press;
        const QString code = link.equipmentCode;
        connect(press, &MachineLink::cyclesSeen, this, [this, press, code](const QDateTime& at, qint64 ms, qint64 n) {
            m_history.addCycles(code, press->jobOpSeqSub(), at, ms, n);
        });
        connect(press, &MachineLink::shortStop, this, [this, press, code](const QDateTime& from, const QDateTime& to) {
            m_history.addShortStop(code, press->jobOpSeqSub(), from, to);
        });
    }
}

MachineLinks::~MachineLinks()
{
    // The links go before the history they write into.
    for (const auto& [code, link] : m_links)
        delete link;
}

MachineLink* MachineLinks::find(const QString& equipmentCode) const
{
    const auto found = m_links.find(equipmentCode);
    return found == m_links.end() ? nullptr : found->second;
}

QList<MachineLink*> MachineLinks::all() const
{
    QList<MachineLink*> links;
    for (const auto& [code, link] : m_links)
        links << link;
    return links;
}

void MachineLinks::startAll()
{
    // Spread over the shortest poll interval, so that the polls of many presses do not come in
    // one burst on the screen's thread.
    int shortestPollMs = 0;
    for (const auto& [code, link] : m_links)
        shortestPollMs =
            shortestPollMs == 0 ? link->settings().pollMs : std::min(shortestPollMs, link->settings().pollMs);
    int index = 0;
    for (const auto& [code, link] : m_links) {
        const int delayMs = shortestPollMs * index++ / int(m_links.size());
        if (delayMs == 0)
            link->start();
        else
            QTimer::singleShot(delayMs, link, &MachineLink::start);
    }
}
