#include "analysis/ShiftQueries.h"

#include "analysis/JobSpan.h"
#include "data/Database.h"
#include "data/DateText.h"
#include "data/Schema.h"
#include "data/SharedFunctions.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

namespace col {
const QString kMachine = QStringLiteral("machine");
const QString kMachineName = QStringLiteral("machine_name");
const QString kOpSeqSub = QStringLiteral("op_seq_sub");
const QString kPartNo = QStringLiteral("part_no");
const QString kStartDate = QStringLiteral("start_date");
const QString kStartTime = QStringLiteral("start_time");
const QString kEndDate = QStringLiteral("end_date");
const QString kEndTime = QStringLiteral("end_time");
const QString kRunning = QStringLiteral("running");
const QString kGood = QStringLiteral("good");
const QString kBad = QStringLiteral("bad");
const QString kCode = QStringLiteral("code");
const QString kName = QStringLiteral("name");
const QString kMinutes = QStringLiteral("minutes");
const QString kQuantity = QStringLiteral("quantity");
const QString kEnteredAt = QStringLiteral("entered_at");
} // namespace col

// The production rows of the terminal's machines that may have run in the window; every query joins
// its rows to these. A saved row's start date is its order date, no later than its real start, and its
// end date its real end's: a row begun by the window's last day that ended on its first day or later,
// or whose order is still in progress. Each of the two is read through an index of its own (the end
// date; the order's state and the production rows' order number).
const QString kWindowRows =
    QStringLiteral(" INNER JOIN (SELECT P_E.Op_Seq_sub FROM P_SANGSAN_MASTER P_E WHERE P_E.Edate >= ? AND"
                   " P_E.Sdate <= ? UNION SELECT P_R.Op_Seq_sub FROM P_SANGSAN_MASTER P_R INNER JOIN"
                   " B_JAKUPJISI_MASTER B_RUN ON B_RUN.seq = P_R.Seq WHERE B_RUN.end_yn = ? AND P_R.Sdate <= ?) P_W"
                   " ON P_W.Op_Seq_sub = P_SM.Op_Seq_sub"
                   " INNER JOIN B_EQUIPMENT B_EQ ON B_EQ.equipment_code = P_SM.Equipment_Code"
                   " WHERE B_EQ.ipaddress = ?");

QVariantList windowValues(const QString& terminalIp, const ShiftWindow& window)
{
    const QString lastDay = datetext::date(window.end.date());
    return {datetext::date(window.start.date()), lastDay, schema::code::orderRunning, lastDay, terminalIp};
}

QString text(const Rows& rows, qsizetype row, const QString& column)
{
    return CleanText(rows.value(row, column)).trimmed();
}

// Whether a job ran in the window: its span (up to the window's end while it runs) meets it.
bool ranIn(const JobSpan& span, const ShiftWindow& window)
{
    if (span.start >= window.end)
        return false;
    if (!span.end)
        return true;
    return *span.end > window.start || (*span.end == span.start && span.start >= window.start);
}

} // namespace

Statement shiftMachinesQuery(const SqlDialect& d, const QString& terminalIp)
{
    return {QStringLiteral("SELECT ") +
                d.selectList({{QStringLiteral("B_EQ.equipment_code"), col::kMachine},
                              {QStringLiteral("B_EQ.equipment_name"), col::kMachineName}}) +
                QStringLiteral(" FROM B_EQUIPMENT B_EQ WHERE B_EQ.ipaddress = ? AND EXISTS (SELECT 1 FROM"
                               " B_EQUIPMENT_TIME B_ET WHERE B_ET.equipment_code = B_EQ.equipment_code)"
                               " ORDER BY B_EQ.equipment_code"),
            {terminalIp}};
}

