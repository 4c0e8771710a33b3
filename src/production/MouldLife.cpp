#include "production/MouldLife.h"

#include "data/Database.h"
#include "data/DateText.h"
#include "production/MouldCheck.h"

namespace {
const QString kLimit = QStringLiteral("check_limit");
const QString kRepair = QStringLiteral("repair_date");
const QString kShots = QStringLiteral("shots");
const QString kWeek = QStringLiteral("shots_week");
constexpr int kWeekDays = 7;
} // namespace

Statement mouldLifeLimitQuery(const SqlDialect& d, const QString& moldNo, const QString& productCode)
{
    return {QStringLiteral("SELECT ") +
                d.selectList({{QStringLiteral("(SELECT MAX(B_MT.Test_Su) FROM B_METALLIC B_M"
                                              " INNER JOIN B_METALLIC_TYPE B_MT"
                                              " ON B_MT.metallic_type_code = B_M.metallic_type_code"
                                              " WHERE B_M.mold_no = ?)"),
                               kLimit},
                              {QStringLiteral("(SELECT MAX(repair_date) FROM B_METALLIC_REPAIR"
                                              " WHERE mold_no = ? AND product_code = ?)"),
                               kRepair}}),
            {moldNo, moldNo, productCode}};
}

Statement mouldLifeShotsQuery(const SqlDialect& d, const QString& moldNo, const QString& productCode,
                              const QString& repairDate, QDate today)
{
    QString sql = QStringLiteral("SELECT ") +
                  d.selectList({{QStringLiteral("SUM(COALESCE(qty, 0))"), kShots},
                                {QStringLiteral("SUM(CASE WHEN jakup_date > ? AND jakup_date <= ?"
                                                " THEN COALESCE(qty, 0) ELSE 0 END)"),
                                 kWeek}}) +
                  QStringLiteral(" FROM B_METALLIC_COUNT WHERE mold_no = ? AND product_code = ?");
    QVariantList values{datetext::date(today.addDays(-kWeekDays)), datetext::date(today), moldNo, productCode};
    if (!repairDate.isEmpty()) {
        sql += QStringLiteral(" AND jakup_date > ?");
        values << repairDate;
    }
    return {sql, values};
}

std::optional<MouldLife> loadMouldLife(Database& db, const QString& moldNo, const QString& productCode, QDate today,
                                       const QString& location)
{
    const SqlDialect& d = db.dialect();
    Rows limit;
    if (!db.OpenRows(mouldLifeLimitQuery(d, moldNo, productCode), location, limit))
        return std::nullopt;
    MouldLife life;
    life.limit = limit.value(0, kLimit).toDouble();
    life.repairDate = repairDateText(limit.value(0, kRepair));
    Rows shots;
    if (!db.OpenRows(mouldLifeShotsQuery(d, moldNo, productCode, life.repairDate, today), location, shots))
        return std::nullopt;
    life.shots = shots.value(0, kShots).toDouble();
    life.shotsLastWeek = shots.value(0, kWeek).toDouble();
    return life;
}
