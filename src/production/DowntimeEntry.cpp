#include "production/DowntimeEntry.h"

#include "data/DateText.h"
#include "data/Schema.h"
#include "data/SharedFunctions.h"
#include "production/JobGuard.h"
#include "production/OneRowPerCode.h"
#include "production/RunningJob.h"

namespace {

int crewOf(const RunningJob& job)
{
    return job.crew.trimmed().toInt();
}

// Downtime typed on the dialog has no start time; a stop period (the stop button, the press) has one
// and is a row of its own.
const QString kTyped = QStringLiteral("(stime IS NULL OR stime = '')");

} // namespace

Statement downtimeListQuery(const SqlDialect& d, const RunningJob& job)
{
    namespace col = downtimecolumn;
    const QString sql = QStringLiteral("SELECT ") +
                        d.selectList({{QStringLiteral("p_bi.idx"), col::kIdx},
                                      {QStringLiteral("CAST(? AS VARCHAR(20))"), col::kOpSeqSub},
                                      {QStringLiteral("CAST(? AS VARCHAR(20))"), col::kProduct},
                                      {QStringLiteral("b_bi.bigadong_code"), col::kCode},
                                      {QStringLiteral("b_bi.bigadong_name"), col::kName},
                                      {QStringLiteral("COALESCE(p_bi.min, 0)"), col::kMinutes},
                                      {QStringLiteral("COALESCE(p_st.min, 0)"), col::kStopMinutes}}) +
                        QStringLiteral(" FROM B_BIGADONG b_bi"
                                       " LEFT JOIN (SELECT bigadong_code, MIN(idx) AS idx, SUM(min) AS min"
                                       " FROM P_BIGADONG WHERE op_seq_sub = ? AND ") +
                        kTyped +
                        QStringLiteral(" GROUP BY bigadong_code) p_bi ON p_bi.bigadong_code = b_bi.bigadong_code"
                                       " LEFT JOIN (SELECT bigadong_code, SUM(min) AS min"
                                       " FROM P_BIGADONG WHERE op_seq_sub = ? AND NOT ") +
                        kTyped +
                        QStringLiteral(" GROUP BY bigadong_code) p_st ON p_st.bigadong_code = b_bi.bigadong_code"
                                       " ORDER BY b_bi.bigadong_code");
    return {sql, {job.opSeqSub, job.productCode, job.opSeqSub, job.opSeqSub}};
}

Statement storedDowntimeQuery(const QString& opSeqSub)
{
    return {QStringLiteral("SELECT idx, bigadong_code FROM P_BIGADONG WHERE op_seq_sub = ? AND ") + kTyped +
                QStringLiteral(" ORDER BY idx"),
            {opSeqSub}};
}

Statement downtimeInsert(const RunningJob& job, const DowntimeLine& line, const QString& userId, const QDateTime& now)
{
    const QString today = datetext::date(now.date());
    return {QStringLiteral("INSERT INTO P_BIGADONG (prod_no, seq, op_seq, op_seq_sub, bigadong_code, employee_su, min,"
                           " equipment_code, bigo, biga_date, last_date, last_time, user_id)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {kEmptyText, kEmptyText, productionSequenceOf(job.opSeqSub), job.opSeqSub, line.code, crewOf(job),
             line.minutes, orEmpty(job.equipmentCode), kEmptyText, today, today, datetext::audit(now.time()),
             orEmpty(userId)}};
}

Statement downtimeUpdate(const QString& idx, const RunningJob& job, const DowntimeLine& line, const QString& userId,
                         const QDateTime& now)
{
    const QString today = datetext::date(now.date());
    return {QStringLiteral("UPDATE P_BIGADONG SET min = ?, employee_su = ?, biga_date = ?, user_id = ?, last_date = ?,"
                           " last_time = ? WHERE idx = ?"),
            {line.minutes, crewOf(job), today, orEmpty(userId), today, datetext::audit(now.time()), idx.toLongLong()}};
}

Statement downtimeDelete(const QString& idx)
{
    return {QStringLiteral("DELETE FROM P_BIGADONG WHERE idx = ?"), {idx.toLongLong()}};
}

TxResult saveDowntime(Database& db, const RunningJob& job, const QList<DowntimeLine>& lines, const QString& userId,
                      const QDateTime& now, const QString& location, const std::optional<StopReason>& reason)
{
    if (lines.isEmpty() && !reason)
        return {true, {}};
    return db.RunTransaction(location, [&](Transaction& tx) {
        Rows stored;
        if (!lockRunningJob(tx, job) || !tx.query(storedDowntimeQuery(job.opSeqSub), stored))
            return false;
        const QHash<QString, QStringList> storedByCode = storedRowsByCode(stored);
        for (const DowntimeLine& line : lines) {
            const CodeRowWriter writer{
                [&] { return downtimeInsert(job, line, userId, now); },
                [&](const QString& idx) { return downtimeUpdate(idx, job, line, userId, now); },
                downtimeDelete,
            };
            if (!writeOneRowOfCode(tx, storedByCode.value(line.code), line.minutes != 0, writer))
                return false;
        }
        return !reason || tx.exec(stopReasonUpdate(*reason, userId, now));
    });
}

