#include "quality/InspectionHandOver.h"

#include "data/Database.h"
#include "production/DayReportQueries.h"
#include "quality/InspectionJudgement.h"
#include "quality/InspectionQueries.h"

InspectionHandOver inspectionHandOver(Database& db, const RunningJob& job, const InspectionNumbers& numbers,
                                      const QString& location)
{
    InspectionHandOver handOver{job, numbers.standard, numbers.existing, job.orderBad + job.remaining + job.orderGood,
                                true};
    if (!numbers.existing.isEmpty()) {
        const std::optional<double> result = inspectionNumber(
            db.QueryValue(savedVerdictQuery(job.productCode, job.seq, inspectionShiftCode(job.shift)), location)
                .toString());
        handOver.passed = result && *result != 0;
    }
    return handOver;
}
