#include "analysis/ShiftQueries.h"

#include "data/Database.h"
#include "data/DateText.h"
#include "data/SharedFunctions.h"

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
const QString kGood = QStringLiteral("good");
const QString kBad = QStringLiteral("bad");
const QString kCode = QStringLiteral("code");
const QString kName = QStringLiteral("name");
const QString kMinutes = QStringLiteral("minutes");
const QString kQuantity = QStringLiteral("quantity");
const QString kEnteredAt = QStringLiteral("entered_at");
} // namespace col

const QString kNight = QStringLiteral("0");

// The production rows of the terminal's machines on the day and in the shift; every query joins
// its rows to these.
QString shiftRows(Shift shift)
{
    return QStringLiteral(" INNER JOIN B_JAKUPJISI_MASTER B_JAK ON B_JAK.seq = P_SM.Seq"
                          " INNER JOIN B_EQUIPMENT B_EQ ON B_EQ.equipment_code = P_SM.Equipment_Code"
                          " WHERE P_SM.jakup_Date = ? AND B_EQ.ipaddress = ? AND ") +
           (shift == Shift::Night ? QStringLiteral("B_JAK.juya_gubun = ?")
                                  : QStringLiteral("(B_JAK.juya_gubun IS NULL OR B_JAK.juya_gubun <> ?)"));
}

QVariantList shiftValues(const QString& terminalIp, QDate day)
{
    return {datetext::date(day), terminalIp, kNight};
}

QString text(const Rows& rows, qsizetype row, const QString& column)
{
    return CleanText(rows.value(row, column)).trimmed();
}

// A stored date and "HH:MM" (or "HH:MM:SS") time; nothing when either is empty or no time.
std::optional<QDateTime> moment(const QString& date, const QString& time)
{
    const std::optional<QDate> d = datetext::parseDate(QStringView(date).left(10));
    QTime t = QTime::fromString(time, QStringLiteral("HH:mm"));
    if (!t.isValid())
        t = QTime::fromString(time, QStringLiteral("HH:mm:ss"));
    if (!d || !t.isValid())
        return std::nullopt;
    return QDateTime(*d, t);
}

} // namespace

Statement shiftJobsQuery(const SqlDialect& d, const QString& terminalIp, QDate day, Shift shift)
{
    return {QStringLiteral("SELECT ") +
                d.selectList({{QStringLiteral("P_SM.Equipment_Code"), col::kMachine},
                              {QStringLiteral("B_EQ.equipment_name"), col::kMachineName},
                              {QStringLiteral("P_SM.Op_Seq_sub"), col::kOpSeqSub},
                              {QStringLiteral("B_PM.pumbun"), col::kPartNo},
                              {QStringLiteral("P_SM.Sdate"), col::kStartDate},
                              {QStringLiteral("P_SM.Stime"), col::kStartTime},
                              {QStringLiteral("P_SM.Edate"), col::kEndDate},
                              {QStringLiteral("P_SM.Etime"), col::kEndTime},
                              {QStringLiteral("P_SM.Qty"), col::kGood},
                              {QStringLiteral("P_SM.Bad_Qty"), col::kBad}}) +
                QStringLiteral(" FROM P_SANGSAN_MASTER P_SM"
                               " LEFT JOIN B_PRODUCT_MASTER B_PM ON B_PM.product_code = P_SM.Product_Code") +
                shiftRows(shift) + QStringLiteral(" ORDER BY P_SM.Equipment_Code, P_SM.Sdate, P_SM.Stime, P_SM.idx"),
            shiftValues(terminalIp, day)};
}

Statement shiftStopsQuery(const SqlDialect& d, const QString& terminalIp, QDate day, Shift shift)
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
                shiftRows(shift) + QStringLiteral(" ORDER BY P_SM.Equipment_Code, P_BI.Sdate, P_BI.Stime, P_BI.idx"),
            shiftValues(terminalIp, day)};
}

Statement shiftDefectsQuery(const SqlDialect& d, const QString& terminalIp, QDate day, Shift shift)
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
                shiftRows(shift) + QStringLiteral(" ORDER BY P_SM.Equipment_Code, P_BAD.Op_seq_sub, P_BAD.idx"),
            shiftValues(terminalIp, day)};
}

std::optional<ShiftRecord> loadShift(Database& db, const QString& terminalIp, QDate day, Shift shift,
                                     const QString& location)
{
    const SqlDialect& d = db.dialect();
    Rows jobs;
    Rows stops;
    Rows defects;
    if (!db.OpenRows(shiftJobsQuery(d, terminalIp, day, shift), location, jobs) ||
        !db.OpenRows(shiftStopsQuery(d, terminalIp, day, shift), location, stops) ||
        !db.OpenRows(shiftDefectsQuery(d, terminalIp, day, shift), location, defects))
        return std::nullopt;
    ShiftRecord record;
    for (qsizetype r = 0; r < jobs.size(); ++r) {
        const auto t = [&](const QString& c) { return text(jobs, r, c); };
        const std::optional<QDateTime> start = moment(t(col::kStartDate), t(col::kStartTime));
        if (!start)
            continue; // a row another system left without its start has no place on the time axis
        record.jobs.append({.machine = t(col::kMachine),
                            .machineName = t(col::kMachineName),
                            .opSeqSub = t(col::kOpSeqSub),
                            .partNo = t(col::kPartNo),
                            .start = *start,
                            .end = moment(t(col::kEndDate), t(col::kEndTime)),
                            .good = jobs.value(r, col::kGood).toDouble(),
                            .bad = jobs.value(r, col::kBad).toDouble()});
    }
    for (qsizetype r = 0; r < stops.size(); ++r) {
        const auto t = [&](const QString& c) { return text(stops, r, c); };
        const std::optional<QDateTime> start = moment(t(col::kStartDate), t(col::kStartTime));
        if (!start)
            continue;
        record.stops.append({.machine = t(col::kMachine),
                             .opSeqSub = t(col::kOpSeqSub),
                             .code = t(col::kCode),
                             .name = t(col::kName),
                             .start = *start,
                             .end = moment(t(col::kEndDate), t(col::kEndTime)),
                             .minutes = stops.value(r, col::kMinutes).toDouble()});
    }
    for (qsizetype r = 0; r < defects.size(); ++r) {
        const auto t = [&](const QString& c) { return text(defects, r, c); };
        record.defects.append({.machine = t(col::kMachine),
                               .opSeqSub = t(col::kOpSeqSub),
                               .code = t(col::kCode),
                               .name = t(col::kName),
                               .quantity = defects.value(r, col::kQuantity).toDouble(),
                               .enteredAt = t(col::kEnteredAt)});
    }
    return record;
}

QList<ParetoEntry> downtimeEntries(const QList<ShiftStop>& stops, const QDateTime& now)
{
    QList<ParetoEntry> entries;
    for (const ShiftStop& s : stops)
        entries.append({s.code, s.code.trimmed().isEmpty() ? kStopWithoutReason : s.name, stopMinutes(s, now)});
    return entries;
}

QList<ParetoEntry> defectEntries(const QList<ShiftDefect>& defects)
{
    QList<ParetoEntry> entries;
    for (const ShiftDefect& d : defects)
        entries.append({d.code, d.name, d.quantity});
    return entries;
}