Statement downtimeStartInsert(const SqlDialect& d, const RunningJob& job, const QString& userId, const QDateTime& now,
                              const std::optional<QDateTime>& startedAt)
{
    // The period's times come from the server, which also counts its minutes at the end; a start
    // the press gave follows the server's clock too.
    Statement insert{QStringLiteral("INSERT INTO P_BIGADONG (prod_no, seq, op_seq, op_seq_sub, equipment_code,"
                                    " bigadong_code, biga_date, sdate, stime, employee_su, bigo, last_date, last_time,"
                                    " user_id) VALUES (?, ?, ?, ?, ?, ?, ?, ") +
                         (startedAt ? QStringLiteral("?, ?") : d.serverDate() + QStringLiteral(", ") + d.serverHourMinute()) +
                         QStringLiteral(", ?, ?, ?, ?, ?)"),
                     {kEmptyText, kEmptyText, productionSequenceOf(job.opSeqSub), job.opSeqSub,
                      orEmpty(job.equipmentCode), kEmptyText, orEmpty(job.orderDate)}};
    if (startedAt)
        insert.values << datetext::date(startedAt->date()) << startedAt->toString(QStringLiteral("HH:mm"));
    insert.values << 0 << kEmptyText << datetext::date(now.date()) << datetext::audit(now.time()) << orEmpty(userId);
    return insert;
}

Statement openDowntimeQuery(const RunningJob& job)
{
    return {QStringLiteral("SELECT idx, sdate, stime FROM P_BIGADONG WHERE equipment_code = ? AND op_seq_sub = ?"
                           " AND etime IS NULL AND stime IS NOT NULL AND stime <> '' ORDER BY idx"),
            {job.equipmentCode, job.opSeqSub}};
}

std::optional<QString> downtimeStart(const QVariant& sdate, const QVariant& stime)
{
    const std::optional<QDate> date = datetext::parseDate(CleanText(sdate).trimmed());
    const QString timeText = CleanText(stime).trimmed();
    const QTime time =
        QTime::fromString(timeText, timeText.size() > 5 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
    if (!date || !time.isValid())
        return std::nullopt;
    return datetext::date(*date) + u'T' + datetext::clock(QTime(time.hour(), time.minute()));
}

Statement downtimeStopUpdate(const SqlDialect& d, qint64 idx, const std::optional<QString>& start)
{
    QVariantList values;
    QString minutes = QStringLiteral("0");
    if (start) {
        minutes = d.minutesUntilNow(QStringLiteral("?"));
        values << *start;
    }
    values << idx;
    return {QStringLiteral("UPDATE P_BIGADONG SET edate = ") + d.serverDate() + QStringLiteral(", etime = ") +
                d.serverHourMinute() + QStringLiteral(", min = ") + minutes +
                QStringLiteral(" WHERE idx = ? AND etime IS NULL"),
            values};
}

Statement machineDowntimeFlag(const SqlDialect& d, const QString& equipmentCode, bool stopped)
{
    const QString serverNow = d.concat({d.serverDate(), d.textLiteral(QStringLiteral(" ")), d.serverTime()});
    return {QStringLiteral("UPDATE REAL_TIME SET bigadong = ?, work_time = ") + serverNow +
                QStringLiteral(" WHERE equipment_code = ?"),
            {stopped ? schema::code::downtimeRunning : schema::code::downtimeNotRunning, equipmentCode}};
}

TxResult startDowntime(Database& db, const RunningJob& job, const QString& userId, const QDateTime& now,
                       const QString& location, const std::optional<QDateTime>& startedAt)
{
    return db.RunTransaction(location, [&](Transaction& tx) {
        return lockRunningJob(tx, job) && tx.exec(downtimeStartInsert(db.dialect(), job, userId, now, startedAt)) &&
               tx.exec(machineDowntimeFlag(db.dialect(), job.equipmentCode, true));
    });
}

std::optional<qsizetype> endOpenStops(Transaction& tx, const RunningJob& job, QStringList& unreadable)
{
    Rows open;
    if (!tx.query(openDowntimeQuery(job), open))
        return std::nullopt;
    for (qsizetype r = 0; r < open.size(); ++r) {
        const QVariant idx = open.value(r, QStringLiteral("idx"));
        const QVariant sdate = open.value(r, QStringLiteral("sdate"));
        const QVariant stime = open.value(r, QStringLiteral("stime"));
        const std::optional<QString> start = downtimeStart(sdate, stime);
        if (!start) {
            unreadable << QStringLiteral("P_BIGADONG idx %1: 시작 \"%2 %3\"")
                              .arg(idx.toString(), CleanText(sdate), CleanText(stime));
        }
        if (!tx.exec(downtimeStopUpdate(tx.dialect(), idx.toLongLong(), start)))
            return std::nullopt;
    }
    return open.size();
}

void noteUnreadableStarts(Database& db, const QStringList& unreadable, const QString& location)
{
    // Another system's row whose start is no date and time ends with 0 minutes rather than failing
    // the operator's action; the log names it.
    for (const QString& row : unreadable)
        db.note(location, row + QStringLiteral("이(가) 날짜와 시각이 아니어서 0분으로 마감했습니다."));
}

TxResult stopDowntime(Database& db, const RunningJob& job, const QString& location)
{
    QStringList unreadable;
    const TxResult result = db.RunTransaction(location, [&](Transaction& tx) {
        unreadable.clear();
        return endOpenStops(tx, job, unreadable) &&
               tx.exec(machineDowntimeFlag(db.dialect(), job.equipmentCode, false));
    });
    if (result.committed)
        noteUnreadableStarts(db, unreadable, location);
    return result;
}
