#pragma once

#include "data/Database.h"
#include "fixtures/TestDatabase.h"

#include <QString>

#include <cstdlib>

// SQL pieces that generate plant-scale rows with one INSERT ... SELECT on either engine of the
// benchmarks: SQLite (a recursive CTE of numbers) or PostgreSQL (generate_series). The numbers are
// named i and run from 0 to n - 1.
struct GeneratedRows {
    bool sqlite = true;

    // Put in front of the INSERT.
    QString numbers(int n) const
    {
        return sqlite
                   ? QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) ")
                         .arg(n)
                   : QString();
    }
    // Put after the SELECT list.
    QString from(int n) const
    {
        return sqlite ? QStringLiteral(" FROM n") : QStringLiteral(" FROM generate_series(0, %1) AS n(i)").arg(n - 1);
    }
    // An integer expression as text, left-padded with zeros to `width` digits.
    QString padded(const QString& expression, int width) const
    {
        const QString digits = QString::number(width);
        return sqlite ? QStringLiteral("printf('%0") + digits + QStringLiteral("d', ") + expression + u')'
                      : QStringLiteral("lpad((") + expression + QStringLiteral(")::text, ") + digits +
                            QStringLiteral(", '0')");
    }
    // "yyyy-mm-dd" of `days` (an integer expression) days before the date `isoDate`.
    QString daysBefore(const QString& isoDate, const QString& days) const
    {
        return sqlite ? QStringLiteral("date('%1', '-' || (%2) || ' days')").arg(isoDate, days)
                      : QStringLiteral("to_char(DATE '%1' - (%2), 'YYYY-MM-DD')").arg(isoDate, days);
    }
};

// Runs one generating statement; generation failing leaves nothing worth measuring.
inline void generate(Database& db, const QString& sql)
{
    if (!db.ExecSql({sql, {}}, QStringLiteral("bench")))
        qFatal("generating the bench plant failed: %s", qPrintable(sql));
}

// The engine a run of a plant-scale benchmark measures: MES_BENCH_ENGINE=Sqlite (the default) or
// Postgres, one engine per run (a second plant in the same process crashed a run). An engine that
// is not available here (PostgreSQL without the test server's variables) ends the run with status 1:
// a run that measured nothing is no run that went well.
inline DbEngine chosenBenchEngine()
{
    const QString chosen = qEnvironmentVariable("MES_BENCH_ENGINE", QStringLiteral("Sqlite"));
    for (DbEngine engine : availableEngines()) {
        if (QString::fromStdString(engineTestName(engine)) == chosen)
            return engine;
    }
    qCritical("MES_BENCH_ENGINE=%s is not available here", qPrintable(chosen));
    std::exit(1);
}
