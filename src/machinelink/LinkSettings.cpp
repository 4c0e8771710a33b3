#include "machinelink/LinkSettings.h"

#include "data/IniFile.h"

#include <QStringList>

namespace {

const QString kSectionName = QStringLiteral("MACHINE_LINK");
constexpr int kMinPollMs = 100;
constexpr int kMinStopSeconds = 10;

// A key's value that cannot be used; the message says which section, which key and what it holds.
struct BadValue {
    QString key;
    QString value;
    QString expected;
};

std::optional<int> intIn(const QString& text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// "HR:100" and the like: the table's short name, a colon, a zero-based address.
std::optional<ModbusPoint> pointOf(const QString& text, const QList<std::pair<QString, ModbusPoint::Table>>& tables)
{
    const QStringList parts = text.split(u':');
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> address = intIn(parts[1].trimmed(), 0, 65535);
    if (!address)
        return std::nullopt;
    for (const auto& [name, table] : tables) {
        if (parts[0].trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return ModbusPoint{table, *address};
    }
    return std::nullopt;
}

const QList<std::pair<QString, ModbusPoint::Table>> kRegisterTables = {
    {QStringLiteral("HR"), ModbusPoint::Table::HoldingRegister},
    {QStringLiteral("IR"), ModbusPoint::Table::InputRegister},
};
const QList<std::pair<QString, ModbusPoint::Table>> kBitTables = {
    {QStringLiteral("COIL"), ModbusPoint::Table::Coil},
    {QStringLiteral("DI"), ModbusPoint::Table::DiscreteInput},
};

class SectionReader {
public:
    SectionReader(const IniFile& ini, QString section) : m_ini(ini), m_section(std::move(section)) {}

    std::optional<QString> text(const QString& key) const
    {
        const std::optional<QString> value = m_ini.value(m_section, key);
        if (!value || value->isEmpty())
            return std::nullopt;
        return value;
    }
    int number(const QString& key, int fallback, int low, int high, const QString& expected)
    {
        const std::optional<QString> value = text(key);
        if (!value)
            return fallback;
        const std::optional<int> number = intIn(*value, low, high);
        if (!number)
            fail(key, *value, expected);
        return number.value_or(fallback);
    }
    std::optional<ModbusPoint> point(const QString& key, const QList<std::pair<QString, ModbusPoint::Table>>& tables,
                                     const QString& expected)
    {
        const std::optional<QString> value = text(key);
        if (!value)
            return std::nullopt;
        const std::optional<ModbusPoint> point = pointOf(*value, tables);
        if (!point)
            fail(key, *value, expected);
        return point;
    }
    void fail(const QString& key, const QString& value, const QString& expected)
    {
        m_bad.push_back({key, value, expected});
    }
    QStringList problems() const
    {
        QStringList texts;
        for (const BadValue& bad : m_bad) {
            texts
                << (bad.value.isEmpty()
                        ? QStringLiteral("설비 연결 설정 [%1]의 %2 값이 없습니다 (%3). 이 설비는 연결하지 않습니다.")
                              .arg(m_section, bad.key, bad.expected)
                        : QStringLiteral(
                              "설비 연결 설정 [%1]의 %2 값이 올바르지 않습니다: %3 (%4). 이 설비는 연결하지 않습니다.")
                              .arg(m_section, bad.key, bad.value, bad.expected));
        }
        return texts;
    }

private:
    const IniFile& m_ini;
    QString m_section;
    QList<BadValue> m_bad;
};

} // namespace

QList<LinkSettings> readLinkSettings(const IniFile& ini, QStringList& problems)
{
    QList<LinkSettings> links;
    for (const QString& section : ini.sections()) {
        if (!section.startsWith(kSectionName, Qt::CaseInsensitive) ||
            (section.size() > kSectionName.size() && section[kSectionName.size()] != u' '))
            continue;
        SectionReader read(ini, section);
        LinkSettings link;
        link.equipmentCode = section.mid(kSectionName.size()).trimmed();
        if (link.equipmentCode.isEmpty())
            read.fail(QStringLiteral("설비 코드"), QString(), QStringLiteral("[MACHINE_LINK 설비코드]"));
        for (const LinkSettings& earlier : links) {
            if (earlier.equipmentCode.compare(link.equipmentCode, Qt::CaseInsensitive) == 0)
                read.fail(QStringLiteral("설비 코드"), link.equipmentCode, QStringLiteral("설비마다 한 항목"));
        }

        const QString protocol = read.text(QStringLiteral("Protocol")).value_or(QStringLiteral("MODBUS_TCP"));
        if (protocol.compare(QStringLiteral("MODBUS_TCP"), Qt::CaseInsensitive) != 0)
            read.fail(QStringLiteral("Protocol"), protocol, QStringLiteral("MODBUS_TCP"));
        link.host = read.text(QStringLiteral("Host")).value_or(QString());
        if (link.host.isEmpty())
            read.fail(QStringLiteral("Host"), QString(), QStringLiteral("설비의 IP 주소 또는 이름"));
        link.port = read.number(QStringLiteral("Port"), link.port, 1, 65535, QStringLiteral("1~65535"));
        link.unitId = read.number(QStringLiteral("UnitId"), link.unitId, 0, 255, QStringLiteral("0~255"));

        const QString registerExpected = QStringLiteral("HR:주소 또는 IR:주소");
        if (!read.text(QStringLiteral("ShotCounter")))
            read.fail(QStringLiteral("ShotCounter"), QString(), registerExpected);
        link.shotCounter =
            read.point(QStringLiteral("ShotCounter"), kRegisterTables, registerExpected).value_or(link.shotCounter);
        const std::optional<QString> bits = read.text(QStringLiteral("CounterBits"));
        if (bits && *bits != QStringLiteral("16") && *bits != QStringLiteral("32"))
            read.fail(QStringLiteral("CounterBits"), *bits, QStringLiteral("16 또는 32"));
        link.counterBits = bits.value_or(QString()) == QStringLiteral("32") ? 32 : 16;
        if (link.counterBits == 32 && link.shotCounter.address == 65535)
            read.fail(QStringLiteral("ShotCounter"), QStringLiteral("%1").arg(link.shotCounter.address),
                      QStringLiteral("32비트 카운터는 65534 이하의 주소"));
        const QString wordOrder = read.text(QStringLiteral("WordOrder")).value_or(QStringLiteral("HIGH_FIRST"));
        if (wordOrder.compare(QStringLiteral("LOW_FIRST"), Qt::CaseInsensitive) == 0)
            link.lowWordFirst = true;
        else if (wordOrder.compare(QStringLiteral("HIGH_FIRST"), Qt::CaseInsensitive) != 0)
            read.fail(QStringLiteral("WordOrder"), wordOrder, QStringLiteral("HIGH_FIRST 또는 LOW_FIRST"));

        link.runningFlag = read.point(QStringLiteral("RunningFlag"), kBitTables,
                                      QStringLiteral("COIL:주소 또는 DI:주소, 없으면 비워 둠"));
        link.cavities = read.point(QStringLiteral("Cavities"), kRegisterTables,
                                   QStringLiteral("HR:주소 또는 IR:주소, 없으면 비워 둠"));
        link.pollMs = read.number(QStringLiteral("PollMs"), link.pollMs, kMinPollMs, 3600000,
                                  QStringLiteral("%1 이상의 밀리초").arg(kMinPollMs));
        if (read.text(QStringLiteral("TimeoutMs")))
            link.timeoutMs = read.number(QStringLiteral("TimeoutMs"), 1000, kMinPollMs, 60000,
                                         QStringLiteral("%1~60000 밀리초").arg(kMinPollMs));
        link.maxShotsPerMinute = read.number(QStringLiteral("MaxShotsPerMinute"), 0, 1, 6000,
                                             QStringLiteral("1~6000, 없으면 비워 둠 (작업의 사이클로 정함)"));
        link.stopSeconds = read.number(QStringLiteral("StopSeconds"), link.stopSeconds, kMinStopSeconds, 86400,
                                       QStringLiteral("%1 이상의 초").arg(kMinStopSeconds));

        const QStringList sectionProblems = read.problems();
        if (sectionProblems.isEmpty())
            links << link;
        problems << sectionProblems;
    }
    return links;
}
