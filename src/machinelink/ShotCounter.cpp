/*
 * Turns raw register words into a counter value, and two successive readings into a number of
 * shots. It keeps no state: the caller hands in the last reading each time, and its timestamp
 * decides between a wrap and a reset.
 */
#include "machinelink/ShotCounter.h"

namespace {

// Generous for any moulding press: the fastest cycle a few tenths of a second.
constexpr qint64 kMaxShotsPerSecond = 10;
constexpr qint64 kShotsSlack = 10;

} // namespace

std::optional<quint32> counterFromRegisters(const QList<quint16>& registers, int counterBits, bool lowWordFirst)
{
    if (counterBits != 32)
        return registers.isEmpty() ? std::nullopt : std::optional<quint32>(registers[0]);
    if (registers.size() < 2)
        return std::nullopt;
    const quint32 high = lowWordFirst ? registers[1] : registers[0];
    const quint32 low = lowWordFirst ? registers[0] : registers[1];
    return (high << 16) | low;
}

qint64 shotsBetween(const std::optional<CounterReading>& last, const CounterReading& next, int counterBits)
{
    if (!last)
        return 0;
    if (next.value >= last->value)
        return qint64(next.value) - qint64(last->value);
    const qint64 modulus = qint64(1) << (counterBits == 32 ? 32 : 16);
    // For 16 bits, 65530 then 4 two seconds later gives 10 across the wrap, within the limit of
    // 30; 500 then 3 gives 65039, so 3.
    const qint64 acrossWrap = modulus - qint64(last->value) + qint64(next.value);
    const qint64 ms = std::max<qint64>(0, last->at.msecsTo(next.at));
    if (acrossWrap <= kMaxShotsPerSecond * ms / 1000 + kShotsSlack)
        return acrossWrap;
    return next.value;
}
