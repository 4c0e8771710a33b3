#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QDate>
#include <QString>

class Database;

// What a mould's forecast is worked from, for one product.
struct MouldLife {
    double limit = 0;         // the mould type's check limit; 0 when the mould or its type is unknown
    QString repairDate;       // the last repair for the product, "yyyy-mm-dd"; empty when never repaired
    double shots = 0;         // since the last repair; all of them when never repaired
    double shotsLastWeek = 0; // of those, the ones of the seven days up to and including today
};

// The check limit and the last repair. Unlike the day report's mould fields, a mould never
// repaired for the product still has its type's limit, so its share can be shown.
Statement mouldLifeLimitQuery(const SqlDialect& dialect, const QString& moldNo, const QString& productCode);
// The shots after `repairDate` (all when it is empty), and those of the week up to `today`.
Statement mouldLifeShotsQuery(const SqlDialect& dialect, const QString& moldNo, const QString& productCode,
                              const QString& repairDate, QDate today);

// Nothing when a query fails (reported and logged by the database).
std::optional<MouldLife> loadMouldLife(Database& db, const QString& moldNo, const QString& productCode, QDate today,
                                       const QString& location);
