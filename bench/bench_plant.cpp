// What the whole plant asks of its one server most often, at plant scale, each beside its floor:
// - the order board's mould watch over 2,000,000 shot rows (every mould's rows over three years,
//   each mould repaired a month ago), beside the same running moulds without their shot sums;
// - the highest production number of a new date among 1,000,000 production rows, beside one seek
//   of the primary key;
// - the lot stock of a component with 50,000 ledger rows over 2,500 lots (ten with stock left)
//   among 500,000, beside the plain sum of the same rows;
// - job starts of MES_BENCH_TERMINALS terminals (100), each on its own connection, at
//   MES_BENCH_PACE times an operator's pace (20; an operator starts a job every five minutes at
//   most) for MES_BENCH_SECONDS (60), one start in ten the first of its order date; beside the same
//   terminals writing the same two rows in bare transactions. Reported: min, median, p95, p99.
// On SQLite or (MES_BENCH_ENGINE=Postgres) the PostgreSQL test server. Run by hand.
#include "BenchRun.h"
#include "GeneratedRows.h"
#include "boards/MouldWatch.h"
#include "data/DemoPlant.h"
#include "data/Schema.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "production/LotQueries.h"
#include "terminal/SignInState.h"
#include "workorders/JobStart.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const int kShotRows = scaled(2000000);
const int kProductionRows = scaled(1000000);
constexpr int kJobsPerDay = 900;
constexpr int kDemoDays = 100; // the demo plant's rows lie within these days back
const int kLedgerRows = scaled(500000);
const int kComponentRows = scaled(50000);
constexpr int kComponentLots = 2500;
constexpr int kLotsWithStock = 10;
constexpr int kOperatorSecondsPerStart = 300;
constexpr int kNewDateEvery = 10;
const QString kComponent = QStringLiteral("RM-BENCH");

int setting(const char* name, int fallback)
{
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : fallback;
}

