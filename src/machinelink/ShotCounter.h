#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A press's shot counter as read at one moment.
struct CounterReading {
    quint32 value = 0;
    QDateTime at;
};

// The counter's value from the registers read for it: one register for 16 bits, two for 32 bits
// (high word first unless lowWordFirst). Nothing when too few registers came back.
std::optional<quint32> counterFromRegisters(const QList<quint16>& registers, int counterBits, bool lowWordFirst);

// How fast a press can mould: the setting, else three times the fastest cycle the job has shown
// (learned after a few cycles), else 10 shots a second, generous for any moulding press.
struct PressRate {
    double maxShotsPerMinute = 0; // the machine's setting; 0: none
    qint64 fastestCycleMs = 0;    // learned from the job's own shots; 0: not yet
    int cyclesSeen = 0;

    double shotsPerSecond() const;
    // The most shots the press can make in `ms`, judged over ten seconds at least (a clock set back
    // counts no time).
    qint64 mostShotsIn(qint64 ms) const;
    void learnCycle(qint64 ms, qint64 shots);
};

// What the counter remembers of a job between readings.
struct CounterMemory {
    std::optional<CounterReading> trusted; // the last reading counted from
    std::optional<CounterReading> suspect; // a reading not plausible after `trusted`, held for the next
    std::optional<QDateTime> lastRiseAt;   // when the counter last rose, for the cycle time
    PressRate rate;
};

// What one reading counted, and what the operator is to be told of it.
struct CountStep {
    qint64 shots = 0;
    bool held = false; // the reading was not trusted (yet)
    QString notice;    // Korean, for the link's state and the error log; empty when all is plain
};

// Counts the shots of a counterBits-wide counter reading by reading. A reading is trusted when its
// rise over the trusted one is what the press can make in the time passed. Any other reading (lower,
// or higher than the press can mould) is held until the counter moves on: when it comes back to what
// is plausible after the trusted reading, the held one was a bad reading (however long it stood) and
// counts nothing; when it rises on from the held one, the held one stands:
// - lower: a wrap when the shots across it are plausible and so few that the counter must have been
//   near its top; a reset (the shots are the new value) when the new value is plausible; when both are
//   plausible over a long gap it cannot be told, and it is taken as a reset and said so;
// - higher than the press can mould, or lower and neither: the counter was set; it counts from there.
CountStep countReading(CounterMemory& memory, const CounterReading& next, int counterBits);