Statement shiftJobsQuery(const SqlDialect& d, const QString& terminalIp, const ShiftWindow& window)
{
    QVariantList values{schema::code::orderRunning};
    values << windowValues(terminalIp, window);
    return {QStringLiteral("SELECT ") +
                d.selectList({{QStringLiteral("P_SM.Equipment_Code"), col::kMachine},
                              {QStringLiteral("B_EQ.equipment_name"), col::kMachineName},
                              {QStringLiteral("P_SM.Op_Seq_sub"), col::kOpSeqSub},
                              {QStringLiteral("B_PM.pumbun"), col::kPartNo},
                              {QStringLiteral("P_SM.Sdate"), col::kStartDate},
                              {QStringLiteral("P_SM.Stime"), col::kStartTime},
                              {QStringLiteral("P_SM.Edate"), col::kEndDate},
                              {QStringLiteral("P_SM.Etime"), col::kEndTime},
                              {QStringLiteral("CASE WHEN B_JAK.end_yn = ? AND NOT EXISTS (SELECT 1 FROM"
                                              " P_SANGSAN_MASTER P_NX WHERE P_NX.Seq = P_SM.Seq AND"
                                              " P_NX.idx > P_SM.idx) THEN 1 ELSE 0 END"),
                               col::kRunning},
                              {QStringLiteral("P_SM.Qty"), col::kGood},
                              {QStringLiteral("P_SM.Bad_Qty"), col::kBad}}) +
                QStringLiteral(" FROM P_SANGSAN_MASTER P_SM"
                               " LEFT JOIN B_JAKUPJISI_MASTER B_JAK ON B_JAK.seq = P_SM.Seq"
                               " LEFT JOIN B_PRODUCT_MASTER B_PM ON B_PM.product_code = P_SM.Product_Code") +
                kWindowRows + QStringLiteral(" ORDER BY P_SM.Equipment_Code, P_SM.idx"),
            values};
}

Statement shiftStopsQuery(const SqlDialect& d, const QString& terminalIp, const ShiftWindow& window)
{
    return {QStringLiteral("SELECT ") +
                d.selectList({{QStringLiteral("P_SM.Equipment_Code"), col::kMachine},
                              {QStringLiteral("P_BI.Op_seq_sub"), col::kOpSeqSub},
                              {QStringLiteral("P_BI.Bigadong_Code"), col::kCode},
                              {QStringLiteral("B_BI.bigadong_name"), col::kName},
                              {QStringLiteral("P_BI.Sdate"), col::kStartDate},
                              {QStringLiteral("P_BI.Stime"), col::kStartTime},
                              {QStringLiteral("P_BI.Edate"), col::kEndDate},
                              {QStringLiteral("P_BI.Etime"), col::kEndTime},
                              {QStringLiteral("P_BI.Min"), col::kMinutes}}) +
                QStringLiteral(" FROM P_BIGADONG P_BI"
                               " INNER JOIN P_SANGSAN_MASTER P_SM ON P_SM.Op_Seq_sub = P_BI.Op_seq_sub"
                               " LEFT JOIN B_BIGADONG B_BI ON B_BI.bigadong_code = P_BI.Bigadong_Code") +
                kWindowRows + QStringLiteral(" ORDER BY P_SM.Equipment_Code, P_BI.idx"),
            windowValues(terminalIp, window)};
}

Statement shiftDefectsQuery(const SqlDialect& d, const QString& terminalIp, const ShiftWindow& window)
{
    return {QStringLiteral("SELECT ") +
                d.selectList({{QStringLiteral("P_SM.Equipment_Code"), col::kMachine},
                              {QStringLiteral("P_BAD.Op_seq_sub"), col::kOpSeqSub},
                              {QStringLiteral("P_BAD.ProcessBad_code"), col::kCode},
                              {QStringLiteral("B_BAD.processbad_name"), col::kName},
                              {QStringLiteral("P_BAD.Bad_Qty"), col::kQuantity},
                              {QStringLiteral("P_BAD.Last_Time"), col::kEnteredAt}}) +
                QStringLiteral(" FROM P_BADQTY P_BAD"
                               " INNER JOIN P_SANGSAN_MASTER P_SM ON P_SM.Op_Seq_sub = P_BAD.Op_seq_sub"
                               " LEFT JOIN B_PROCESSBAD B_BAD ON B_BAD.processbad_code = P_BAD.ProcessBad_code") +
                kWindowRows + QStringLiteral(" ORDER BY P_SM.Equipment_Code, P_BAD.Op_seq_sub, P_BAD.idx"),
            windowValues(terminalIp, window)};
}