// The demo plant with three years of shots, production rows and ledger rows.
struct Plant {
    explicit Plant(DbEngine engine) : database(engine), terminal(database)
    {
        Database& db = terminal.db;
        createSchema(db);
        seedDemoPlant(db, {QStringLiteral("127.0.0.1"), terminal.clock.today()});
        const GeneratedRows g{engine == DbEngine::Sqlite};
        if (!g.sqlite)
            generate(db, QStringLiteral("SET statement_timeout = 0"));
        const QString today = terminal.clock.today().toString(Qt::ISODate);
        // Shots of every mould of the plant, the newest today, and a repair a month ago.
        const QString mould = QStringLiteral(" JOIN (SELECT mold_no, product_code, ROW_NUMBER() OVER (ORDER BY mold_no,"
                                             " product_code) - 1 AS k FROM B_METALLIC) m ON m.k = n.i % (SELECT"
                                             " COUNT(*) FROM B_METALLIC)");
        generate(db, g.numbers(kShotRows) +
                         QStringLiteral("INSERT INTO B_METALLIC_COUNT (Op_Seq_sub, mold_no, Product_Code, Qty, jakup_Date,"
                                        " User_id) SELECT 'B' || %1, m.mold_no, m.product_code, 1, %2, 'E1002'")
                             .arg(g.padded(QStringLiteral("n.i"), 8),
                                  g.daysBefore(today, QStringLiteral("(%1 - 1 - n.i) / %2").arg(kShotRows).arg(kShotRows / 1095))) +
                         g.from(kShotRows) + mould);
        generate(db, QStringLiteral("INSERT INTO B_METALLIC_REPAIR (mold_no, product_code, repair_date) SELECT"
                                    " mold_no, product_code, %1 FROM B_METALLIC")
                         .arg(g.daysBefore(today, QStringLiteral("30"))));
        // Production rows numbered by date, kJobsPerDay a day, before the demo plant's own.
        const QString day = g.daysBefore(today, QStringLiteral("%1 + n.i / %2").arg(kDemoDays).arg(kJobsPerDay));
        const QString opSeq = QStringLiteral("replace(%1, '-', '') || %2")
                                  .arg(day, g.padded(QStringLiteral("1 + n.i % %1").arg(kJobsPerDay), 3));
        generate(db, g.numbers(kProductionRows) +
                         QStringLiteral("INSERT INTO P_SANGSAN_MASTER (Prod_no, Seq, Op_Seq, Op_Seq_sub, Process_Code,"
                                        " Equipment_Code, Product_Code, JisiQty, Qty, Bad_Qty, Sdate, Stime, Edate,"
                                        " Etime, Min, JISI_DATE, jakup_Date, employee_Su, employee_No) SELECT"
                                        " 'W' || %1, 'W' || %1 || '001', %1, %1 || '001', 'PR10', 'R002', 'FG1005',"
                                        " 500, 96, 4, %2, '08:00', %2, '17:00', 540, %2, %2, 1, 'E1002'")
                             .arg(opSeq, day) +
                         g.from(kProductionRows));
        // The component's rows among the plant's, interleaved in time: each lot a receipt of 95 and
        // nineteen issues of 5, the last lots' latest issue not yet booked.
        const int otherRows = kLedgerRows - kComponentRows;
        generate(db, g.numbers(otherRows) +
                         QStringLiteral("INSERT INTO S_PRODUCT_STORE (product_code, lot_no, ipgo_su, culgo_su, jego_su,"
                                        " reg_date, user_id) SELECT 'P' || %1, 'L' || %2, 10, NULL, 10, %3, 'E1002'")
                             .arg(g.padded(QStringLiteral("n.i % 2000"), 4), g.padded(QStringLiteral("n.i"), 6),
                                  g.daysBefore(today, QStringLiteral("n.i % 700"))) +
                         g.from(otherRows));
        const int perLot = kComponentRows / kComponentLots;
        const QString k = QStringLiteral("(n.i / %1)").arg(kComponentLots); // the row of its lot
        const QString lot = QStringLiteral("(n.i % %1)").arg(kComponentLots);
        generate(db, g.numbers(kComponentRows - kLotsWithStock) +
                         QStringLiteral("INSERT INTO S_PRODUCT_STORE (product_code, lot_no, ipgo_su, culgo_su, jego_su,"
                                        " reg_date, user_id) SELECT '%1', 'RL' || %2, CASE WHEN %3 = 0 THEN 95 END,"
                                        " CASE WHEN %3 > 0 THEN 5 END, 0, %4, 'E1002'")
                             .arg(kComponent, g.padded(lot, 5), k,
                                  g.daysBefore(today, QStringLiteral("(%1 - 1 - %2) * 700 / %1").arg(perLot).arg(k))) +
                         g.from(kComponentRows - kLotsWithStock));
        // As the server's own vacuum leaves a table some time after a bulk load (no transaction
        // may hold a VACUUM): the visibility map lets an index answer alone.
        Rows none;
        if (!g.sqlite && !db.OpenQuery({QStringLiteral("VACUUM ANALYZE"), {}}, none))
            qFatal("the bench plant could not be vacuumed");
        generate(db, QStringLiteral("ANALYZE"));
    }
    TestDatabase database;
    TestTerminal terminal;
};

std::unique_ptr<Plant> gPlant;

// Runs `call` once per iteration and reports its min and median in milliseconds.
template <typename Call>
void timeCalls(benchmark::State& state, Call call)
{
    QList<double> runs;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!call())
            state.SkipWithError("the statement failed");
        runs << timer.nsecsElapsed() / 1e6;
    }
    std::sort(runs.begin(), runs.end());
    state.counters["min_ms"] = runs.first();
    state.counters["median_ms"] = runs.at(runs.size() / 2);
}

bool rowsOf(const Statement& statement)
{
    Rows rows;
    return gPlant->terminal.db.OpenQuery(statement, rows) && !rows.isEmpty();
}

void BM_MouldWatch(benchmark::State& state)
{
    timeCalls(state, [] { return rowsOf(mouldWatchQuery(gPlant->terminal.db.dialect())); });
}

