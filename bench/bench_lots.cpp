// The day report's lot grid on a plant-scale stock ledger (5,000,000 S_PRODUCT_STORE rows over
// 20,000 products, 50 lots each): the grid fill and the allocation of a product whose bill has 20
// components, on SQLite or (MES_BENCH_ENGINE=Postgres) on the PostgreSQL test server, beside a bare
// one-row query of the same run. Run by hand: generating the ledger takes two to three minutes.
#include "BenchRun.h"
#include "GeneratedRows.h"
#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "production/LotAllocation.h"
#include "production/frm_S_dayReport.h"
#include "startup/OperatorTerminal.h"
#include "terminal/JobHandOver.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString kIp = QStringLiteral("127.0.0.1");
const QString kProduct = QStringLiteral("FGBENCH");
const QString kSeq = QStringLiteral("20261215090001");
constexpr int kProducts = 20000;
const int kLedgerRows = scaled(5000000); // the first million receive every lot, the rest issue
constexpr int kLotsPerProduct = 50;
constexpr int kComponents = 20;

// The demo plant with 20,000 bought-in products, a ledger of 50 lots each (a receipt of 100 and
// four issues of 10 per lot, over the last two years), and a running job of a product made of 20
// of them.
struct LotScale {
    explicit LotScale(DbEngine engine) : database(engine), terminal(database)
    {
        Database& db = terminal.db;
        createSchema(db);
        seedDemoPlant(db, {kIp, terminal.clock.today()});
        const GeneratedRows g{engine == DbEngine::Sqlite};
        const auto run = [&](const QString& sql, const QVariantList& values = {}) {
            if (!db.ExecSql({sql, values}, QStringLiteral("bench")))
                qFatal("ledger generation failed: %s", qPrintable(sql));
        };
        const QString pad5 = g.padded(QStringLiteral("i"), 5);
        const QString pad5Product = g.padded(QStringLiteral("i % 20000"), 5);
        const QString pad2Lot = g.padded(QStringLiteral("(i / 20000) % 50"), 2);
        const QString day = g.daysBefore(QStringLiteral("2026-12-14"), QStringLiteral("(i / 20000) % 700"));
        // Generating the ledger takes longer than the terminal's statement time-out allows.
        if (!g.sqlite)
            run(QStringLiteral("SET statement_timeout = 0"));
        run(g.numbers(kProducts) +
            QStringLiteral("INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, car_code, type, "
                           "product_type_code, unit_code, use_yn) SELECT 'P' || %1, 'PN-' || %1, '부품 ' || %1, 'COM', "
                           "'원자재', 'RM', 'KG', 1")
                .arg(pad5) +
            g.from(kProducts));
        run(g.numbers(kLedgerRows) +
            QStringLiteral("INSERT INTO S_PRODUCT_STORE (product_code, lot_no, ipgo_su, culgo_su, culgo_type, "
                           "reg_date, user_id) SELECT 'P' || %1, 'L' || %1 || '-' || %2, "
                           "CASE WHEN i < 1000000 THEN 100 END, CASE WHEN i >= 1000000 THEN 10 END, 'BENCH', %3, "
                           "'E1002'")
                .arg(pad5Product, pad2Lot, day) +
            g.from(kLedgerRows));
        run(QStringLiteral("INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, car_code, type, "
                           "product_type_code, unit_code, use_yn) VALUES (?, '99999-B0000', '벤치 어셈블리', 'CN7', "
                           "'완제품', 'FG', 'EA', 1)"),
            {kProduct});
        run(QStringLiteral(
                "INSERT INTO B_BOM (bom_code, high_bom_code, product_code, usage) VALUES ('BOM-B', NULL, ?, 1)"),
            {kProduct});
        run(g.numbers(kComponents) +
            QStringLiteral("INSERT INTO B_BOM (bom_code, high_bom_code, product_code, usage) "
                           "SELECT 'BOM-B-' || %1, 'BOM-B', 'P' || %1, 1.5")
                .arg(pad5) +
            g.from(kComponents));
        run(QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, equipment_code, product_code, "
                           "jisi_date, order_qty, qty, bad_qty, end_yn, juya_gubun, employee_su) "
                           "VALUES ('20261215090', ?, 'PR10', 'R002', ?, '2026-12-15', 500, 100, 0, '2', '1', 1)"),
            {kSeq, kProduct});
        run(QStringLiteral("INSERT INTO P_SANGSAN_MASTER (Prod_no, Seq, Op_Seq, Op_Seq_sub, Process_Code, "
                           "Equipment_Code, Product_Code, Qty, Bad_Qty, Sdate, Stime, employee_Su, employee_No) "
                           "VALUES ('20261215090', ?, '20261215090', ?, 'PR10', 'R002', ?, 100, 0, '2026-12-15', "
                           "'08:00', 1, 'E1003')"),
            {kSeq, kSeq, kProduct});
        run(QStringLiteral("ANALYZE"));
    }
    TestDatabase database;
    TestTerminal terminal;
};

std::unique_ptr<LotScale> gScale;

void BM_BareQuery(benchmark::State& state)
{
    Database& db = gScale->terminal.db;
    for (auto _ : state) {
        Rows rows;
        db.OpenQuery({QStringLiteral("SELECT product_code FROM B_PRODUCT_MASTER WHERE product_code = ?"), {kProduct}},
                     rows);
        benchmark::DoNotOptimize(rows.size());
    }
}

// As the day report runs it after a job loads: the grid filled, then allocated (nothing made since
// the last save).
void BM_LotGridFillAndAllocation(benchmark::State& state)
{
    TestTerminal& t = gScale->terminal;
    SignInState signIn;
    OperatorTerminal terminal({t.db, t.notifier, t.clock, signIn, kIp});
    frm_S_dayReport& dayReport = terminal.showDayReport();
    dayReport.load({QStringLiteral("PR10"), QStringLiteral("R002"), kSeq, QString(), kSeq});
    if (!dayReport.hasJob())
        state.SkipWithError("the bench job did not load");
    for (auto _ : state) {
        dayReport.lsBottomQuery();
        dayReport.lsTuip_Sum();
    }
}

// The same queries with 200 units made since the last save: every component draws 300 from five
// lots of 60, so the grid grows to 100 rows.
void BM_LotAllocationWithSplits(benchmark::State& state)
{
    TestTerminal& t = gScale->terminal;
    const QString today = t.clock.today().toString(Qt::ISODate);
    qsizetype shown = 0;
    for (auto _ : state) {
        const QList<LotGridRow> start = readLotGrid(t.db, kProduct, kSeq, QStringLiteral("bench"));
        const QList<LotGridRow> rows = allocateLots(
            start, 200, lotLookup(readLotStock(t.db, componentsOf(start), today, QStringLiteral("bench"))));
        shown = rows.size();
    }
    state.counters["rows"] = double(shown);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const DbEngine engine = chosenBenchEngine();
    const std::string name = engineTestName(engine);
    gScale = std::make_unique<LotScale>(engine);
    benchmark::RegisterBenchmark(("BM_BareQuery/" + name).c_str(), BM_BareQuery)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_LotGridFillAndAllocation/" + name).c_str(), BM_LotGridFillAndAllocation)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_LotAllocationWithSplits/" + name).c_str(), BM_LotAllocationWithSplits)
        ->Unit(benchmark::kMillisecond);
    const int status = runBenchmarks();
    gScale.reset();
    return status;
}
