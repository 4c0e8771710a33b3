#include "production/JobJournalPayload.h"

#include <QJsonArray>

namespace {

// Counts and shots as text: a JSON number is a double, and a count must come back as it went.
QString whole(qint64 value)
{
    return QString::number(value);
}

QString number(double value)
{
    return QString::number(value, 'g', 17);
}

double numberOf(const QJsonValue& value)
{
    return value.toString().toDouble();
}

const QString kDateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

} // namespace

QJsonObject jobPayload(const RunningJob& job)
{
    QJsonObject o{
        {QStringLiteral("processCode"), job.processCode},
        {QStringLiteral("moldNo"), job.moldNo},
        {QStringLiteral("opSeqSub"), job.opSeqSub},
        {QStringLiteral("rowIdx"), whole(job.rowIdx)},
        {QStringLiteral("seq"), job.seq},
        {QStringLiteral("orderDate"), job.orderDate},
        {QStringLiteral("shift"), job.shift},
        {QStringLiteral("workCenterCode"), job.workCenterCode},
        {QStringLiteral("equipmentCode"), job.equipmentCode},
        {QStringLiteral("productCode"), job.productCode},
        {QStringLiteral("partNo"), job.partNo},
        {QStringLiteral("productName"), job.productName},
        {QStringLiteral("carName"), job.carName},
        {QStringLiteral("standard"), job.standard},
        {QStringLiteral("productKind"), job.productKind},
        {QStringLiteral("productTypeCode"), job.productTypeCode},
        {QStringLiteral("workerNo"), job.worker.employeeNo},
        {QStringLiteral("workerName"), job.worker.name},
        {QStringLiteral("crew"), job.crew},
        {QStringLiteral("startDate"), job.startDate},
        {QStringLiteral("startTime"), job.startTime},
        {QStringLiteral("endTime"), job.endTime},
        {QStringLiteral("endTimeTyped"), job.endTimeTyped},
        {QStringLiteral("lotNo"), job.lotNo},
        {QStringLiteral("remaining"), number(job.remaining)},
        {QStringLiteral("good"), number(job.good)},
        {QStringLiteral("bad"), number(job.bad)},
        {QStringLiteral("produced"), number(job.produced)},
        {QStringLiteral("savedGood"), number(job.savedGood)},
        {QStringLiteral("savedBad"), number(job.savedBad)},
        {QStringLiteral("orderGood"), number(job.orderGood)},
        {QStringLiteral("orderBad"), number(job.orderBad)},
        {QStringLiteral("producedLeads"), job.producedLeads},
    };
    if (job.mould)
        o.insert(QStringLiteral("mould"),
                 QJsonObject{{QStringLiteral("limit"), job.mould->limit}, {QStringLiteral("shots"), job.mould->shots}});
    if (job.elapsedMinutes)
        o.insert(QStringLiteral("elapsedMinutes"), whole(*job.elapsedMinutes));
    return o;
}

RunningJob jobFromPayload(const QJsonObject& o)
{
    const auto text = [&](const char* key) { return o.value(QLatin1String(key)).toString(); };
    RunningJob job;
    job.processCode = text("processCode");
    job.moldNo = text("moldNo");
    job.opSeqSub = text("opSeqSub");
    job.rowIdx = text("rowIdx").toLongLong();
    job.seq = text("seq");
    job.orderDate = text("orderDate");
    job.shift = text("shift");
    job.workCenterCode = text("workCenterCode");
    job.equipmentCode = text("equipmentCode");
    job.productCode = text("productCode");
    job.partNo = text("partNo");
    job.productName = text("productName");
    job.carName = text("carName");
    job.standard = text("standard");
    job.productKind = text("productKind");
    job.productTypeCode = text("productTypeCode");
    job.worker = {text("workerNo"), text("workerName")};
    job.crew = text("crew");
    job.startDate = text("startDate");
    job.startTime = text("startTime");
    job.endTime = text("endTime");
    job.endTimeTyped = o.value(QStringLiteral("endTimeTyped")).toBool();
    job.lotNo = text("lotNo");
    job.remaining = numberOf(o.value(QStringLiteral("remaining")));
    job.good = numberOf(o.value(QStringLiteral("good")));
    job.bad = numberOf(o.value(QStringLiteral("bad")));
    job.produced = numberOf(o.value(QStringLiteral("produced")));
    job.savedGood = numberOf(o.value(QStringLiteral("savedGood")));
    job.savedBad = numberOf(o.value(QStringLiteral("savedBad")));
    job.orderGood = numberOf(o.value(QStringLiteral("orderGood")));
    job.orderBad = numberOf(o.value(QStringLiteral("orderBad")));
    job.producedLeads = o.value(QStringLiteral("producedLeads")).toBool();
    if (o.contains(QStringLiteral("mould"))) {
        const QJsonObject mould = o.value(QStringLiteral("mould")).toObject();
        job.mould = MouldShots{mould.value(QStringLiteral("limit")).toString(),
                               mould.value(QStringLiteral("shots")).toString()};
    }
    if (o.contains(QStringLiteral("elapsedMinutes")))
        job.elapsedMinutes = text("elapsedMinutes").toLongLong();
    return job;
}

