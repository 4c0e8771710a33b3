#include "analysis/PressPace.h"

#include "data/Database.h"
#include "data/SharedFunctions.h"

#include <QSet>

#include <algorithm>
#include <map>

namespace {

// Rows asked for at once: well under the parameter limits of every engine (SQL Server's 2,100).
constexpr qsizetype kRowsPerQuery = 500;

std::optional<Period> cut(const QDateTime& from, const QDateTime& to, const ShiftFrame& frame)
{
    const QDateTime start = std::max(from, frame.window.start);
    const QDateTime end = std::min(to, frame.until());
    if (end <= start)
        return std::nullopt;
    return Period{start, end};
}

} // namespace

QHash<QString, MachinePace> machinePaces(const PressRecord& record, const ShiftFrame& frame)
{
    QHash<QString, MachinePace> paces;
    QHash<QString, double> idealMs;
    QHash<QString, double> takenMs;
    for (const CycleBucket& bucket : record.buckets) {
        const auto best = record.bestSecondsOfJob.constFind(bucket.opSeqSub);
        if (best == record.bestSecondsOfJob.cend() || bucket.start < frame.window.start ||
            bucket.start >= frame.until())
            continue;
        idealMs[bucket.equipmentCode] += *best * 1000.0 * double(bucket.cycles);
        takenMs[bucket.equipmentCode] += double(bucket.totalMs);
    }
    for (const PressStand& stand : shortStandsInShift(record, frame)) {
        MachinePace& pace = paces[stand.machine];
        ++pace.shortStops;
        const double ms = double(stand.period.from.msecsTo(stand.period.to));
        pace.shortStopMinutes += ms / 60'000.0;
        if (record.bestSecondsOfJob.contains(stand.opSeqSub))
            takenMs[stand.machine] += ms;
    }
    for (auto it = takenMs.cbegin(); it != takenMs.cend(); ++it)
        if (it.value() > 0)
            paces[it.key()].performance = std::min(1.0, idealMs.value(it.key()) / it.value());
    return paces;
}

QList<PressStand> shortStandsInShift(const PressRecord& record, const ShiftFrame& frame)
{
    QList<PressStand> stands;
    for (const ShortStop& stop : record.shortStops)
        if (const std::optional<Period> period = cut(stop.from, stop.to, frame))
            stands.append({stop.equipmentCode, stop.opSeqSub, *period});
    return stands;
}

Statement productsOfRowsQuery(const QStringList& opSeqSubs)
{
    QVariantList values;
    for (const QString& row : opSeqSubs)
        values << row;
    return {QStringLiteral("SELECT Op_Seq_sub, Product_Code FROM P_SANGSAN_MASTER WHERE Op_Seq_sub IN (%1)")
                .arg(valueMarks(opSeqSubs.size())),
            values};
}

PressRecord loadPressRecord(Database& db, PressHistory& history, const ShiftRecord& shift, const ShiftFrame& frame,
                            const QString& location)
{
    QStringList machines;
    for (const ShiftMachine& machine : shift.machines)
        machines << machine.code;
    PressRecord record;
    record.shortStops = history.shortStops(machines, frame.window.start, frame.window.end);
    // The last days end with the shift: its own buckets are the latest of them.
    const QList<CycleBucket> lastDays =
        history.cycleBuckets(machines, frame.window.end.addDays(-kBestCycleDays), frame.window.end);
    for (const CycleBucket& bucket : lastDays)
        if (bucket.start >= frame.window.start)
            record.buckets << bucket;
    if (record.buckets.isEmpty())
        return record;

    QStringList rows;
    for (const CycleBucket& bucket : lastDays)
        rows << bucket.opSeqSub;
    rows.removeDuplicates();
    QHash<QString, QString> productOf;
    for (qsizetype from = 0; from < rows.size(); from += kRowsPerQuery) {
        Rows found;
        if (!db.queryLogOnly(productsOfRowsQuery(rows.mid(from, kRowsPerQuery)), location, found))
            continue;
        for (const QVariantList& row : found.rows)
            productOf.insert(CleanText(row.value(0)).trimmed(), CleanText(row.value(1)).trimmed());
    }
    // The best ten minutes of each product on each machine.
    std::map<std::pair<QString, QString>, double> best;
    for (const CycleBucket& bucket : lastDays) {
        const auto product = productOf.constFind(bucket.opSeqSub);
        if (product == productOf.cend() || bucket.cycles < kCyclesOfABestBucket)
            continue;
        const std::pair key{bucket.equipmentCode, *product};
        const auto known = best.find(key);
        if (known == best.end() || bucket.averageSeconds() < known->second)
            best[key] = bucket.averageSeconds();
    }
    for (const CycleBucket& bucket : record.buckets) {
        const auto product = productOf.constFind(bucket.opSeqSub);
        if (product == productOf.cend())
            continue;
        const auto found = best.find({bucket.equipmentCode, *product});
        if (found != best.end())
            record.bestSecondsOfJob.insert(bucket.opSeqSub, found->second);
    }
    return record;
}
