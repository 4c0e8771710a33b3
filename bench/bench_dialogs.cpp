// The defect and downtime dialogs of the day report on a plant-scale database (300,000 production
// rows with 600,000 defect and 300,000 downtime rows): opening each dialog (its list query and grid
// fill) and its save transaction, beside a bare one-insert transaction of the same run, on SQLite
// and, when the test server runs, on PostgreSQL.
#include "BenchRun.h"
#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "production/DefectEntry.h"
#include "production/DowntimeEntry.h"
#include "production/RunningJob.h"
#include "production/frm_S_badqty.h"
#include "production/frm_S_bigadong2.h"
#include "terminal/JobHandOver.h"
#include "terminal/TerminalServices.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString kIp = QStringLiteral("127.0.0.1");
const int kProductionRows = scaled(300000);

// The demo plant grown to plant scale; the dialogs work for the demo job of 사출기 2호기.
struct PlantScale {
    explicit PlantScale(DbEngine engine) : database(engine), terminal(database)
    {
        Database& db = terminal.db;
        createSchema(db);
        seedDemoPlant(db, {kIp, terminal.clock.today()});
        const auto run = [&](const QString& sql) {
            if (!db.ExecSql({sql, {}}, QStringLiteral("bench")))
                qFatal("plant generation failed");
        };
        const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n"
                                               " WHERE i + 1 < %1) ")
                                    .arg(kProductionRows);
        const QString opSeqSub = QStringLiteral("'G' || CAST(1000000 + i AS VARCHAR(10))");
        run(numbers +
            QStringLiteral("INSERT INTO P_SANGSAN_MASTER (prod_no, seq, op_seq, op_seq_sub, process_code,"
                           " equipment_code, product_code, qty, bad_qty, sdate, stime) SELECT %1, %1, %1, %1, 'PR10',"
                           " 'R001', 'SF2001', 96, 4, '2026-01-01', '08:00' FROM n")
                .arg(opSeqSub));
        for (const char* code : {"1 + i % 4", "5 + i % 4"}) {
            run(numbers + QStringLiteral("INSERT INTO P_BADQTY (op_seq_sub, processbad_code, bad_qty, bigo)"
                                         " SELECT %1, 'BD0' || CAST(%2 AS VARCHAR(2)), 2, '' FROM n")
                              .arg(opSeqSub, QString::fromUtf8(code)));
        }
        run(numbers + QStringLiteral("INSERT INTO P_BIGADONG (op_seq_sub, equipment_code, bigadong_code, min)"
                                     " SELECT %1, 'R001', 'BG0' || CAST(1 + i % 8 AS VARCHAR(2)), 15 FROM n")
                          .arg(opSeqSub));
        run(QStringLiteral("CREATE TABLE T_BARE (v INTEGER)"));
        run(QStringLiteral("ANALYZE"));
        job = loadRunningJob(db,
                             {QStringLiteral("PR10"), QStringLiteral("R002"), QStringLiteral("20261215002001"),
                              QStringLiteral("MD-86511-01"), QStringLiteral("20261215002001")},
                             QStringLiteral("bench"));
        signIn.gEmployeeNo = QStringLiteral("E1001");
    }
    TestDatabase database;
    TestTerminal terminal;
    SignInState signIn;
    TerminalServices services{terminal.db, terminal.notifier, terminal.clock, signIn, kIp};
    RunningJob job;
};

void bareInsertTransaction(benchmark::State& state, PlantScale* plant)
{
    for (auto _ : state)
        plant->terminal.db.ExecSql({QStringLiteral("INSERT INTO T_BARE (v) VALUES (?)"), {1}}, QStringLiteral("bench"));
}

void defectDialogOpen(benchmark::State& state, PlantScale* plant)
{
    for (auto _ : state) {
        frm_S_badqty dialog(plant->services, plant->job);
        benchmark::DoNotOptimize(&dialog);
    }
}

void defectSave(benchmark::State& state, PlantScale* plant)
{
    const QStringList codes{"BD01", "BD02", "BD03", "BD04", "BD05", "BD06", "BD10", "BD11", "BD13"};
    int round = 0;
    for (auto _ : state) {
        // Every save changes something: a code gains a row, another changes, one loses its row.
        QList<DefectLine> lines;
        for (qsizetype i = 0; i < codes.size(); ++i)
            lines.append({codes[i], int((i + round) % 3), QStringLiteral("")});
        ++round;
        if (!saveDefects(plant->terminal.db, plant->job, lines, plant->signIn.gEmployeeNo, plant->terminal.clock.now(),
                         QStringLiteral("bench"))
                 .result)
            state.SkipWithError("save failed");
    }
}

void downtimeDialogOpen(benchmark::State& state, PlantScale* plant)
{
    for (auto _ : state) {
        frm_S_bigadong2 dialog(plant->services, plant->job);
        benchmark::DoNotOptimize(&dialog);
    }
}

void downtimeSave(benchmark::State& state, PlantScale* plant)
{
    int round = 0;
    for (auto _ : state) {
        QList<DowntimeLine> lines;
        for (int code = 1; code <= 8; ++code)
            lines.append({QStringLiteral("BG0%1").arg(code), ((code + round) % 3) * 10});
        ++round;
        if (!saveDowntime(plant->terminal.db, plant->job, lines, plant->signIn.gEmployeeNo, plant->terminal.clock.now(),
                          QStringLiteral("bench")))
            state.SkipWithError("save failed");
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::vector<std::unique_ptr<PlantScale>> plants;
    for (DbEngine engine : availableEngines()) {
        PlantScale* plant = plants.emplace_back(std::make_unique<PlantScale>(engine)).get();
        if (!plant->job.isLoaded())
            qFatal("the demo job did not load");
        const std::string name = engineTestName(engine);
        for (const auto& [what, run] :
             {std::pair{"BareInsertTransaction", &bareInsertTransaction},
              std::pair{"DefectDialogOpen", &defectDialogOpen}, std::pair{"DefectSave", &defectSave},
              std::pair{"DowntimeDialogOpen", &downtimeDialogOpen}, std::pair{"DowntimeSave", &downtimeSave}})
            benchmark::RegisterBenchmark((std::string(what) + '/' + name).c_str(), run, plant)
                ->Unit(benchmark::kMillisecond);
    }
    return runBenchmarks();
}
