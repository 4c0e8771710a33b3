// The operator terminal's hot paths on a plant-scale database (200,000 work orders, 1,000,000
// production rows; MES_BENCH_ENGINE and MES_BENCH_SCALE as every plant-scale benchmark): the work
// order list query in each form the engine can run beside the same orders read by their keys, the
// list screen's full refresh, the job start beside a bare transaction writing the same two rows, and
// the day report's load.
#include "BenchRun.h"
#include "ProductionScale.h"
#include "production/frm_S_dayReport.h"
#include "startup/OperatorTerminal.h"
#include "terminal/JobHandOver.h"
#include "workorders/JobStart.h"
#include "workorders/WorkOrderListQueries.h"
#include "workorders/frm_S_jakupjisi_list.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

// Job starts and bare transactions measured, each on an order of its own: together well inside the
// 999 production numbers of a day.
constexpr int kStarts = 450;

std::unique_ptr<ProductionScale> gScale;

// Not-started orders on a machine that runs several jobs, one for each start measured: "B" orders
// for the job start, "F" orders for its bare transaction. They are dated three days back, so that
// the list (measured before them) shows what a plant's list shows; the production rows of that day
// are numbered apart, so that the day has numbers for every start.
void addStartableOrders(ProductionScale& scale)
{
    Database& db = scale.terminal.db;
    const GeneratedRows g{db.dialect().engine() == DbEngine::Sqlite};
    const QString orderDate = scale.terminal.clock.today().addDays(-3).toString(Qt::ISODate);
    for (const char* prefix : {"B", "F"}) {
        const QString no = QStringLiteral("'%1' || ").arg(QLatin1String(prefix)) + g.padded(QStringLiteral("n.i"), 6);
        generate(db, g.numbers(kStarts) +
                         QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, equipment_code, "
                                        "product_code, cproduct_code, jisi_date, order_qty, qty, bad_qty, end_yn, "
                                        "juya_gubun, employee_su, sunbun) SELECT %1, %1 || '001', t.process_code, "
                                        "t.equipment_code, t.product_code, t.product_code, '%2', 100, 0, 0, '1', '1', "
                                        "1, '1'")
                             .arg(no, orderDate) +
                         g.from(kStarts) +
                         QStringLiteral(", (SELECT process_code, equipment_code, product_code FROM B_EQUIPMENT_TIME "
                                        "WHERE equipment_code = 'R005' ORDER BY process_code, product_code") +
                         db.dialect().limit(1) + QStringLiteral(") t"));
    }
    generate(db, QStringLiteral("ANALYZE"));
}

QString startableSeq(char prefix, int n)
{
    return QLatin1Char(prefix) + QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')) + QStringLiteral("001");
}

// The list's orders (the full list, as the screen opens) read by their keys alone: the floor of a
// query that finds them through the state and date indexes and joins what it shows.
Statement listedKeysQuery(QDate today)
{
    return {QStringLiteral("SELECT seq FROM B_JAKUPJISI_MASTER WHERE end_yn = ? UNION SELECT seq FROM "
                           "B_JAKUPJISI_MASTER WHERE jisi_date IN (?, ?)"),
            {QStringLiteral("2"), today.toString(Qt::ISODate), today.addDays(-1).toString(Qt::ISODate)}};
}

void BM_ListedKeys(benchmark::State& state)
{
    TestTerminal& t = gScale->terminal;
    const Statement query = listedKeysQuery(t.clock.today());
    for (auto _ : state) {
        Rows rows;
        t.db.OpenQuery(query, rows);
        state.counters["rows"] = double(rows.size());
    }
}

void listQuery(benchmark::State& state, ListQueryForm form)
{
    TestTerminal& t = gScale->terminal;
    const Statement query = workOrderListQuery(t.db.dialect(), ListFilter{}, kScaleIp, t.clock.today(), form);
    for (auto _ : state) {
        Rows rows;
        if (!t.db.OpenQuery(query, rows))
            state.SkipWithError("the list query failed");
        state.counters["rows"] = double(rows.size());
    }
}

// The list screen's full refresh, as every return to it runs: the process buttons and the list.
void BM_WorkOrderListScreen(benchmark::State& state)
{
    ScaleScreens screens(*gScale);
    frm_S_jakupjisi_list screen(screens.services, screens.navigator);
    for (auto _ : state)
        screen.showFullList();
}

