// The shift analysis on a plant-scale database (200,000 work orders, 1,000,000 production rows,
// 250,000 defect and 250,000 downtime rows): each of the shift's queries for one terminal's day
// shift, the whole load with the figures worked out (every machine's availability, both Paretos),
// and the analysis screen from a touch on its shift button to its four charts painted. On SQLite or
// (MES_BENCH_ENGINE=Postgres) on the PostgreSQL test server.
#include "ProductionScale.h"
#include "analysis/ShiftQueries.h"
#include "analysis/frm_S_Analysis.h"
#include "input/TouchButton.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<ProductionScale> gScale;

ShiftWindow dayShift()
{
    return shiftWindow(gScale->terminal.clock.today(), Shift::Day, ShiftSettings{});
}

void runQuery(benchmark::State& state, const Statement& statement)
{
    TestTerminal& t = gScale->terminal;
    for (auto _ : state) {
        Rows rows;
        if (!t.db.OpenQuery(statement, rows) || rows.size() == 0)
            state.SkipWithError("the shift's rows are missing");
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_ShiftJobsQuery(benchmark::State& state)
{
    runQuery(state, shiftJobsQuery(gScale->terminal.db.dialect(), kScaleIp, dayShift()));
}

void BM_ShiftStopsQuery(benchmark::State& state)
{
    runQuery(state, shiftStopsQuery(gScale->terminal.db.dialect(), kScaleIp, dayShift()));
}

void BM_ShiftDefectsQuery(benchmark::State& state)
{
    runQuery(state, shiftDefectsQuery(gScale->terminal.db.dialect(), kScaleIp, dayShift()));
}

void BM_ShiftFigures(benchmark::State& state)
{
    TestTerminal& t = gScale->terminal;
    for (auto _ : state) {
        const std::optional<ShiftRecord> shift = loadShift(t.db, kScaleIp, dayShift(), QStringLiteral("bench"));
        if (!shift || shift->jobs.isEmpty()) {
            state.SkipWithError("the shift's rows are missing");
            break;
        }
        const ShiftFrame frame{dayShift(), t.clock.now(), {}};
        benchmark::DoNotOptimize(machineShifts(*shift, frame));
        benchmark::DoNotOptimize(pareto(downtimeEntries(*shift, countedStopMinutes(*shift, frame))));
        benchmark::DoNotOptimize(pareto(defectEntries(*shift, countedDefects(*shift, frame))));
    }
}

// The touch, the three queries, the figures, and the four charts painted into an image.
void BM_AnalysisTouchToDrawn(benchmark::State& state)
{
    ScaleScreens screens(*gScale);
    frm_S_Analysis screen(screens.services, screens.navigator);
    screen.resize(1280, 1024);
    auto* day = screen.findChild<TouchButton*>(QStringLiteral("btnDayShift"));
    for (auto _ : state) {
        day->click();
        benchmark::DoNotOptimize(screen.grab());
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runAtProductionScale(argc, argv, gScale,
                                {
                                    {"BM_ShiftJobsQuery", BM_ShiftJobsQuery},
                                    {"BM_ShiftStopsQuery", BM_ShiftStopsQuery},
                                    {"BM_ShiftDefectsQuery", BM_ShiftDefectsQuery},
                                    {"BM_ShiftFigures", BM_ShiftFigures},
                                    {"BM_AnalysisTouchToDrawn", BM_AnalysisTouchToDrawn},
                                });
}
