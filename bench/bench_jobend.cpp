// A job end on a plant-scale database (200,000 work orders, 1,000,000 production rows, 5,000,000
// ledger rows over 20,000 products, or MES_BENCH_LEDGER_ROWS): the end of a finished product made of
// 10 components from 20 lots, booked today and backdated a month, beside a bare transaction that writes the same rows into
// the same tables (plain inserts and the updates, without ledger lookups, shifts or locks); and the
// ledger check over the whole ledger. On SQLite or (MES_BENCH_ENGINE=Postgres) on the PostgreSQL
// test server. Run by hand: generating the plant takes a few minutes.
#include "BenchRun.h"
#include "GeneratedRows.h"
#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "production/JobSave.h"
#include "production/LedgerCheck.h"
#include "production/StockLedger.h"
#include "terminal/JobHandOver.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString kIp = QStringLiteral("127.0.0.1");
const QString kProduct = QStringLiteral("FGBENCH");
const QString kMould = QStringLiteral("MD-BENCH");
const QString kLatestLedgerDate = QStringLiteral("2026-12-14");
const int kOrders = scaled(200000);
constexpr int kProductionRowsPerOrder = 5;
constexpr int kProducts = 20000;
// The ledgers' rows, MES_BENCH_LEDGER_ROWS (5,000,000 times MES_BENCH_SCALE: 200 rows per product in
// work in process, 50 in products), four fifths of them in work in process.
int ledgerRows()
{
    const int rows = qEnvironmentVariableIntValue("MES_BENCH_LEDGER_ROWS");
    return rows > 0 ? rows : scaled(5000000);
}
constexpr int kComponents = 10;
constexpr int kLotsPerComponent = 2;
constexpr int kRunsPerBenchmark = 200;

QString componentCode(int c)
{
    return QStringLiteral("P%1").arg(c, 5, 10, QLatin1Char('0'));
}

// The benchmarks draw from lots of their own, so that no figure depends on which ran before: a lot's
// stock is the sum of its history, which every end drawing from it makes longer.
enum class LotSet { JobEnd, Backdated, Bare };
constexpr int kLotSets = 3;

QString lotOf(LotSet set, int component, int lot)
{
    return QStringLiteral("LB%1-%2-%3").arg(int(set)).arg(component).arg(lot);
}