void BM_JobStart(benchmark::State& state)
{
    TestTerminal& t = gScale->terminal;
    SignInState signIn;
    signIn.gEmployeeNo = QStringLiteral("E1001");
    int next = 0;
    std::vector<double> runs;
    for (auto _ : state) {
        state.PauseTiming();
        const std::optional<JobStartRequest> request = readWorkOrderForStart(t.db, startableSeq('B', next++), {});
        state.ResumeTiming();
        if (!request)
            return state.SkipWithError("the order is missing");
        QElapsedTimer timer;
        timer.start();
        const TxResult started = startJob(t.db, *request, signIn, t.clock, QStringLiteral("bench")).result;
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!started.committed)
            return state.SkipWithError(("start refused: " + started.refusal.toStdString()).c_str());
    }
    reportRunTimes(state, runs);
}

// The floor of the job start: a transaction writing the same two rows (the production row and the
// order's state), numbered by the benchmark instead of read and checked under locks.
void BM_BareJobStartTransaction(benchmark::State& state)
{
    TestTerminal& t = gScale->terminal;
    int next = 0;
    std::vector<double> runs;
    for (auto _ : state) {
        state.PauseTiming();
        const QString seq = startableSeq('F', next);
        const std::optional<JobStartRequest> request = readWorkOrderForStart(t.db, seq, {});
        const QString opSeq = QStringLiteral("F%1").arg(next++, 10, 10, QLatin1Char('0'));
        state.ResumeTiming();
        if (!request)
            return state.SkipWithError("the order is missing");
        const StatementList rows =
            lsStartStatements(*request, {opSeq, opSeq + QStringLiteral("001")}, t.clock.now(), QStringLiteral("E1001"));
        QElapsedTimer timer;
        timer.start();
        const TxResult written = t.db.RunTransaction(QStringLiteral("bench"), [&](Transaction& tx) {
            for (const Statement& row : rows)
                if (!tx.exec(row, 1))
                    return false;
            return true;
        });
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!written.committed)
            return state.SkipWithError("the bare transaction failed");
    }
    reportRunTimes(state, runs);
}

void BM_DayReportLoad(benchmark::State& state)
{
    ScaleScreens screens(*gScale);
    OperatorTerminal& terminal = screens.navigator;
    terminal.showDayReport().load({QStringLiteral("PR10"), QStringLiteral("R002"), QStringLiteral("20261215002001"),
                                   QStringLiteral("MD-86511-01"), QStringLiteral("20261215002001")});
    frm_S_dayReport& dayReport = terminal.showDayReport();
    if (!dayReport.hasJob())
        return state.SkipWithError("the demo job did not load");
    for (auto _ : state)
        dayReport.lsQuery();
}

// The list query's forms this engine can run, the dialect's own first.
QList<std::pair<std::string, ListQueryForm>> listForms(const SqlDialect& dialect)
{
    QList<std::pair<std::string, ListQueryForm>> forms{
        {"fastest", fastestListForm(dialect)}, {"union_subqueries", {false, false}}, {"or_subqueries", {false, true}}};
    if (dialect.lateralJoin({}, {}))
        forms << std::pair{"union_lateral", ListQueryForm{true, false}}
              << std::pair{"or_lateral", ListQueryForm{true, true}};
    return forms;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const DbEngine engine = chosenBenchEngine();
    const std::string name = '/' + engineTestName(engine);
    gScale = std::make_unique<ProductionScale>(engine);
    addStartableOrders(*gScale);
    inMilliseconds(benchmark::RegisterBenchmark(("BM_ListedKeys" + name).c_str(), BM_ListedKeys));
    for (const auto& [label, form] : listForms(gScale->terminal.db.dialect()))
        inMilliseconds(
            benchmark::RegisterBenchmark(("BM_WorkOrderListQuery/" + label + name).c_str(), listQuery, form));
    inMilliseconds(benchmark::RegisterBenchmark(("BM_WorkOrderListScreen" + name).c_str(), BM_WorkOrderListScreen));
    // Each start uses an order of its own: a fixed count of runs, one repetition at most.
    for (const auto& [label, function] :
         {std::pair{"BM_JobStart", &BM_JobStart}, std::pair{"BM_BareJobStartTransaction", &BM_BareJobStartTransaction}})
        inMilliseconds(benchmark::RegisterBenchmark((label + name).c_str(), function))
            ->Iterations(kStarts)
            ->Repetitions(1);
    inMilliseconds(benchmark::RegisterBenchmark(("BM_DayReportLoad" + name).c_str(), BM_DayReportLoad));
    const int status = runBenchmarks();
    gScale.reset();
    return status;
}
