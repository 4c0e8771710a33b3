#pragma once

#include "machinelink/ShotCounter.h"

#include <QString>

#include <optional>

// The counting state of a linked machine's job, as kept in its state file between terminal runs.
struct LinkJobState {
    QString opSeqSub; // the job's production row; empty: no job
    double unitsBefore = 0;
    qint64 shots = 0;                          // counted for the job
    qint64 savedShots = 0;                     // of them already written to the mould's count
    std::optional<CounterReading> lastReading; // the last trusted reading; none before the first
};

// What reading a state file gave: nothing there, a job's state, or a file that does not parse (its
// reason in `problem`).
struct LinkStateRead {
    enum class Outcome { Missing, Read, Bad };
    Outcome outcome = Outcome::Missing;
    LinkJobState state;
    QString problem;
};

LinkStateRead readLinkState(const QString& path);
// Writes the whole file or leaves the old one (written aside, then renamed over it). An empty
// text on success, else why it failed.
QString writeLinkState(const QString& path, const LinkJobState& state);