// The demo plant grown to plant scale, with the running jobs the benchmarks end: each a work order
// of the finished product FGBENCH in progress, 100 good and 2 defective saved. FGBENCH has a ledger
// history like every other product.
struct JobEndScale {
    explicit JobEndScale(DbEngine engine) : database(engine), terminal(database)
    {
        Database& db = terminal.db;
        createSchema(db);
        seedDemoPlant(db, {kIp, terminal.clock.today()});
        const GeneratedRows g{engine == DbEngine::Sqlite};
        if (!g.sqlite)
            generate(db, QStringLiteral("SET statement_timeout = 0"));
        const QString product = QStringLiteral("'P' || ") + g.padded(QStringLiteral("i % 20000"), 5);
        generate(db, g.numbers(kProducts) +
                         QStringLiteral("INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, car_code, "
                                        "type, product_type_code, unit_code, use_yn) SELECT %1, 'PN-' || %1, "
                                        "'부품 ' || %1, 'COM', '원자재', 'RM', 'KG', 1")
                             .arg(product) +
                         g.from(kProducts));
        // Finished work orders over the last three years, five production rows each.
        const QString orderNo = QStringLiteral("'W' || ") + g.padded(QStringLiteral("i"), 6);
        generate(db, g.numbers(kOrders) +
                         QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, equipment_code, "
                                        "product_code, cproduct_code, jisi_date, order_qty, qty, bad_qty, end_yn, "
                                        "juya_gubun, employee_su, sunbun) SELECT %1, %1 || '001', 'PR10', 'R002', %2, "
                                        "%2, %3, 500, 480, 20, '3', '1', 1, '1'")
                             .arg(orderNo, product, g.daysBefore(kLatestLedgerDate, QStringLiteral("i / 180"))) +
                         g.from(kOrders));
        const QString rowOrder = g.padded(QStringLiteral("i / 5"), 6);
        generate(db, g.numbers(kOrders * kProductionRowsPerOrder) +
                         QStringLiteral("INSERT INTO P_SANGSAN_MASTER (Prod_no, Seq, Op_Seq, Op_Seq_sub, Process_Code, "
                                        "Equipment_Code, Product_Code, JisiQty, Qty, Bad_Qty, Sdate, Stime, Edate, "
                                        "Etime, Min, employee_Su, employee_No) SELECT 'W' || %1, 'W' || %1 || '001', "
                                        "'S' || %2, 'S' || %2 || '001', 'PR10', 'R002', 'P' || %3, 500, 96, 4, "
                                        "'2026-01-01', '08:00', '2026-01-01', '17:00', '540', 1, 'E1002'")
                             .arg(rowOrder, g.padded(QStringLiteral("i"), 7),
                                  g.padded(QStringLiteral("(i / 5) % 20000"), 5)) +
                         g.from(kOrders * kProductionRowsPerOrder));
        for (const auto& [products, code] :
             {std::pair{kProducts, product}, std::pair{1, QStringLiteral("'FGBENCH'")}}) {
            generateLedger(g, QStringLiteral("S_PRODUCT_STORE"), ledgerRows() / 5 * 4 / kProducts, products, code);
            generateLedger(g, QStringLiteral("P_PRODUCT_STORE"), ledgerRows() / 5 / kProducts, products, code);
        }
        generateBenchProduct(g);
        generate(db, QStringLiteral("ANALYZE"));
    }

    // Per product (`product` of i), rows k = 0, 1, ... spread evenly over the 700 days up to the latest
    // ledger date: a receipt of 100 every fifth row, an issue of 10 otherwise, each with its true
    // running balance.
    void generateLedger(const GeneratedRows& g, const QString& table, int perProduct, int products,
                        const QString& product)
    {
        const int rows = perProduct * products;
        const QString k = QStringLiteral("(i / %1)").arg(products);
        const QString receipts = QStringLiteral("(%1 / 5 + 1)").arg(k);
        const QString receipt = QStringLiteral("%1 % 5 = 0").arg(k);
        generate(terminal.db,
                 g.numbers(rows) +
                     QStringLiteral("INSERT INTO %1 (ipgo_no, product_code, lot_no, ipgo_su, culgo_su, culgo_type, "
                                    "jego_su, reg_date, user_id) SELECT 'G' || %2, %3, 'L' || %2, "
                                    "CASE WHEN %4 THEN 100 END, CASE WHEN NOT (%4) THEN 10 END, 'BENCH', "
                                    "110 * %5 - 10 * (%6 + 1), %7, 'E1002'")
                         .arg(table, g.padded(k, 3), product, receipt, receipts, k,
                              g.daysBefore(kLatestLedgerDate,
                                           QStringLiteral("(%1 - 1 - %2) * 700 / %1").arg(perProduct).arg(k))) +
                     g.from(rows));
    }

    // FGBENCH, its mould and its bill of 10 components, and one running job for every end measured.
    void generateBenchProduct(const GeneratedRows& g)
    {
        Database& db = terminal.db;
        generate(db, QStringLiteral("INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, car_code, type, "
                                    "product_type_code, unit_code, use_yn) VALUES ('%1', '99999-B0000', "
                                    "'벤치 어셈블리', 'CN7', '완제품', 'FG', 'EA', 1)")
                         .arg(kProduct));
        const int jobs = 3 * kRunsPerBenchmark;
        const QString seq = QStringLiteral("'2026121590' || ") + g.padded(QStringLiteral("i"), 4);
        const QString opSeqSub = QStringLiteral("'2026121580' || ") + g.padded(QStringLiteral("i"), 4);
        generate(db, g.numbers(jobs) +
                         QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, equipment_code, "
                                        "product_code, cproduct_code, jisi_date, order_qty, qty, bad_qty, end_yn, "
                                        "juya_gubun, employee_su, sunbun) SELECT %1, %1, 'PR10', 'R002', '%2', '%2', "
                                        "'2026-12-15', 500, 100, 2, '2', '1', 1, '1'")
                             .arg(seq, kProduct) +
                         g.from(jobs));
        generate(db, g.numbers(jobs) +
                         QStringLiteral("INSERT INTO P_SANGSAN_MASTER (Prod_no, Seq, Op_Seq, Op_Seq_sub, Process_Code, "
                                        "Equipment_Code, Product_Code, JisiQty, Qty, Bad_Qty, Sdate, Stime, Min, "
                                        "employee_Su, employee_No) SELECT %1, %1, substr(%2, 1, 11), %2, 'PR10', "
                                        "'R002', '%3', 500, 100, 2, '2026-12-15', '08:00', '60', 1, 'E1003'")
                             .arg(seq, opSeqSub, kProduct) +
                         g.from(jobs));
        // 5 defects entered on each since its last save, which booked 2.
        generate(db,
                 g.numbers(jobs) +
                     QStringLiteral("INSERT INTO P_BADQTY (op_seq, op_seq_sub, processbad_code, bad_qty, process_code, "
                                    "product_code) SELECT substr(%1, 1, 11), %1, 'BD01', 5, 'PR10', '%2'")
                         .arg(opSeqSub, kProduct) +
                     g.from(jobs));
        // The lots the ends draw from, received a year back with stock for every end: a save draws
        // them as the grid asked, as it does when no other terminal drew from them meanwhile.
        StatementList receipts;
        for (int set = 0; set < kLotSets; ++set) {
            for (int c = 0; c < kComponents; ++c) {
                for (int l = 0; l < kLotsPerComponent; ++l) {
                    receipts += ledgerMovementStatements(
                        db.dialect(), {Ledger::WorkInProcess, true, QStringLiteral("BENCH"), QStringLiteral("BENCH001"),
                                       componentCode(c), 1000000, QStringLiteral("BENCH"), lotOf(LotSet(set), c, l),
                                       QStringLiteral("2025-12-15"), QStringLiteral("E1002")});
                }
            }
        }
        if (!db.ExecSqlList(receipts, QStringLiteral("bench")))
            qFatal("the bench lots were not received");
        for (int i = 0; i < jobs; ++i)
            handOvers.append({QStringLiteral("PR10"), QStringLiteral("R002"),
                              QStringLiteral("2026121590%1").arg(i, 4, 10, QLatin1Char('0')), kMould,
                              QStringLiteral("2026121580%1").arg(i, 4, 10, QLatin1Char('0'))});
    }

    // The next job, loaded as the day report holds it when the operator ends it: 150 good and 5
    // defective now, 20 lots of the 10 components consumed.
    std::pair<RunningJob, JobSaveRequest> nextJob(const QDateTime& now, LotSet lots)
    {
        RunningJob job = loadRunningJob(terminal.db, handOvers.at(next++), QStringLiteral("bench"));
        job.good = 150; // the 5 defective are loaded as entered
        job.produced = job.good + job.bad;
        JobSaveRequest request{true, QStringLiteral("R002"), {}, now, QStringLiteral("E1003"), std::nullopt};
        for (int c = 0; c < kComponents; ++c)
            for (int l = 0; l < kLotsPerComponent; ++l)
                request.lots.append({componentCode(c), lotOf(lots, c, l), 37.6});
        return {job, request};
    }

    TestDatabase database;
    TestTerminal terminal;
    QList<JobHandOver> handOvers;
    int next = 0;
};

