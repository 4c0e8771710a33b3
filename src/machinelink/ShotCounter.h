#pragma once

#include <QDateTime>
#include <QList>

#include <optional>

// A press's shot counter as read at one moment.
struct CounterReading {
    quint32 value = 0;
    QDateTime at;
};

// The counter's value from the registers read for it: one register for 16 bits, two for 32 bits
// (high word first unless lowWordFirst). Nothing when too few registers came back.
std::optional<quint32> counterFromRegisters(const QList<quint16>& registers, int counterBits, bool lowWordFirst);

// The shots between the last trusted reading and a new one of a counterBits-wide counter:
// - a first reading (no last) counts nothing, it is the base;
// - a reading at or above the last counts the difference;
// - a reading below the last is a wrap when the shots across the wrap are plausible for the time
//   passed (at most 10 shots a second, plus 10), otherwise the counter was reset on the machine and
//   the shots are the new reading itself.
// Never negative.
qint64 shotsBetween(const std::optional<CounterReading>& last, const CounterReading& next, int counterBits);
