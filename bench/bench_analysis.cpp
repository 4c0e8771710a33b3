// The shift analysis on a plant-scale database (200,000 work orders, 1,000,000 production rows,
// 250,000 defect and 250,000 downtime rows): each of the shift's queries for one terminal's day
// shift, the whole load with the figures worked out (every machine's availability, both Paretos),
// the analysis screen from a touch on its shift button to its four charts painted, and the Gantt
// alone drawn and painted. On SQLite or
// (MES_BENCH_ENGINE=Postgres) on the PostgreSQL test server.
#include "ProductionScale.h"
#include "analysis/ShiftCharts.h"
#include "analysis/ShiftQueries.h"
#include "analysis/frm_S_Analysis.h"
#include "input/TouchButton.h"
#include "grid/clsChart.h"
#include "startup/OperatorTerminal.h"

#include <QApplication>
#include <QChartView>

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

// The Gantt alone, drawn and painted at the size the screen gives it at 1280 x 1024: the day
// shift's jobs, idle time and stops as this terminal's shift holds them, and a busy terminal's
// shift of 12 machines with 6 jobs, 5 idle stretches, 2 planned and 12 other stops each.
QList<GanttKind> busyShift()
{
    const auto kind = [](const QString& name, const QColor& colour, int bars, double from, double length) {
        GanttKind k{name, colour, {}};
        for (int m = 0; m < 12; ++m) {
            GanttLine line{QStringLiteral("사출기 %1호기").arg(m + 1), {}};
            for (int b = 0; b < bars; ++b) {
                const double start = 8 + from + b * 12.0 / bars + m * 0.05;
                line.bars.append({start, start + length});
            }
            k.lines.append(line);
        }
        return k;
    };
    return {kind(QStringLiteral("작업"), QColor(40, 110, 190), 6, 0, 1.6),
            kind(QStringLiteral("무작업"), QColor(150, 150, 150), 5, 1.8, 0.2),
            kind(QStringLiteral("계획 정지"), QColor(240, 180, 40), 2, 0.3, 0.25),
            kind(QStringLiteral("비가동"), QColor(220, 60, 40), 12, 0.1, 0.08)};
}

void ganttDrawn(benchmark::State& state, bool busy)
{
    TestTerminal& t = gScale->terminal;
    const ShiftFrame frame{dayShift(), t.clock.now(), {}};
    QList<GanttKind> kinds = busyShift();
    if (!busy) {
        const std::optional<ShiftRecord> shift = loadShift(t.db, kScaleIp, dayShift(), QStringLiteral("bench"));
        if (!shift) {
            state.SkipWithError("the shift's rows are missing");
            return;
        }
        kinds = {{QStringLiteral("작업"), QColor(40, 110, 190), jobLines(*shift, frame)},
                 {QStringLiteral("무작업"), QColor(150, 150, 150), idleLines(*shift, frame)},
                 {QStringLiteral("계획 정지"), QColor(240, 180, 40), stopLines(*shift, frame, true)},
                 {QStringLiteral("비가동"), QColor(220, 60, 40), stopLines(*shift, frame, false)}};
    }
    qsizetype bars = 0;
    for (const GanttKind& kind : kinds)
        for (const GanttLine& line : kind.lines)
            bars += line.bars.size();
    QChartView view;
    view.resize(620, 440);
    clsChart chart(t.db);
    chart.setSpr(&view);
    for (auto _ : state) {
        chart.showGantt(kinds, hoursOf(frame, frame.window.start), hoursOf(frame, frame.window.end),
                        QStringLiteral("시"));
        benchmark::DoNotOptimize(view.grab());
    }
    state.counters["bars"] = double(bars);
}

void BM_GanttDrawn(benchmark::State& state)
{
    ganttDrawn(state, false);
}

void BM_GanttDrawnBusy(benchmark::State& state)
{
    ganttDrawn(state, true);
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
                                    {"BM_GanttDrawn", BM_GanttDrawn},
                                    {"BM_GanttDrawnBusy", BM_GanttDrawnBusy},
                                });
}