// The running moulds of the watch without their shots.
void BM_MouldWatchFloor(benchmark::State& state)
{
    const Statement moulds{QStringLiteral("SELECT B_EQ.equipment_name, B_M.mold_no, B_MT.Test_Su FROM B_JAKUPJISI_MASTER"
                                          " B_JAK INNER JOIN B_EQUIPMENT B_EQ ON B_EQ.equipment_code ="
                                          " B_JAK.equipment_code INNER JOIN B_METALLIC B_M ON B_M.product_code ="
                                          " B_JAK.product_code INNER JOIN B_METALLIC_TYPE B_MT ON"
                                          " B_MT.metallic_type_code = B_M.metallic_type_code WHERE B_JAK.end_yn = ?"
                                          " ORDER BY B_EQ.equipment_code, B_M.mold_no"),
                           {schema::code::orderRunning}};
    timeCalls(state, [&] { return rowsOf(moulds); });
}

void BM_NextNumberOfANewDate(benchmark::State& state)
{
    const QDate newDate = gPlant->terminal.clock.today().addDays(1);
    timeCalls(state, [&] { return rowsOf(highestNumberQuery(productionNumberRule(newDate))); });
}

void BM_NextNumberFloor(benchmark::State& state)
{
    timeCalls(state, [] {
        return rowsOf({QStringLiteral("SELECT MAX(Op_Seq_sub) FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = ?"),
                       {QStringLiteral("20261201001001")}});
    });
}

void BM_LotStock(benchmark::State& state)
{
    const QString today = gPlant->terminal.clock.today().toString(Qt::ISODate);
    Rows rows;
    gPlant->terminal.db.OpenQuery(lotStockQuery({kComponent}, today), rows);
    state.counters["lots_with_stock"] = double(rows.size());
    timeCalls(state, [&] { return rowsOf(lotStockQuery({kComponent}, today)); });
}

// The same rows summed in one, without lots.
void BM_LotStockFloor(benchmark::State& state)
{
    timeCalls(state, [] {
        return rowsOf({QStringLiteral("SELECT SUM(COALESCE(ipgo_su, 0) - COALESCE(culgo_su, 0)) FROM S_PRODUCT_STORE"
                                      " WHERE product_code = ?"),
                       {kComponent}});
    });
}

// Starts (or, for the floor, bare transactions) of many terminals at once, each at its own pace.
struct StartRun {
    int terminals = 0;
    int perTerminal = 0;
    int intervalMs = 0;
    QString orderPrefix; // the run's orders: its own, not started
};

// Order n of a run: today's, or one in ten the first of a date of its own.
QDate orderDate(int n)
{
    const QDate today = gPlant->terminal.clock.today();
    return n % kNewDateEvery == 0 ? today.addDays(1 + n / kNewDateEvery) : today;
}

// Order k of terminal t, not started, on a machine of its own.
JobStartRequest requestOf(const StartRun& run, int t, int k)
{
    const QString prodNo = QStringLiteral("%1%2-%3").arg(run.orderPrefix).arg(t).arg(k);
    return {prodNo,
            prodNo + QStringLiteral("001"),
            QStringLiteral("PR10"),
            QStringLiteral("FG1005"),
            QStringLiteral("M") + prodNo,
            500,
            orderDate(t * run.perTerminal + k).toString(Qt::ISODate),
            QStringLiteral("E1002"),
            1};
}

void addOrders(const StartRun& run)
{
    StatementList orders;
    for (int t = 0; t < run.terminals; ++t) {
        for (int k = 0; k < run.perTerminal; ++k) {
            const JobStartRequest r = requestOf(run, t, k);
            orders << Statement{QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, equipment_code,"
                                               " product_code, cproduct_code, jisi_date, order_qty, qty, bad_qty, end_yn,"
                                               " juya_gubun, employee_su, sunbun) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0,"
                                               " ?, '1', 1, '1')"),
                                {r.prodNo, r.seq, r.processCode, r.equipmentCode, r.productCode, r.productCode,
                                 r.jisiDate, r.orderQty, schema::code::orderNotStarted}};
        }
    }
    if (!gPlant->terminal.db.ExecSqlList(orders, QStringLiteral("bench")))
        qFatal("the bench's orders could not be written");
}