QJsonObject saveRequestPayload(const JobSaveRequest& request)
{
    QJsonArray lots;
    for (const ConsumedLot& lot : request.lots)
        lots.append(QJsonObject{{QStringLiteral("component"), lot.componentCode},
                                {QStringLiteral("lot"), lot.lotNo},
                                {QStringLiteral("quantity"), number(lot.quantity)}});
    QJsonObject o{{QStringLiteral("end"), request.end},
                  {QStringLiteral("equipmentCode"), request.equipmentCode},
                  {QStringLiteral("lots"), lots},
                  {QStringLiteral("now"), request.now.toString(kDateTimeFormat)},
                  {QStringLiteral("userId"), request.userId}};
    if (request.pressShots)
        o.insert(QStringLiteral("pressShots"), whole(*request.pressShots));
    return o;
}

JobSaveRequest saveRequestFromPayload(const QJsonObject& o)
{
    JobSaveRequest request;
    request.end = o.value(QStringLiteral("end")).toBool();
    request.equipmentCode = o.value(QStringLiteral("equipmentCode")).toString();
    for (const QJsonValue& value : o.value(QStringLiteral("lots")).toArray()) {
        const QJsonObject lot = value.toObject();
        request.lots.append({lot.value(QStringLiteral("component")).toString(),
                             lot.value(QStringLiteral("lot")).toString(),
                             numberOf(lot.value(QStringLiteral("quantity")))});
    }
    request.now = QDateTime::fromString(o.value(QStringLiteral("now")).toString(), kDateTimeFormat);
    request.userId = o.value(QStringLiteral("userId")).toString();
    if (o.contains(QStringLiteral("pressShots")))
        request.pressShots = o.value(QStringLiteral("pressShots")).toString().toLongLong();
    return request;
}

QJsonArray defectLinesPayload(const QList<DefectLine>& lines)
{
    QJsonArray out;
    for (const DefectLine& line : lines)
        out.append(QJsonObject{{QStringLiteral("code"), line.code},
                               {QStringLiteral("qty"), line.qty},
                               {QStringLiteral("remark"), line.remark}});
    return out;
}

QList<DefectLine> defectLinesFromPayload(const QJsonArray& payload)
{
    QList<DefectLine> lines;
    for (const QJsonValue& value : payload) {
        const QJsonObject line = value.toObject();
        lines.append({line.value(QStringLiteral("code")).toString(), line.value(QStringLiteral("qty")).toInt(),
                      line.value(QStringLiteral("remark")).toString()});
    }
    return lines;
}

QJsonArray downtimeLinesPayload(const QList<DowntimeLine>& lines)
{
    QJsonArray out;
    for (const DowntimeLine& line : lines)
        out.append(QJsonObject{{QStringLiteral("code"), line.code}, {QStringLiteral("minutes"), line.minutes}});
    return out;
}

QList<DowntimeLine> downtimeLinesFromPayload(const QJsonArray& payload)
{
    QList<DowntimeLine> lines;
    for (const QJsonValue& value : payload) {
        const QJsonObject line = value.toObject();
        lines.append({line.value(QStringLiteral("code")).toString(), line.value(QStringLiteral("minutes")).toInt()});
    }
    return lines;
}
