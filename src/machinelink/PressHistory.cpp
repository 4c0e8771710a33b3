#include "machinelink/PressHistory.h"

#include "data/Clock.h"
#include "data/Statement.h"

#include <QDir>
#include <QTimeZone>

namespace {

const QStringList kSchema{
    QStringLiteral("CREATE TABLE IF NOT EXISTS cycle_bucket (equipment_code TEXT NOT NULL, op_seq_sub TEXT NOT NULL,"
                   " bucket_start TEXT NOT NULL, cycles INTEGER NOT NULL, total_ms INTEGER NOT NULL,"
                   " PRIMARY KEY (equipment_code, bucket_start, op_seq_sub))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS short_stop (equipment_code TEXT NOT NULL, op_seq_sub TEXT NOT NULL,"
                   " started_at TEXT NOT NULL, ended_at TEXT NOT NULL, PRIMARY KEY (equipment_code, started_at))"),
};

QVariantList machinesAndSpan(const QStringList& equipmentCodes, const QDateTime& from, const QDateTime& to)
{
    QVariantList values;
    for (const QString& code : equipmentCodes)
        values << code;
    values << LocalStore::timeText(from) << LocalStore::timeText(to);
    return values;
}

} // namespace

QDateTime cycleBucketStart(const QDateTime& at)
{
    const QTime time = at.time();
    return QDateTime(at.date(), QTime(time.hour(), time.minute() / 10 * 10), at.timeZone());
}

PressHistory::PressHistory(const QString& programFolder, const Clock& clock, const ErrorLog& log)
    : m_clock(clock), m_store(QDir(programFolder).filePath(QStringLiteral("press-history.db")), kSchema,
                              LocalStore::Durability::Normal, log, QStringLiteral("PressHistory")),
      m_lastFlush(clock.now())
{
    const QString keptFrom = LocalStore::timeText(clock.now().addDays(-kKeptDays));
    m_store.execAll({{QStringLiteral("DELETE FROM cycle_bucket WHERE bucket_start < ?"), {keptFrom}},
                     {QStringLiteral("DELETE FROM short_stop WHERE started_at < ?"), {keptFrom}}});
}

PressHistory::~PressHistory()
{
    flush();
}

void PressHistory::addCycles(const QString& equipmentCode, const QString& opSeqSub, const QDateTime& at, qint64 ms,
                             qint64 cycles)
{
    auto& [count, total] = m_pending[{equipmentCode, opSeqSub, cycleBucketStart(at)}];
    count += cycles;
    total += ms;
    flushWhenDue(at);
}

void PressHistory::addShortStop(const QString& equipmentCode, const QString& opSeqSub, const QDateTime& from,
                                const QDateTime& to)
{
    m_pendingStops << ShortStop{equipmentCode, opSeqSub, from, to};
    flushWhenDue(to);
}

void PressHistory::flushWhenDue(const QDateTime& now)
{
    if (m_lastFlush.msecsTo(now) >= kFlushMs)
        flush();
}

void PressHistory::flush()
{
    m_lastFlush = m_clock.now();
    if (m_pending.empty() && m_pendingStops.isEmpty())
        return;
    QList<std::pair<QString, QVariantList>> statements;
    for (const auto& [key, sums] : m_pending) {
        const auto& [equipmentCode, opSeqSub, start] = key;
        statements.append(
            {QStringLiteral("INSERT INTO cycle_bucket (equipment_code, op_seq_sub, bucket_start, cycles,"
                            " total_ms) VALUES (?, ?, ?, ?, ?) ON CONFLICT (equipment_code, bucket_start, op_seq_sub)"
                            " DO UPDATE SET"
                            " cycles = cycles + excluded.cycles, total_ms = total_ms + excluded.total_ms"),
             {equipmentCode, opSeqSub, LocalStore::timeText(start), sums.first, sums.second}});
    }
    for (const ShortStop& stop : m_pendingStops)
        statements.append(
            {QStringLiteral("INSERT OR REPLACE INTO short_stop (equipment_code, op_seq_sub, started_at,"
                            " ended_at) VALUES (?, ?, ?, ?)"),
             {stop.equipmentCode, stop.opSeqSub, LocalStore::timeText(stop.from), LocalStore::timeText(stop.to)}});
    // What could not be written stays gathered for the next try.
    if (m_store.execAll(statements)) {
        m_pending.clear();
        m_pendingStops.clear();
    }
}

QList<QVariantList> PressHistory::rowsOfMachines(const QString& select, const QStringList& equipmentCodes,
                                                 const QDateTime& from, const QDateTime& to)
{
    flush();
    if (equipmentCodes.isEmpty())
        return {};
    return m_store.rows(select.arg(valueMarks(equipmentCodes.size())), machinesAndSpan(equipmentCodes, from, to));
}

QList<CycleBucket> PressHistory::cycleBuckets(const QStringList& equipmentCodes, const QDateTime& from,
                                              const QDateTime& to)
{
    QList<CycleBucket> buckets;
    const QList<QVariantList> rows = rowsOfMachines(
        QStringLiteral("SELECT equipment_code, op_seq_sub, bucket_start, cycles, total_ms FROM cycle_bucket"
                       " WHERE equipment_code IN (%1) AND bucket_start >= ? AND bucket_start < ?"
                       " ORDER BY bucket_start, equipment_code, op_seq_sub"),
        equipmentCodes, from, to);
    for (const QVariantList& row : rows)
        buckets << CycleBucket{row[0].toString(), row[1].toString(), LocalStore::timeOf(row[2]), row[3].toLongLong(),
                               row[4].toLongLong()};
    return buckets;
}

QList<ShortStop> PressHistory::shortStops(const QStringList& equipmentCodes, const QDateTime& from, const QDateTime& to)
{
    QList<ShortStop> stops;
    const QList<QVariantList> rows =
        rowsOfMachines(QStringLiteral("SELECT equipment_code, op_seq_sub, started_at, ended_at FROM short_stop"
                                      " WHERE equipment_code IN (%1) AND ended_at > ? AND started_at < ?"
                                      " ORDER BY started_at, equipment_code"),
                       equipmentCodes, from, to);
    for (const QVariantList& row : rows)
        stops << ShortStop{row[0].toString(), row[1].toString(), LocalStore::timeOf(row[2]),
                           LocalStore::timeOf(row[3])};
    return stops;
}
