/*
 * Builds the names that cannot be constants: numbered columns and the table whose name the dialect
 * supplies.
 */
#include "data/Schema.h"

#include "data/SqlDialect.h"

namespace schema {

QString S_PRODUCTIONPLAN_TOTAL::dayColumn(int day)
{
    if (day < firstDay || day > lastDay)
        return {};
    return QStringLiteral("day_") + QString::number(day);
}

QString TEMP_REAL_LOT::table(const SqlDialect& dialect)
{
    return dialect.tempLotTable();
}

QString Q_CHOJUNGJONGTEST_RESULT_SUB::sampleColumn(int n)
{
    if (n < firstSample || n > lastSample)
        return {};
    return u'x' + QString::number(n);
}

// The number is not checked here, so callers keep it from 1 to settingCount or readingCount,
// depending on the group.
QString Q_MOLDTEST_RESULT::numbered(const QString& group, int n)
{
    return group + QString::number(n);
}

} // namespace schema
