#pragma once

#include "data/LocalStore.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <map>
#include <tuple>

class Clock;

// The cycles a job's press ran within ten minutes: how many, and their time together.
struct CycleBucket {
    QString equipmentCode;
    QString opSeqSub;
    QDateTime start; // on a ten-minute boundary
    qint64 cycles = 0;
    qint64 totalMs = 0;
    double averageSeconds() const { return cycles > 0 ? double(totalMs) / double(cycles) / 1000.0 : 0; }
};

// A stand of a job's press shorter than the stop threshold: no downtime row, a loss of speed.
struct ShortStop {
    QString equipmentCode;
    QString opSeqSub;
    QDateTime from;
    QDateTime to;
};

// What the presses of this terminal did that the plant's database has no column for: each job's
// cycle times in ten-minute buckets and its short stops, kept in "press-history.db" in the program
// folder for kKeptDays days. Cycles are gathered in memory and written at most once a minute (and on
// destruction), so that the presses' polling never waits for the disk; a power cut loses at most that
// minute of statistics and never a count.
class PressHistory {
public:
    static constexpr int kKeptDays = 40;
    static constexpr qint64 kFlushMs = 60'000;

    PressHistory(const QString& programFolder, const Clock& clock, const ErrorLog& log);
    ~PressHistory();

    void addCycles(const QString& equipmentCode, const QString& opSeqSub, const QDateTime& at, qint64 ms,
                   qint64 cycles);
    void addShortStop(const QString& equipmentCode, const QString& opSeqSub, const QDateTime& from,
                      const QDateTime& to);
    // Writes what is gathered now.
    void flush();

    // The buckets and short stops of the machines that begin from `from` up to `to`, by time.
    QList<CycleBucket> cycleBuckets(const QStringList& equipmentCodes, const QDateTime& from,
                                    const QDateTime& to);
    QList<ShortStop> shortStops(const QStringList& equipmentCodes, const QDateTime& from, const QDateTime& to);

private:
    void flushWhenDue(const QDateTime& now);
    // The rows of `select` (its "%1" the machines' marks, then the span's two) after a flush.
    QList<QVariantList> rowsOfMachines(const QString& select, const QStringList& equipmentCodes, const QDateTime& from,
                                       const QDateTime& to);

    const Clock& m_clock;
    LocalStore m_store;
    using BucketKey = std::tuple<QString, QString, QDateTime>;
    std::map<BucketKey, std::pair<qint64, qint64>> m_pending; // cycles, ms
    QList<ShortStop> m_pendingStops;
    QDateTime m_lastFlush;
};

// The start of the ten-minute bucket `at` falls in.
QDateTime cycleBucketStart(const QDateTime& at);