std::unique_ptr<JobEndScale> gScale;

// The movements of an end as the save books them, each written as one plain insert.
StatementList plainLedgerInserts(const RunningJob& job, const JobSaveRequest& request, const QString& outputLot)
{
    const QString date = request.now.date().toString(Qt::ISODate);
    const double made = job.good - job.savedGood;
    const auto row = [&](const QString& table, const QString& product, double in, double out, const QString& lot) {
        return Statement{
            QStringLiteral("INSERT INTO %1 (ipgo_no, ipgo_no_sub, product_code, ipgo_su, culgo_su, "
                           "culgo_type, lot_no, jego_su, reg_date, last_date, last_time, user_id) "
                           "VALUES (?, ?, ?, ?, ?, 'BARE', ?, 0, ?, ?, '093000', ?)")
                .arg(table),
            {productionSequenceOf(job.opSeqSub), job.opSeqSub, product, in, out, lot, date, date, request.userId}};
    };
    StatementList statements;
    statements << row(QStringLiteral("S_PRODUCT_STORE"), job.productCode, made, 0, outputLot);
    for (const ConsumedLot& lot : request.lots)
        statements << row(QStringLiteral("S_PRODUCT_STORE"), lot.componentCode, 0, 37, lot.lotNo);
    statements << row(QStringLiteral("S_PRODUCT_STORE"), job.productCode, 0, made, outputLot)
               << row(QStringLiteral("P_PRODUCT_STORE"), job.productCode, made, 0, outputLot);
    return statements;
}

// The least, median and 90th-percentile run, in milliseconds, as counters beside Google Benchmark's mean.
void reportMedian(benchmark::State& state, QList<double> milliseconds)
{
    std::sort(milliseconds.begin(), milliseconds.end());
    if (milliseconds.isEmpty())
        return;
    state.counters["min_ms"] = milliseconds.first();
    state.counters["median_ms"] = milliseconds.at(milliseconds.size() / 2);
    state.counters["p90_ms"] = milliseconds.at(milliseconds.size() * 9 / 10);
}

