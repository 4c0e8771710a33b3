#include "production/StopPeriods.h"

#include "data/DateText.h"
#include "data/SharedFunctions.h"

Statement uncodedStopsQuery(const QString& opSeqSub)
{
    return {QStringLiteral("SELECT idx, stime, etime, min FROM P_BIGADONG WHERE op_seq_sub = ?"
                           " AND (bigadong_code IS NULL OR bigadong_code = '')"
                           " AND stime IS NOT NULL AND stime <> '' ORDER BY idx"),
            {opSeqSub}};
}

std::optional<QList<StopPeriod>> loadUncodedStops(Database& db, const QString& opSeqSub, const QString& location)
{
    Rows rows;
    if (!db.queryAt(uncodedStopsQuery(opSeqSub), location, rows))
        return std::nullopt;
    QList<StopPeriod> periods;
    for (const QVariantList& row : rows.rows)
        periods.append({row[0].toLongLong(), row[1].toString().trimmed(), row[2].toString().trimmed(), row[3].toInt()});
    return periods;
}

Statement stopReasonUpdate(const StopReason& reason, const QString& userId, const QDateTime& now)
{
    const QString today = datetext::date(now.date());
    return {QStringLiteral("UPDATE P_BIGADONG SET bigadong_code = ?, user_id = ?, last_date = ?, last_time = ?"
                           " WHERE idx = ? AND (bigadong_code IS NULL OR bigadong_code = '')"),
            {reason.code, orEmpty(userId), today, datetext::audit(now.time()), reason.idx}};
}

QString stopPeriodText(const StopPeriod& period)
{
    if (period.endTime.isEmpty())
        return QStringLiteral("설비 정지 %1 ~ (정지 중)").arg(period.startTime);
    return QStringLiteral("설비 정지 %1 ~ %2 (%3분)").arg(period.startTime, period.endTime).arg(period.minutes);
}
