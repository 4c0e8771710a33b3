#include "production/MouldCheck.h"

#include "data/Database.h"
#include "data/DateText.h"
#include "data/SharedFunctions.h"

#include <QDate>
#include <QDateTime>

QString repairDateText(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return datetext::date(value.toDate());
    if (value.metaType().id() == QMetaType::QDateTime)
        return datetext::date(value.toDateTime().date());
    const QString text = CleanText(value).trimmed();
    const std::optional<QDate> date = datetext::parseDate(QStringView(text).left(10));
    return date ? datetext::date(*date) : text;
}

Statement mouldLimitQuery(const SqlDialect& d, const QString& moldNo, const QString& productCode)
{
    return {QStringLiteral("SELECT ") + d.top(1) + QStringLiteral("B_M.mold_no AS ") +
                d.alias(QStringLiteral("금형번호")) + QStringLiteral(", B_MT.Test_Su AS ") +
                d.alias(QStringLiteral("점검타수")) + QStringLiteral(", COALESCE(B_MR.repair_date, '') AS ") +
                d.alias(QStringLiteral("수리날짜")) +
                QStringLiteral(" FROM B_METALLIC B_M"
                               " INNER JOIN B_METALLIC_TYPE B_MT ON B_MT.metallic_type_code = B_M.metallic_type_code"
                               " INNER JOIN (SELECT mold_no, MAX(repair_date) AS repair_date FROM B_METALLIC_REPAIR"
                               " WHERE mold_no = ? AND product_code = ? GROUP BY mold_no) B_MR"
                               " ON B_MR.mold_no = B_M.mold_no ORDER BY B_MT.Test_Su DESC") +
                d.limit(1),
            {moldNo, productCode}};
}

Statement mouldShotsQuery(const SqlDialect& d, const QString& moldNo, const QString& productCode,
                          const QString& repairDate)
{
    QString sql = QStringLiteral("SELECT mold_no AS ") + d.alias(QStringLiteral("금형번호")) +
                  QStringLiteral(", SUM(COALESCE(qty, 0)) AS ") + d.alias(QStringLiteral("누적타수")) +
                  QStringLiteral(" FROM B_METALLIC_COUNT WHERE mold_no = ? AND product_code = ?");
    QVariantList values{moldNo, productCode};
    if (!repairDate.isEmpty()) {
        sql += QStringLiteral(" AND jakup_date > ?");
        values << repairDate;
    }
    sql += QStringLiteral(" GROUP BY mold_no");
    return {sql, values};
}

MouldShots loadMouldShots(Database& db, const QString& moldNo, const QString& productCode, const QString& location)
{
    const SqlDialect& d = db.dialect();
    MouldShots result;
    QString repairDate;
    Rows limit;
    if (db.OpenRows(mouldLimitQuery(d, moldNo, productCode), location, limit)) {
        result.limit = CleanText(limit.value(0, QStringLiteral("점검타수")));
        repairDate = repairDateText(limit.value(0, QStringLiteral("수리날짜")));
    }
    Rows shots;
    if (db.OpenRows(mouldShotsQuery(d, moldNo, productCode, repairDate), location, shots))
        result.shots = CleanText(shots.value(0, QStringLiteral("누적타수")));
    return result;
}

bool mouldNeedsCheck(const QString& limit, const QString& shots)
{
    return limit.toDouble() < shots.toDouble();
}
