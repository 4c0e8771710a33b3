#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QString>

class Database;

// A repair date as the shots' text dates compare with it ("yyyy-mm-dd"), whether the server
// gives a date, a date and time or text; a text that is no date is kept as it is.
QString repairDateText(const QVariant& value);

// The check limit of a mould's type and the mould's last repair for one product, in one row: of a
// mould listed with several types, the highest limit (as the mould forecast reads it). A mould never
// repaired for the product gives no row.
Statement mouldLimitQuery(const SqlDialect& dialect, const QString& moldNo, const QString& productCode);

// The shots of a mould for one product: after `repairDate` ("yyyy-mm-dd", compared as text) or,
// when it is empty, all of them.
Statement mouldShotsQuery(const SqlDialect& dialect, const QString& moldNo, const QString& productCode,
                          const QString& repairDate);

// The day report's two mould fields, as display text.
struct MouldShots {
    QString limit = QStringLiteral("0"); // shots allowed between checks
    QString shots = QStringLiteral("0"); // shots since the last repair
};

// The check limit and the shots since the last repair; "0" for what is not found (a mould never
// repaired for the product has limit 0, so any shot puts it over).
MouldShots loadMouldShots(Database& db, const QString& moldNo, const QString& productCode, const QString& location);

// A mould needs its check once its shots pass the limit; shots equal to the limit are still fine.
bool mouldNeedsCheck(const QString& limit, const QString& shots);