std::optional<ShiftRecord> loadShift(Database& db, const QString& terminalIp, const ShiftWindow& window,
                                     const QString& location)
{
    const SqlDialect& d = db.dialect();
    Rows machines;
    Rows jobs;
    Rows stops;
    Rows defects;
    if (!db.queryAt(shiftMachinesQuery(d, terminalIp), location, machines) ||
        !db.queryAt(shiftJobsQuery(d, terminalIp, window), location, jobs) ||
        !db.queryAt(shiftStopsQuery(d, terminalIp, window), location, stops) ||
        !db.queryAt(shiftDefectsQuery(d, terminalIp, window), location, defects))
        return std::nullopt;

    QList<ShiftStop> allStops;
    QHash<QString, QDateTime> firstStop; // of each production row
    for (qsizetype r = 0; r < stops.size(); ++r) {
        const auto t = [&](const QString& c) { return text(stops, r, c); };
        const ShiftStop stop{.machine = t(col::kMachine),
                             .opSeqSub = t(col::kOpSeqSub),
                             .code = t(col::kCode),
                             .name = t(col::kName),
                             .start = storedMoment(t(col::kStartDate), t(col::kStartTime)),
                             .end = storedMoment(t(col::kEndDate), t(col::kEndTime)),
                             .minutes = stops.value(r, col::kMinutes).toDouble()};
        if (stop.start) {
            const auto it = firstStop.find(stop.opSeqSub);
            if (it == firstStop.end() || *stop.start < *it)
                firstStop.insert(stop.opSeqSub, *stop.start);
        }
        allStops.append(stop);
    }

    ShiftRecord record;
    for (qsizetype r = 0; r < machines.size(); ++r)
        record.machines.append({text(machines, r, col::kMachine), text(machines, r, col::kMachineName)});
    for (qsizetype r = 0; r < jobs.size(); ++r) {
        const auto t = [&](const QString& c) { return text(jobs, r, c); };
        const StoredJobTimes stored{t(col::kStartDate), t(col::kStartTime), t(col::kEndDate), t(col::kEndTime),
                                    jobs.value(r, col::kRunning).toInt() == 1};
        const QString opSeqSub = t(col::kOpSeqSub);
        const auto first = firstStop.constFind(opSeqSub);
        const std::optional<JobSpan> span =
            realJobSpan(stored, first == firstStop.cend() ? std::nullopt : std::optional<QDateTime>(*first));
        if (!span || !ranIn(*span, window))
            continue;
        record.jobs.append({.machine = t(col::kMachine),
                            .machineName = t(col::kMachineName),
                            .opSeqSub = opSeqSub,
                            .partNo = t(col::kPartNo),
                            .start = span->start,
                            .end = span->end,
                            .good = jobs.value(r, col::kGood).toDouble(),
                            .bad = jobs.value(r, col::kBad).toDouble()});
        const bool listed = std::any_of(record.machines.cbegin(), record.machines.cend(),
                                        [&](const ShiftMachine& m) { return m.code == record.jobs.last().machine; });
        if (!listed) // a machine of the terminal outside its processes' list
            record.machines.append({record.jobs.last().machine, record.jobs.last().machineName});
    }
    std::stable_sort(record.jobs.begin(), record.jobs.end(), [](const ShiftJob& a, const ShiftJob& b) {
        return a.machine != b.machine ? a.machine < b.machine : a.start < b.start;
    });

    QSet<QString> ran;
    for (const ShiftJob& job : record.jobs)
        ran.insert(job.opSeqSub);
    for (const ShiftStop& stop : allStops)
        if (ran.contains(stop.opSeqSub))
            record.stops.append(stop);
    for (qsizetype r = 0; r < defects.size(); ++r) {
        const auto t = [&](const QString& c) { return text(defects, r, c); };
        if (!ran.contains(t(col::kOpSeqSub)))
            continue;
        record.defects.append({.machine = t(col::kMachine),
                               .opSeqSub = t(col::kOpSeqSub),
                               .code = t(col::kCode),
                               .name = t(col::kName),
                               .quantity = defects.value(r, col::kQuantity).toDouble(),
                               .enteredAt = t(col::kEnteredAt)});
    }
    return record;
}

QList<ParetoEntry> downtimeEntries(const ShiftRecord& record, const QList<double>& countedMinutes)
{
    QList<ParetoEntry> entries;
    for (qsizetype i = 0; i < record.stops.size(); ++i) {
        const ShiftStop& s = record.stops[i];
        entries.append({s.code, s.code.isEmpty() ? kStopWithoutReason : s.name, countedMinutes.value(i)});
    }
    return entries;
}

QList<ParetoEntry> defectEntries(const ShiftRecord& record, const QList<double>& countedQuantities)
{
    QList<ParetoEntry> entries;
    for (qsizetype i = 0; i < record.defects.size(); ++i) {
        const ShiftDefect& d = record.defects[i];
        entries.append({d.code, d.name, countedQuantities.value(i)});
    }
    return entries;
}
