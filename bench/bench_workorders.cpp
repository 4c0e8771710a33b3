// The operator terminal's hot paths on a plant-scale SQLite database (200,000 work orders,
// 1,000,000 production rows): the work order list query, the job start transaction and the day
// report's load, each beside a bare one-insert transaction of the same run.
#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "production/frm_S_dayReport.h"
#include "startup/OperatorTerminal.h"
#include "terminal/JobHandOver.h"
#include "workorders/JobStart.h"
#include "workorders/WorkOrderListQueries.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

const QString kIp = QStringLiteral("127.0.0.1");
constexpr int kOrders = 200000;
constexpr int kProductionRows = 1000000;
constexpr int kOrdersPerDay = 180;
constexpr int kStartableOrders = 900;

// The demo plant grown to plant scale. Generated orders and their production rows lie two days
// back and earlier, so that today's numbering has room for the job starts measured below.
struct PlantScale {
    PlantScale() : database(DbEngine::Sqlite), terminal(database)
    {
        Database& db = terminal.db;
        createSchema(db);
        seedDemoPlant(db, {kIp, terminal.clock.today()});
        const QString today = terminal.clock.today().toString(Qt::ISODate);
        const auto run = [&](const QString& sql, const QVariantList& values) {
            if (!db.ExecSql({sql, values}, QStringLiteral("bench")))
                qFatal("plant generation failed");
        };
        // Orders: 180 a day over the days before, on the machines and products the plant really has.
        run(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?), "
                "t AS (SELECT equipment_code, process_code, product_code, "
                "      ROW_NUMBER() OVER (ORDER BY equipment_code, process_code, product_code) - 1 AS k "
                "      FROM B_EQUIPMENT_TIME), "
                "o AS (SELECT i, date(?, '-' || (2 + i / ?) || ' days') AS d FROM n) "
                "INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, equipment_code, product_code, "
                "  cproduct_code, jisi_date, order_qty, qty, bad_qty, end_yn, juya_gubun, employee_su, sunbun) "
                "SELECT replace(o.d, '-', '') || printf('%03d', 100 + o.i % ?), "
                "  replace(o.d, '-', '') || printf('%03d', 100 + o.i % ?) || '001', "
                "  t.process_code, t.equipment_code, t.product_code, t.product_code, o.d, 500, 480, 20, "
                "  CASE WHEN o.i % 997 = 0 THEN '2' ELSE '3' END, '1', 1, '1' "
                "FROM o JOIN t ON t.k = o.i % (SELECT COUNT(*) FROM B_EQUIPMENT_TIME)"),
            {kOrders, today, kOrdersPerDay, kOrdersPerDay, kOrdersPerDay});
        // Production rows: five per order, numbered within their order date.
        run(QStringLiteral(
                "WITH RECURSIVE n(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM n WHERE j + 1 < ?) "
                "INSERT INTO P_SANGSAN_MASTER (Prod_no, Seq, Op_Seq, Op_Seq_sub, Process_Code, Equipment_Code, "
                "  Product_Code, JisiQty, Qty, Bad_Qty, Sdate, Stime, Edate, Etime, Min, JISI_DATE, jakup_Date, "
                "  employee_Su, employee_No) "
                "SELECT m.prod_no, m.seq, "
                "  replace(m.jisi_date, '-', '') || printf('%03d', 10 + ((n.j / 5) % ?) * 5 + n.j % 5), "
                "  replace(m.jisi_date, '-', '') || printf('%03d', 10 + ((n.j / 5) % ?) * 5 + n.j % 5) || '001', "
                "  m.process_code, m.equipment_code, m.product_code, 500, 96, 4, m.jisi_date, '08:00', "
                "  m.jisi_date, '17:00', '540', m.jisi_date, m.jisi_date, 1, 'E1002' "
                "FROM n JOIN B_JAKUPJISI_MASTER m ON m.seq = "
                "  replace(date(?, '-' || (2 + (n.j / 5) / ?) || ' days'), '-', '') "
                "  || printf('%03d', 100 + (n.j / 5) % ?) || '001'"),
            {kProductionRows, kOrdersPerDay, kOrdersPerDay, today, kOrdersPerDay, kOrdersPerDay});
        // Today's not-started orders on a machine that runs several jobs, one for each start measured.
        run(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                "INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, equipment_code, product_code, "
                "  cproduct_code, jisi_date, order_qty, qty, bad_qty, end_yn, juya_gubun, employee_su, sunbun) "
                "SELECT 'B' || printf('%06d', i), 'B' || printf('%06d', i) || '001', t.process_code, "
                "  t.equipment_code, t.product_code, t.product_code, ?, 100, 0, 0, '1', '1', 1, '1' "
                "FROM n, (SELECT * FROM B_EQUIPMENT_TIME WHERE equipment_code = 'R005' LIMIT 1) t"),
            {kStartableOrders, today});
        run(QStringLiteral("CREATE TABLE T_BARE (v INTEGER)"), {});
        run(QStringLiteral("ANALYZE"), {});
    }
    TestDatabase database;
    TestTerminal terminal;
};

PlantScale* gPlant = nullptr;

void BM_BareInsertTransaction(benchmark::State& state)
{
    Database& db = gPlant->terminal.db;
    for (auto _ : state)
        db.ExecSql({QStringLiteral("INSERT INTO T_BARE (v) VALUES (?)"), {1}}, QStringLiteral("bench"));
}

void BM_WorkOrderListQuery(benchmark::State& state)
{
    TestTerminal& t = gPlant->terminal;
    const Statement query = workOrderListQuery(t.db.dialect(), ListFilter{}, kIp, t.clock.today());
    for (auto _ : state) {
        Rows rows;
        t.db.OpenQuery(query, rows);
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_JobStartTransaction(benchmark::State& state)
{
    TestTerminal& t = gPlant->terminal;
    SignInState signIn;
    signIn.gEmployeeNo = QStringLiteral("E1001");
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString no = QStringLiteral("B%1").arg(next++, 6, 10, QLatin1Char('0'));
        const std::optional<JobStartRequest> request = readWorkOrderForStart(t.db, no + QStringLiteral("001"), {});
        state.ResumeTiming();
        if (!request || !startJob(t.db, *request, signIn, t.clock, QStringLiteral("bench")).result)
            state.SkipWithError("start refused");
    }
}

void BM_DayReportLoad(benchmark::State& state)
{
    TestTerminal& t = gPlant->terminal;
    SignInState signIn;
    OperatorTerminal terminal({t.db, t.notifier, t.clock, signIn, kIp});
    terminal.showDayReport().load({QStringLiteral("PR10"), QStringLiteral("R002"), QStringLiteral("20261215002001"),
                                   QStringLiteral("MD-86511-01"), QStringLiteral("20261215002001")});
    frm_S_dayReport& dayReport = terminal.showDayReport();
    if (!dayReport.hasJob())
        state.SkipWithError("the demo job did not load");
    for (auto _ : state)
        dayReport.lsQuery();
}

BENCHMARK(BM_BareInsertTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkOrderListQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JobStartTransaction)->Unit(benchmark::kMillisecond)->Iterations(kStartableOrders / 2);
BENCHMARK(BM_DayReportLoad)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        PlantScale plant;
        gPlant = &plant;
        benchmark::RunSpecifiedBenchmarks();
        gPlant = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
