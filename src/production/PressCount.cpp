#include "production/PressCount.h"

#include "production/RunningJob.h"

Statement jobCavitiesQuery(const QString& opSeqSub, bool nightShift)
{
    const QString column = nightShift ? QStringLiteral("cv_ya1") : QStringLiteral("cv_ju1");
    return {QStringLiteral("SELECT ") + column +
                QStringLiteral(" FROM Q_MOLDTEST_RESULT WHERE op_seq_sub = ? ORDER BY test_date DESC"),
            {opSeqSub}};
}

int loadJobCavities(Database& db, const RunningJob& job, const QString& location)
{
    Rows rows;
    if (!db.queryAt(jobCavitiesQuery(job.opSeqSub, job.shift == QStringLiteral("야간")), location, rows))
        return 1;
    for (const QVariantList& row : rows.rows) {
        const int cavities = row[0].toInt();
        if (cavities > 0)
            return cavities;
    }
    return 1;
}
