#include "boards/MouldWatch.h"

#include "data/Schema.h"
#include "data/SharedFunctions.h"
#include "production/MouldForecast.h"

#include <cmath>

namespace {
const QString kMachineName = QStringLiteral("machine_name");
const QString kMoldNo = QStringLiteral("mold_no");
const QString kLimit = QStringLiteral("check_limit");
const QString kShots = QStringLiteral("shots");
constexpr qint64 kMouldWatchSeconds = 60;
} // namespace

Statement mouldWatchQuery(const SqlDialect& d)
{
    // The shots are counted per running order: a plant runs a few dozen orders at once, and each
    // count seeks its mould's rows after the last repair in the index on (mold_no, Product_Code,
    // jakup_Date, Qty), which holds the summed shots too.
    return {QStringLiteral("SELECT ") +
                d.selectList({{QStringLiteral("B_EQ.equipment_name"), kMachineName},
                              {QStringLiteral("B_M.mold_no"), kMoldNo},
                              {QStringLiteral("B_MT.Test_Su"), kLimit},
                              {QStringLiteral("(SELECT SUM(COALESCE(C.Qty, 0)) FROM B_METALLIC_COUNT C"
                                              " WHERE C.mold_no = B_M.mold_no AND C.Product_Code = B_JAK.product_code"
                                              " AND C.jakup_Date > COALESCE((SELECT MAX(R.repair_date)"
                                              " FROM B_METALLIC_REPAIR R WHERE R.mold_no = B_M.mold_no"
                                              " AND R.product_code = B_JAK.product_code), ''))"),
                               kShots}}) +
                QStringLiteral(" FROM B_JAKUPJISI_MASTER B_JAK"
                               " INNER JOIN B_EQUIPMENT B_EQ ON B_EQ.equipment_code = B_JAK.equipment_code"
                               " INNER JOIN B_METALLIC B_M ON B_M.product_code = B_JAK.product_code"
                               " INNER JOIN B_METALLIC_TYPE B_MT ON B_MT.metallic_type_code = B_M.metallic_type_code"
                               " WHERE B_JAK.end_yn = ?"
                               " ORDER BY B_EQ.equipment_code, B_M.mold_no"),
            {schema::code::orderRunning}};
}

bool mouldWatchDue(const std::optional<QDateTime>& lastRead, const QDateTime& now)
{
    // A clock set back (the terminal takes the server's time) reads at once rather than in hours.
    return !lastRead || now < *lastRead || lastRead->secsTo(now) >= kMouldWatchSeconds;
}

QList<MouldWarning> mouldWarnings(const Rows& rows, QDate today)
{
    QList<MouldWarning> warnings;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const MouldForecast f =
            forecastMould(rows.value(r, kLimit).toDouble(), rows.value(r, kShots).toDouble(), 0, today);
        if (!f.share || f.level < MouldForecast::Level::Orange)
            continue;
        const MouldWarning w{CleanText(rows.value(r, kMachineName)).trimmed(),
                             CleanText(rows.value(r, kMoldNo)).trimmed(), *f.share};
        // Two running orders of one product on one machine name the mould once.
        if (std::none_of(warnings.begin(), warnings.end(),
                         [&](const MouldWarning& o) { return o.machineName == w.machineName && o.moldNo == w.moldNo; }))
            warnings.append(w);
    }
    return warnings;
}

QString mouldWarningNote(const QList<MouldWarning>& warnings)
{
    if (warnings.isEmpty())
        return QString();
    QStringList machines;
    for (const MouldWarning& w : warnings)
        machines << w.machineName + u' ' + w.moldNo + u' ' + QString::number(std::floor(w.share * 100), 'f', 0) + u'%';
    return QStringLiteral("금형 점검 임박: ") + machines.join(QStringLiteral(", "));
}