void endJobs(benchmark::State& state, int daysBack, LotSet lots)
{
    TestTerminal& t = gScale->terminal;
    const QDateTime now = t.clock.now().addDays(-daysBack);
    QList<double> runs;
    for (auto _ : state) {
        state.PauseTiming();
        const auto [job, request] = gScale->nextJob(now, lots);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const JobSaveResult saved = saveJob(t.db, job, request, QStringLiteral("bench"));
        runs << timer.nsecsElapsed() / 1e6;
        if (!saved.result.committed)
            state.SkipWithError("the end was refused");
    }
    reportMedian(state, runs);
}

void BM_JobEnd(benchmark::State& state)
{
    endJobs(state, 0, LotSet::JobEnd);
}

// Booked a month before the latest rows of its products: every component's later rows shift.
void BM_JobEndBackdated(benchmark::State& state)
{
    endJobs(state, 30, LotSet::Backdated);
}

// The same rows written plainly in one transaction: the result statements, the rows the stock moves
// write besides the ledgers, and the ledger rows as plain inserts.
void BM_BareTransaction(benchmark::State& state)
{
    TestTerminal& t = gScale->terminal;
    const SqlDialect& dialect = t.db.dialect();
    QList<double> runs;
    for (auto _ : state) {
        state.PauseTiming();
        const auto [job, request] = gScale->nextJob(t.clock.now(), LotSet::Bare);
        StockMovesInput input{job.productCode,
                              job.seq,
                              job.opSeqSub,
                              job.processCode,
                              request.equipmentCode,
                              job.productKind,
                              job.shift,
                              request.userId,
                              request.now.date().toString(Qt::ISODate),
                              request.now,
                              job.good - job.savedGood,
                              request.lots};
        StatementList statements;
        for (const Statement& s : lsStockMoves(dialect, input).statements)
            if (!s.sql.contains(QStringLiteral("PRODUCT_STORE")))
                statements << s;
        statements << plainLedgerInserts(job, request, outputLotNumber(job.seq, job.shift))
                   << lsResultSave(job, request);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const TxResult written = t.db.RunTransaction(QStringLiteral("bench"), [&](Transaction& tx) {
            for (const Statement& s : statements)
                if (!tx.exec(s))
                    return false;
            return true;
        });
        runs << timer.nsecsElapsed() / 1e6;
        if (!written.committed)
            state.SkipWithError("the bare transaction failed");
    }
    reportMedian(state, runs);
}

// The ledger check over both ledgers, read only.
void BM_LedgerCheck(benchmark::State& state)
{
    Database& db = gScale->terminal.db;
    for (auto _ : state) {
        const std::optional<QList<LedgerMismatch>> mismatches = findLedgerMismatches(db, QStringLiteral("bench"));
        if (!mismatches || !mismatches->isEmpty())
            state.SkipWithError("the ledger check did not come out clean");
    }
}

// The check's floor: both ledgers' rows read once, as they lie, and summed.
void BM_LedgerScan(benchmark::State& state)
{
    Database& db = gScale->terminal.db;
    for (auto _ : state) {
        for (const Ledger ledger : {Ledger::WorkInProcess, Ledger::Product}) {
            Rows rows;
            if (!db.OpenQuery({QStringLiteral("SELECT SUM(COALESCE(IPGO_SU, 0) - COALESCE(CULGO_SU, 0)),"
                                              " SUM(COALESCE(JEGO_SU, 0)) FROM ") +
                                   ledgerTable(ledger),
                               {}},
                              rows))
                state.SkipWithError("the ledger could not be read");
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const DbEngine engine = chosenBenchEngine();
    const std::string name = engineTestName(engine);
    gScale = std::make_unique<JobEndScale>(engine);
    // The check first, while every balance is true (the bare rows carry none). The backdated ends
    // before today's, so that they shift a month of history and not the rows this run adds today.
    using Bench = void (*)(benchmark::State&);
    const std::pair<std::string, Bench> checks[] = {{"BM_LedgerCheck/", BM_LedgerCheck},
                                                    {"BM_LedgerScan/", BM_LedgerScan}};
    for (const auto& [label, function] : checks)
        benchmark::RegisterBenchmark((label + name).c_str(), function)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(3);
    const std::pair<std::string, Bench> ends[] = {{"BM_JobEndBackdated/", BM_JobEndBackdated},
                                                  {"BM_JobEnd/", BM_JobEnd},
                                                  {"BM_BareTransaction/", BM_BareTransaction}};
    for (const auto& [label, function] : ends)
        benchmark::RegisterBenchmark((label + name).c_str(), function)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kRunsPerBenchmark);
    const int status = runBenchmarks();
    gScale.reset();
    return status;
}
