// The report screens on a plant-scale database (200,000 work orders over three years, 1,000,000
// production rows, 250,000 defect and 250,000 downtime rows): the results report's query for one
// terminal's day, all processes and one, the process buttons' query, the results report's whole
// find-all (process buttons, query, grid, print counts), and the defect and downtime reports'
// queries. On SQLite or (MES_BENCH_ENGINE=Postgres) on the PostgreSQL test server.
#include "ProductionScale.h"
#include "reports/ReportQueries.h"
#include "reports/frm_S_Report_Sangsan.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString kIp = kScaleIp;

std::unique_ptr<ProductionScale> gScale;

void runQuery(benchmark::State& state, const Statement& query, qsizetype expectedAtLeast)
{
    Database& db = gScale->terminal.db;
    for (auto _ : state) {
        Rows rows;
        db.OpenQuery(query, rows);
        if (rows.size() < expectedAtLeast)
            state.SkipWithError("the day's rows are missing");
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_ResultsQuery(benchmark::State& state)
{
    TestTerminal& t = gScale->terminal;
    runQuery(state, resultsReportQuery(t.db.dialect(), kIp, t.clock.today(), {}), 700);
}

void BM_ResultsQueryOneProcess(benchmark::State& state)
{
    TestTerminal& t = gScale->terminal;
    runQuery(state, resultsReportQuery(t.db.dialect(), kIp, t.clock.today(), QStringLiteral("PR20")), 100);
}

void BM_ReportProcessesQuery(benchmark::State& state)
{
    TestTerminal& t = gScale->terminal;
    runQuery(state, reportProcessesQuery(t.db.dialect(), kIp, t.clock.today()), 5);
}

void BM_DefectQuery(benchmark::State& state)
{
    TestTerminal& t = gScale->terminal;
    runQuery(state, defectReportQuery(t.db.dialect(), kIp, t.clock.today(), {}), 100);
}

void BM_DowntimeQuery(benchmark::State& state)
{
    TestTerminal& t = gScale->terminal;
    runQuery(state, downtimeReportQuery(t.db.dialect(), kIp, t.clock.today(), {}), 100);
}

void BM_ResultsFindAll(benchmark::State& state)
{
    ScaleScreens screens(*gScale);
    frm_S_Report_Sangsan screen(screens.services, screens.navigator);
    for (auto _ : state)
        screen.findAll();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runAtProductionScale(argc, argv, gScale,
                                {
                                    {"BM_ResultsQuery", BM_ResultsQuery},
                                    {"BM_ResultsQueryOneProcess", BM_ResultsQueryOneProcess},
                                    {"BM_ReportProcessesQuery", BM_ReportProcessesQuery},
                                    {"BM_ResultsFindAll", BM_ResultsFindAll},
                                    {"BM_DefectQuery", BM_DefectQuery},
                                    {"BM_DowntimeQuery", BM_DowntimeQuery},
                                });
}