// Every terminal a thread with its own connection; the milliseconds of every call, and the failures.
void runTerminals(benchmark::State& state, const StartRun& run, bool bare)
{
    QMutex mutex;
    QList<double> calls;
    std::atomic<int> failed = 0;
    std::atomic<int> bareNumber = 0;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < run.terminals; ++t) {
        threads.emplace_back(QThread::create([&, t] {
            TestTerminal terminal(gPlant->database);
            SignInState signIn;
            signIn.gEmployeeNo = QStringLiteral("E1002");
            // Terminals start at random moments, then keep their pace.
            QThread::msleep(QRandomGenerator::global()->bounded(run.intervalMs));
            QElapsedTimer pace;
            pace.start();
            for (int k = 0; k < run.perTerminal; ++k) {
                const JobStartRequest request = requestOf(run, t, k);
                QElapsedTimer timer;
                timer.start();
                bool committed = false;
                if (bare) {
                    const QString opSeq = QStringLiteral("X%1").arg(bareNumber++, 10, 10, QLatin1Char('0'));
                    const StatementList statements = lsStartStatements(
                        request, {opSeq, opSeq + QStringLiteral("001")}, terminal.clock.now(), signIn.gEmployeeNo);
                    committed = terminal.db.RunTransaction(QStringLiteral("bench"), [&](Transaction& tx) {
                        return std::all_of(statements.begin(), statements.end(),
                                           [&](const Statement& s) { return tx.exec(s, 1); });
                    }).committed;
                } else {
                    committed = startJob(terminal.db, request, signIn, terminal.clock, QStringLiteral("bench"))
                                    .result.committed;
                }
                const double ms = timer.nsecsElapsed() / 1e6;
                if (!committed)
                    ++failed;
                {
                    QMutexLocker lock(&mutex);
                    calls << ms;
                }
                const qint64 next = qint64(k + 1) * run.intervalMs;
                if (pace.elapsed() < next)
                    QThread::msleep(next - pace.elapsed());
            }
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        thread->wait();
    std::sort(calls.begin(), calls.end());
    const auto at = [&](double share) { return calls.at(std::min(calls.size() - 1, qsizetype(calls.size() * share))); };
    state.counters["calls"] = double(calls.size());
    state.counters["failed"] = failed.load();
    state.counters["min_ms"] = calls.first();
    state.counters["median_ms"] = at(0.5);
    state.counters["p95_ms"] = at(0.95);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = calls.last();
    if (failed > 0)
        state.SkipWithError("a start failed");
}

StartRun startRun(const QString& prefix)
{
    const int pace = setting("MES_BENCH_PACE", 20);
    StartRun run;
    run.terminals = setting("MES_BENCH_TERMINALS", 100);
    run.intervalMs = kOperatorSecondsPerStart * 1000 / pace;
    run.perTerminal = std::max(1, setting("MES_BENCH_SECONDS", 60) * 1000 / run.intervalMs);
    run.orderPrefix = prefix;
    return run;
}

void BM_TerminalStarts(benchmark::State& state)
{
    const StartRun run = startRun(QStringLiteral("T"));
    addOrders(run);
    for (auto _ : state)
        runTerminals(state, run, false);
}

void BM_TerminalBareStarts(benchmark::State& state)
{
    const StartRun run = startRun(QStringLiteral("U"));
    addOrders(run);
    for (auto _ : state)
        runTerminals(state, run, true);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const DbEngine engine = chosenBenchEngine();
    const std::string name = engineTestName(engine);
    gPlant = std::make_unique<Plant>(engine);
    using Bench = void (*)(benchmark::State&);
    const std::pair<std::string, Bench> calls[] = {
        {"BM_MouldWatch/", BM_MouldWatch},           {"BM_MouldWatchFloor/", BM_MouldWatchFloor},
        {"BM_NextNumberOfANewDate/", BM_NextNumberOfANewDate}, {"BM_NextNumberFloor/", BM_NextNumberFloor},
        {"BM_LotStock/", BM_LotStock},               {"BM_LotStockFloor/", BM_LotStockFloor}};
    for (const auto& [label, function] : calls)
        benchmark::RegisterBenchmark((label + name).c_str(), function)->Unit(benchmark::kMillisecond)->Iterations(100);
    for (const auto& [label, function] : {std::pair<std::string, Bench>{"BM_TerminalStarts/", BM_TerminalStarts},
                                          {"BM_TerminalBareStarts/", BM_TerminalBareStarts}})
        benchmark::RegisterBenchmark((label + name).c_str(), function)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    const int status = runBenchmarks();
    gPlant.reset();
    return status;
}
