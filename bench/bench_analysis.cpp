// The shift analysis on a plant-scale database (200,000 work orders, 1,000,000 production rows,
// 250,000 defect and 250,000 downtime rows): each of the shift's three queries for one terminal's
// day shift, and the whole load with the figures worked out (OEE per machine, both Paretos). On
// SQLite or (MES_BENCH_ENGINE=Postgres) on the PostgreSQL test server.
#include "ProductionScale.h"
#include "analysis/ShiftQueries.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<ProductionScale> gScale;

void runQuery(benchmark::State& state, Statement (*query)(const SqlDialect&, const QString&, QDate, Shift))
{
    TestTerminal& t = gScale->terminal;
    const Statement statement = query(t.db.dialect(), kScaleIp, t.clock.today(), Shift::Day);
    for (auto _ : state) {
        Rows rows;
        if (!t.db.OpenQuery(statement, rows) || rows.size() == 0)
            state.SkipWithError("the shift's rows are missing");
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_ShiftJobsQuery(benchmark::State& state)
{
    runQuery(state, shiftJobsQuery);
}

void BM_ShiftStopsQuery(benchmark::State& state)
{
    runQuery(state, shiftStopsQuery);
}

void BM_ShiftDefectsQuery(benchmark::State& state)
{
    runQuery(state, shiftDefectsQuery);
}

void BM_ShiftFigures(benchmark::State& state)
{
    TestTerminal& t = gScale->terminal;
    for (auto _ : state) {
        const std::optional<ShiftRecord> shift =
            loadShift(t.db, kScaleIp, t.clock.today(), Shift::Day, QStringLiteral("bench"));
        if (!shift || shift->jobs.isEmpty()) {
            state.SkipWithError("the shift's rows are missing");
            break;
        }
        const QDateTime now = t.clock.now();
        benchmark::DoNotOptimize(machineOee(shift->jobs, shift->stops, now));
        benchmark::DoNotOptimize(pareto(downtimeEntries(shift->stops, now)));
        benchmark::DoNotOptimize(pareto(defectEntries(shift->defects)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    runAtProductionScale(argc, argv, gScale,
                         {
                             {"BM_ShiftJobsQuery", BM_ShiftJobsQuery},
                             {"BM_ShiftStopsQuery", BM_ShiftStopsQuery},
                             {"BM_ShiftDefectsQuery", BM_ShiftDefectsQuery},
                             {"BM_ShiftFigures", BM_ShiftFigures},
                         });
    return 0;
}
