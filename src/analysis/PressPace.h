#pragma once

#include "analysis/ShiftFigures.h"
#include "data/Statement.h"
#include "machinelink/PressHistory.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class Database;

// What the terminal's press links saw of a shift: the cycles and short stops of its window, and for
// each job of those cycles the best cycle of its product on its machine over kBestCycleDays days.
struct PressRecord {
    QList<CycleBucket> buckets;
    QList<ShortStop> shortStops;
    QHash<QString, double> bestSecondsOfJob; // by production row number
};

inline constexpr int kBestCycleDays = 30;
// A ten-minute bucket names a best cycle only with this many cycles in it: one fast pair of rises
// between two polls is no pace the press can hold.
inline constexpr qint64 kCyclesOfABestBucket = 5;

// A machine's pace in the shift, from its press link: its short stops and the performance rate,
// the best cycle's time for the cycles it ran over the time it took to run them with its short stops.
struct MachinePace {
    int shortStops = 0;
    double shortStopMinutes = 0;
    std::optional<double> performance; // none where the link saw no cycle of a job with a best cycle
};

// The pace of each machine by code, cut to the shift so far.
QHash<QString, MachinePace> machinePaces(const PressRecord& record, const ShiftFrame& frame);

// The short stops of the shift so far as Gantt bars of each machine's line (in hoursOf).
struct PressStand {
    QString machine;
    QString opSeqSub;
    Period period;
};
QList<PressStand> shortStandsInShift(const PressRecord& record, const ShiftFrame& frame);

// The product of each production row.
Statement productsOfRowsQuery(const QStringList& opSeqSubs);

// The press record of the shift's machines from the history; the products of the last days' jobs
// come from the database (a failed read is logged and leaves those jobs without a best cycle).
PressRecord loadPressRecord(Database& db, PressHistory& history, const ShiftRecord& shift, const ShiftFrame& frame,
                            const QString& location);
