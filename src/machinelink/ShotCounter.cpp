#include "machinelink/ShotCounter.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDefaultShotsPerSecond = 10;
// A learned cycle allows three times its speed, and only after it was seen this often.
constexpr double kLearnedMargin = 3;
constexpr int kCyclesToLearn = 3;
// For readings taken a little apart from the shots they count: a controller updates its counter
// register in batches, a gateway answers from its cache. No rise is judged over less than this.
constexpr qint64 kShotsSlack = 2;
constexpr qint64 kShortestWindowMs = 10000;

QString number(qint64 value)
{
    return QLocale(QLocale::English).toString(value);
}

qint64 modulusOf(int counterBits)
{
    return qint64(1) << (counterBits == 32 ? 32 : 16);
}

qint64 msBetween(const CounterReading& from, const CounterReading& to)
{
    return std::max<qint64>(0, from.at.msecsTo(to.at));
}

bool plausibleRise(const PressRate& rate, const CounterReading& from, const CounterReading& to)
{
    return to.value >= from.value && qint64(to.value) - qint64(from.value) <= rate.mostShotsIn(msBetween(from, to));
}

// The shots a held reading stands for, once the next reading followed on from it.
CountStep standingShots(const CounterMemory& memory, const CounterReading& held, int counterBits)
{
    const CounterReading& trusted = *memory.trusted;
    const qint64 most = memory.rate.mostShotsIn(msBetween(trusted, held));
    const qint64 modulus = modulusOf(counterBits);
    const QString change = QStringLiteral("%1 → %2").arg(number(trusted.value), number(held.value));
    if (held.value > trusted.value)
        return {0, false, QStringLiteral("카운터가 설비가 만들 수 없을 만큼 늘어 세지 않았습니다 (%1)").arg(change)};
    const qint64 acrossWrap = modulus - qint64(trusted.value) + qint64(held.value);
    const bool wrap = acrossWrap <= most;
    const bool reset = qint64(held.value) <= most;
    // While fewer shots than half the counter fit in the gap, a wrap needs the counter near its top.
    if (wrap && (!reset || most < modulus / 2))
        return {acrossWrap, false, {}};
    if (reset && wrap)
        return {held.value, false,
                QStringLiteral("카운터가 넘어간 것인지 초기화된 것인지 알 수 없어 초기화로 보고 %1샷을 셉니다 (%2)")
                    .arg(number(held.value), change)};
    if (reset)
        return {held.value, false, QStringLiteral("설비 카운터가 초기화되었습니다 (%1)").arg(change)};
    return {0, false, QStringLiteral("카운터 값이 바뀌어 새 값부터 셉니다 (%1)").arg(change)};
}

} // namespace

double PressRate::shotsPerSecond() const
{
    if (maxShotsPerMinute > 0)
        return maxShotsPerMinute / 60;
    if (cyclesSeen >= kCyclesToLearn && fastestCycleMs > 0)
        return kLearnedMargin * 1000 / double(fastestCycleMs);
    return kDefaultShotsPerSecond;
}

qint64 PressRate::mostShotsIn(qint64 ms) const
{
    return qint64(std::floor(shotsPerSecond() * double(std::max(kShortestWindowMs, ms)) / 1000)) + kShotsSlack;
}

void PressRate::learnCycle(qint64 ms, qint64 shots)
{
    if (ms <= 0 || shots <= 0)
        return;
    const qint64 cycle = ms / shots;
    fastestCycleMs = fastestCycleMs == 0 ? cycle : std::min(fastestCycleMs, cycle);
    ++cyclesSeen;
}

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

CountStep countReading(CounterMemory& memory, const CounterReading& next, int counterBits)
{
    CountStep step;
    if (!memory.trusted) {
        memory.trusted = next;
    } else if (plausibleRise(memory.rate, *memory.trusted, next)) {
        step.shots = qint64(next.value) - qint64(memory.trusted->value);
        if (memory.suspect)
            step.notice = QStringLiteral("카운터 값 %1을(를) 믿을 수 없어 세지 않았습니다 (앞뒤 %2, %3)")
                              .arg(number(memory.suspect->value), number(memory.trusted->value), number(next.value));
        memory.trusted = next;
    } else if (memory.suspect && next.value > memory.suspect->value &&
               plausibleRise(memory.rate, *memory.suspect, next)) {
        step = standingShots(memory, *memory.suspect, counterBits);
        step.shots += qint64(next.value) - qint64(memory.suspect->value);
        memory.trusted = next;
        // Across a change of the counter the time since its last rise says nothing of a cycle.
        memory.lastRiseAt.reset();
    } else {
        step.held = true;
        memory.suspect = next;
        return step;
    }
    memory.suspect.reset();
    if (step.shots > 0) {
        if (memory.lastRiseAt)
            memory.rate.learnCycle(memory.lastRiseAt->msecsTo(next.at), step.shots);
        memory.lastRiseAt = next.at;
    }
    return step;
}
