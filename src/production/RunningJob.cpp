#include "production/RunningJob.h"

#include "data/Database.h"
#include "data/SharedFunctions.h"
#include "production/DayReportQueries.h"
#include "production/EmployeePicker.h"
#include "terminal/JobHandOver.h"

namespace {

QString textOf(const Rows& row, const char* column)
{
    return CleanText(row.value(0, QString::fromUtf8(column)));
}

double numberOf(const Rows& row, const char* column)
{
    return row.value(0, QString::fromUtf8(column)).toDouble();
}

void fillFromRunningRow(RunningJob& job, const Rows& row)
{
    job.seq = textOf(row, "작업지시번호");
    job.orderDate = textOf(row, "지시일자");
    job.opSeqSub = textOf(row, "생산실적번호");
    job.shift = textOf(row, "주야구분");
    job.workCenterCode = textOf(row, "공정코드");
    job.equipmentCode = textOf(row, "설비코드");
    job.productCode = textOf(row, "제품코드");
    job.partNo = textOf(row, "품번");
    job.productName = textOf(row, "품명");
    job.carName = textOf(row, "차종명");
    job.standard = textOf(row, "규격");
    job.productKind = textOf(row, "제품구분");
    job.productTypeCode = textOf(row, "제품유형코드");
    job.worker = {textOf(row, "작업자사번"), textOf(row, "작업자")};
    job.crew = textOf(row, "작업인원");
    job.startDate = textOf(row, "시작일자");
    job.startTime = textOf(row, "시작시간");
    job.endTime = textOf(row, "종료시간");
    job.remaining = numberOf(row, "지시수량");
    job.good = job.savedGood = numberOf(row, "양품수량");
    job.savedBad = numberOf(row, "불량수량");
    job.bad = numberOf(row, "불량입력수량");
    job.rowIdx = row.value(0, QStringLiteral("행번호")).toLongLong();
    job.produced = job.good + job.bad;
}

} // namespace

RunningJob loadRunningJob(Database& db, const JobHandOver& handOver, const QString& location)
{
    RunningJob job;
    job.processCode = handOver.processCode;
    job.moldNo = handOver.moldNo;
    Rows row;
    if (db.OpenRows(dayReportJobQuery(db.dialect(), handOver.equipmentCode, handOver.opSeqSub), location, row)) {
        fillFromRunningRow(job, row);
        refreshOrderTotals(db, job, location);
    }
    if (!job.moldNo.isEmpty())
        job.mould = loadMouldShots(db, job.moldNo, job.productCode, location);
    return job;
}

bool refreshOrderTotals(Database& db, RunningJob& job, const QString& location, bool quiet)
{
    if (job.seq.isEmpty())
        return true;
    Rows totals;
    const Statement query = workOrderTotalsQuery(job.seq);
    if (!(quiet ? db.queryLogOnly(query, location, totals) : db.queryAt(query, location, totals)))
        return false;
    job.orderGood = totals.value(0, QStringLiteral("qty")).toDouble();
    job.orderBad = totals.value(0, QStringLiteral("bad_qty")).toDouble();
    return true;
}

bool saveJobWorker(Database& db, const RunningJob& job, const JobWorker& worker, const QString& location)
{
    return db.ExecSql(jobWorkerUpdate(job.opSeqSub, worker.employeeNo), location);
}
