/*
 * Narrows the configured machine links to those whose equipment is registered under this
 * terminal's address. It reads the equipment table into a map from code to address, then checks
 * each link against it. Links that fail are left out and explained in problems, which is appended
 * to and not cleared.
 */
#include "machinelink/LinkMachines.h"

#include "data/Database.h"
#include "data/SharedFunctions.h"

#include <QHash>

namespace {
const QString kLocation = QStringLiteral("MachineLinks");
} // namespace

QList<LinkSettings> linksOfThisTerminal(Database& db, const QList<LinkSettings>& links, const QString& terminalIp,
                                        QStringList& problems)
{
    Rows machines;
    // When the query fails, all links are returned unfiltered and no problem is added, so a
    // database error does not disconnect the machines.
    if (links.isEmpty() ||
        !db.queryAt({QStringLiteral("SELECT equipment_code, ipaddress FROM B_EQUIPMENT"), {}}, kLocation, machines))
        return links;
    QHash<QString, QString> addressOf; // by the code as the settings compare it
    // Should two rows reduce to the same code, the later one replaces the earlier.
    for (qsizetype r = 0; r < machines.size(); ++r)
        addressOf.insert(CleanText(machines.value(r, QStringLiteral("equipment_code"))).trimmed().toUpper(),
                         CleanText(machines.value(r, QStringLiteral("ipaddress"))).trimmed());
    QList<LinkSettings> kept;
    for (const LinkSettings& link : links) {
        const QString section = QStringLiteral("[MACHINE_LINK %1]").arg(link.equipmentCode);
        // Trimming and upper-casing match the map's keys, so " m01 " in the settings finds "M01".
        // The kept link and the messages still carry the code as it was written.
        const auto found = addressOf.constFind(link.equipmentCode.trimmed().toUpper());
        if (found == addressOf.cend())
            problems << QStringLiteral("설비 연결 설정 %1: 설비 %2이(가) 설비 목록에 없습니다. 이 설비는 연결하지 않습니다.")
                            .arg(section, link.equipmentCode);
        else if (*found != terminalIp)
            problems << QStringLiteral("설비 연결 설정 %1: 설비 %2은(는) 이 단말기(%3)의 설비가 아닙니다 (%4). 이 설비는 "
                                       "연결하지 않습니다.")
                            .arg(section, link.equipmentCode, terminalIp,
                                 found->isEmpty() ? QStringLiteral("IP 없음") : *found);
        else
            kept << link;
    }
    return kept;
}
