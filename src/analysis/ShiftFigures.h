#pragma once

#include "analysis/ShiftWindow.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One machine of the terminal's processes: every one is shown, with or without a job.
struct ShiftMachine {
    QString code;
    QString name;
};

// One production row that ran in a shift, at its real times (realJobSpan). A running job has no end yet.
struct ShiftJob {
    QString machine; // equipment code
    QString machineName;
    QString opSeqSub; // production row number
    QString partNo;
    QDateTime start;
    std::optional<QDateTime> end;
    double good = 0;
    double bad = 0;
};

// One downtime row of a shift's production row: a timed stop (the stop button, the press), which has
// its start and, once over, its end; or downtime typed on the downtime dialog, which has minutes and
// no time of its own.
struct ShiftStop {
    QString machine;
    QString opSeqSub;
    QString code;
    QString name;
    std::optional<QDateTime> start; // none: typed downtime
    std::optional<QDateTime> end;   // none while a timed stop runs
    double minutes = 0;             // as stored: a typed row's minutes, a closed stop's own
};

// A defect entry of a shift's production row: what a touch on a defect bar lists.
struct ShiftDefect {
    QString machine;
    QString opSeqSub;
    QString code;
    QString name;
    double quantity = 0;
    QString enteredAt; // the entry's last_time as stored
};

// What a shift holds for the terminal's machines: the machines, the production rows that ran in its
// window, and their stops and defect entries.
struct ShiftRecord {
    QList<ShiftMachine> machines;
    QList<ShiftJob> jobs;
    QList<ShiftStop> stops;
    QList<ShiftDefect> defects;
};

// What one shift's figures are worked out against: its window, the moment it is looked at (running
// jobs and stops count up to it) and the downtime codes that are planned stops.
struct ShiftFrame {
    ShiftWindow window;
    QDateTime now;
    QStringList plannedStopCodes;

    QDateTime until() const { return window.until(now); }
};

// A stretch of time, from `from` up to `to`.
struct Period {
    QDateTime from;
    QDateTime to;
};

// The end a job counts up to: its own, or now while it runs.
QDateTime jobEnd(const ShiftJob& job, const QDateTime& now);
// The part of a job's span that lies in the shift so far; from == to when none of it does.
Period jobInShift(const ShiftJob& job, const ShiftFrame& frame);
// The part of a timed stop (a running one up to now) within its job's part of the shift; nothing when
// none of it is, or for typed downtime.
std::optional<Period> stopInShift(const ShiftStop& stop, const ShiftJob& job, const ShiftFrame& frame);
// The record's jobs by production row number.
QHash<QString, const ShiftJob*> jobsByRow(const ShiftRecord& record);

// The part of a job's span (up to now while it runs) that lies in the shift so far, from 0 to 1: the
// share of its counts, defect entries and typed downtime, which carry no time of their own, that the
// shift takes. A job of no length takes all or nothing.
double jobShare(const ShiftJob& job, const ShiftFrame& frame);

bool isPlannedStop(const ShiftStop& stop, const ShiftFrame& frame);

// The minutes each stop counts in the shift so far, in the order of `record.stops`. A timed stop counts
// its time within its job and the shift, less what a stop of the same machine that began earlier
// already covers, so that overlapping stops count once; a running stop counts up to now. Typed
// downtime counts its minutes times its job's share.
QList<double> countedStopMinutes(const ShiftRecord& record, const ShiftFrame& frame);

// The quantity each defect entry counts in the shift, in the order of `record.defects`: its quantity
// times its job's share.
QList<double> countedDefects(const ShiftRecord& record, const ShiftFrame& frame);

// One machine's shift, after ISO 22400-2: the shift so far is its planned operation time; planned
// stops are taken from it to give the planned busy time; availability is the actual production time
// (time with a job less every stop) over the planned busy time, so that time without a job (idle) is a
// loss of its own. Performance needs the cycles a press ran, which the database does not record:
// there is none, and no OEE.
struct MachineShift {
    QString machine;
    QString machineName;
    double shiftMinutes = 0;
    double plannedStopMinutes = 0;
    double jobMinutes = 0;      // with at least one job
    double downtimeMinutes = 0; // stops that are not planned
    double runMinutes = 0;      // actual production time
    double idleMinutes = 0;     // without a job
    double good = 0;            // the jobs' counts, each by its share
    double bad = 0;
    std::optional<double> availability; // none without planned busy time
    std::optional<double> quality;      // good / (good + bad); none without output
};

// Every machine of the record, in its order.
QList<MachineShift> machineShifts(const ShiftRecord& record, const ShiftFrame& frame);
