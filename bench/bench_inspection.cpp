// The inspection screen on a plant-scale database: 2,000 products with a registered standard of 20
// items, 50,000 saved inspections with 1,000,000 item rows, and the demo job of 사출기 2호기 whose
// product's standard has 40 items and a picture. Measured: opening the screen for the job (the item
// query, the grid fill and the picture; a new screen's first opening and a later one, which keeps the
// decoded picture), the job's first save (numbered, inserted) and a later save
// (updated), beside a bare one-insert transaction and the later save's rows written plainly (one
// update a row, no lock) in the same run, on SQLite and, when the test
// server runs, on PostgreSQL.
#include "BenchRun.h"
#include "data/DemoPlant.h"
#include "data/DemoStandardDrawing.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "grid/SpreadView.h"
#include "production/DayReportQueries.h"
#include "production/RunningJob.h"
#include "quality/InspectionHandOver.h"
#include "quality/InspectionQueries.h"
#include "quality/InspectionSave.h"
#include "quality/frm_S_jajutest.h"
#include "terminal/JobHandOver.h"
#include "terminal/TerminalServices.h"

#include <QApplication>
#include <QDir>
#include <QPixmapCache>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString kIp = QStringLiteral("127.0.0.1");
constexpr int kStandards = 2000;
constexpr int kItemsPerStandard = 20;
const int kInspections = scaled(50000);
constexpr int kJobItems = 40;
// Item rows are generated in parts, each well inside the connection's statement time-out.
constexpr int kItemRowsPerPart = 250000;

struct PlantScale {
    explicit PlantScale(DbEngine engine) : database(engine), terminal(database)
    {
        Database& db = terminal.db;
        createSchema(db);
        seedDemoPlant(db, {kIp, terminal.clock.today()});
        const auto run = [&](const QString& sql, const QVariantList& values = {}) {
            if (!db.ExecSql({sql, values}, QStringLiteral("bench")))
                qFatal("plant generation failed: %s", qPrintable(sql));
        };
        const auto numbers = [](int n) {
            return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) ")
                .arg(n);
        };
        const auto text = [](const QString& expression) {
            return QStringLiteral("CAST(%1 AS VARCHAR(12))").arg(expression);
        };
        // Inspection k: standard k % 2000, November's dates, both shifts.
        const auto standardOf = [&](const QString& k) {
            return QStringLiteral("'QG' || ") + text(QStringLiteral("10000 + (%1) % %2").arg(k).arg(kStandards));
        };
        const auto productOf = [&](const QString& k) {
            return QStringLiteral("'GP' || ") + text(QStringLiteral("10000 + (%1) % %2").arg(k).arg(kStandards));
        };
        const auto dayOf = [&](const QString& k) { return text(QStringLiteral("10 + (%1) % 20").arg(k)); };
        const auto numberOf = [&](const QString& k) {
            return QStringLiteral("'202611' || %1 || %2")
                .arg(dayOf(k), text(QStringLiteral("100 + ((%1) / 20) % 900").arg(k)));
        };
        run(numbers(kStandards) +
            QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_STD (process_test_num, product_code, reg_yn, path)"
                           " SELECT %1, %2, '1', '' FROM n")
                .arg(standardOf(QStringLiteral("i")), productOf(QStringLiteral("i"))));
        run(numbers(kStandards * kItemsPerStandard) +
            QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_STD_SUB (process_test_num, process_test_num_sub,"
                           " testlist_code, spec_std, spec_min, spec_max, spec_unit, process_test_gu,"
                           " process_siryo_su, sortby) SELECT %1, %1 || '-' || %2, 'TL0' || %3, '5.0 ± 0.5', '4.5',"
                           " '5.5', 'mm', '버니어캘리퍼스', 3, i % 20 FROM n")
                .arg(standardOf(QStringLiteral("i / 20")), text(QStringLiteral("i % 20")),
                     text(QStringLiteral("1 + i % 9"))));
        run(numbers(kInspections) +
            QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_RESULT (prod_no, seq, product_code, process_test_num,"
                           " process_test_check, process_test_result, process_test_select, process_test_su,"
                           " process_tester_id, lot_no, process_test_date, process_pass_su, process_bad_su,"
                           " process_num, process_juya, bigo, last_date, last_time, user_id)"
                           " SELECT '', 'GS' || %1, %2, %3, '1', '1', '0', 400, 'E1003', '', '2026-11-' || %4, 400,"
                           " 0, %5, i % 2, '', '2026-11-' || %4, '101500', 'E1003' FROM n")
                .arg(text(QStringLiteral("1000000 + i")), productOf(QStringLiteral("i")),
                     standardOf(QStringLiteral("i")), dayOf(QStringLiteral("i")), numberOf(QStringLiteral("i"))));
        const int itemRows = kInspections * kItemsPerStandard;
        for (int first = 0; first < itemRows; first += kItemRowsPerPart) {
            const QString k = QStringLiteral("(%1 + i) / 20").arg(first);
            run(numbers(std::min(kItemRowsPerPart, itemRows - first)) +
                QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_RESULT_SUB (seq, process_test_num,"
                               " process_test_num_sub, process_test_date, product_code, process_num, x1, x2, x3,"
                               " x4, x5, x6, x7, x8, x9, process_check, process_test_result_sub, process_juya,"
                               " contents_sub, time, last_date, last_time, user_id)"
                               " SELECT 'GS' || %1, %2, %2 || '-' || %3, '2026-11-' || %4, %5, %6, '5.1', '4.9',"
                               " '5.0', '', '', '', '', '', '', '', '합격', (%7) % 2, '', '', '2026-11-' || %4,"
                               " '101500', 'E1003' FROM n")
                    .arg(text(QStringLiteral("1000000 + ") + k), standardOf(k), text(QStringLiteral("i % 20")),
                         dayOf(k), productOf(k), numberOf(k), k));
        }
        // The demo job's product: a standard of 40 items with a picture, nothing saved yet.
        run(QStringLiteral("DELETE FROM Q_CHOJUNGJONGTEST_RESULT_SUB WHERE seq = '20261215002001'"));
        run(QStringLiteral("DELETE FROM Q_CHOJUNGJONGTEST_RESULT WHERE seq = '20261215002001'"));
        run(QStringLiteral("DELETE FROM Q_CHOJUNGJONGTEST_STD_SUB WHERE process_test_num = 'QS-SF2001'"));
        run(numbers(kJobItems) +
            QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_STD_SUB (process_test_num, process_test_num_sub,"
                           " testlist_code, spec_std, spec_min, spec_max, spec_unit, process_test_gu,"
                           " process_siryo_su, sortby) SELECT 'QS-SF2001', 'QS-SF2001-' || %1, 'TL0' || %2,"
                           " '3.0 ± 0.2', '2.8', '3.2', 'mm', '버니어캘리퍼스', 3, i FROM n")
                .arg(text(QStringLiteral("100 + i")), text(QStringLiteral("1 + i % 9"))));
        const QString picture = QDir(database.folder()).filePath(QStringLiteral("86511-AA000.png"));
        if (!drawStandardPicture(picture, QStringLiteral("86511-AA000"), QStringLiteral("프론트 범퍼 커버 (사출)")))
            qFatal("the standard's picture could not be drawn");
        run(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_STD SET path = ? WHERE process_test_num = 'QS-SF2001'"),
            {picture});
        run(QStringLiteral("CREATE TABLE T_BARE (v INTEGER)"));
        run(QStringLiteral("ANALYZE"));

        const RunningJob job =
            loadRunningJob(db,
                           {QStringLiteral("PR10"), QStringLiteral("R002"), QStringLiteral("20261215002001"),
                            QStringLiteral("MD-86511-01"), QStringLiteral("20261215002001")},
                           QStringLiteral("bench"));
        const std::optional<InspectionNumbers> found = findInspectionNumbers(
            db, job.productCode, job.seq, inspectionShiftCode(job.shift), QStringLiteral("bench"));
        if (!job.isLoaded() || !found)
            qFatal("the demo job or its standard did not load");
        handOver = inspectionHandOver(db, job, *found, QStringLiteral("bench"));
        signIn.gEmployeeNo = QStringLiteral("E1003");
    }

    // The job's inspection of 40 items, its first piece's values changing with `round`.
    InspectionEntry entry(int round) const
    {
        InspectionEntry e{{handOver.job.seq, handOver.job.productCode, handOver.standardNumber, 1},
                          true,
                          false,
                          int(handOver.quantity),
                          QStringLiteral("E1003"),
                          {}};
        for (int i = 0; i < kJobItems; ++i) {
            InspectionItemEntry item{QStringLiteral("QS-SF2001-%1").arg(100 + i), {}, {}, QStringLiteral("합격"), {}};
            item.samples[0] = QStringLiteral("3.0%1").arg(round % 10);
            item.samples[1] = QStringLiteral("2.95");
            e.items << item;
        }
        return e;
    }

    TestDatabase database;
    TestTerminal terminal;
    SignInState signIn;
    TerminalServices services{terminal.db, terminal.notifier, terminal.clock, signIn, kIp};
    InspectionHandOver handOver;
};

void bareInsertTransaction(benchmark::State& state, PlantScale* plant)
{
    for (auto _ : state)
        plant->terminal.db.ExecSql({QStringLiteral("INSERT INTO T_BARE (v) VALUES (?)"), {1}}, QStringLiteral("bench"));
}

void checkShown(benchmark::State& state, PlantScale* plant, const frm_S_jajutest& screen)
{
    if (screen.findChild<SpreadView*>(QStringLiteral("ss"))->rowCount() != kJobItems ||
        !plant->terminal.notifier.shown.isEmpty())
        state.SkipWithError("the screen did not show the job's items and picture");
}

// The screen opened again, as an operator opens it several times a shift: the picture file is
// looked at, its decoded picture kept from the first opening.
void inspectionOpen(benchmark::State& state, PlantScale* plant)
{
    frm_S_jajutest screen(plant->services);
    screen.open(plant->handOver);
    for (auto _ : state) {
        QPixmapCache::clear();
        screen.open(plant->handOver);
    }
    checkShown(state, plant, screen);
}

// The first opening of a new screen: the picture is read from its file and decoded.
void inspectionFirstOpen(benchmark::State& state, PlantScale* plant)
{
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        auto screen = std::make_unique<frm_S_jajutest>(plant->services);
        state.ResumeTiming();
        screen->open(plant->handOver);
        state.PauseTiming();
        checkShown(state, plant, *screen);
        screen.reset();
        state.ResumeTiming();
    }
}

void inspectionFirstSave(benchmark::State& state, PlantScale* plant)
{
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        deleteInspection(plant->terminal.db, plant->entry(round).job, QStringLiteral("bench"));
        state.ResumeTiming();
        const InspectionSaveResult saved =
            saveInspection(plant->terminal.db, plant->entry(round++), QStringLiteral("E1003"),
                           plant->terminal.clock.now(), QStringLiteral("bench"));
        if (saved.insertedNumber.isEmpty())
            state.SkipWithError("the first save did not insert");
    }
}

void inspectionSave(benchmark::State& state, PlantScale* plant)
{
    int round = 0;
    for (auto _ : state) {
        if (!saveInspection(plant->terminal.db, plant->entry(round++), QStringLiteral("E1003"),
                            plant->terminal.clock.now(), QStringLiteral("bench"))
                 .result)
            state.SkipWithError("save failed");
    }
}

// The later save's rows written plainly in one transaction, without its lock and count: the result
// row and each item row by one update.
void bareItemUpdates(benchmark::State& state, PlantScale* plant)
{
    int round = 0;
    for (auto _ : state) {
        const InspectionEntry entry = plant->entry(round++);
        const QDateTime now = plant->terminal.clock.now();
        StatementList updates{inspectionResultUpdate(entry, QStringLiteral("E1003"), now)};
        for (const InspectionItemEntry& item : entry.items)
            updates << inspectionItemUpdate(entry, item, QStringLiteral("E1003"), now);
        if (!plant->terminal.db.ExecSqlList(updates, QStringLiteral("bench")))
            state.SkipWithError("the plain updates failed");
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
        const std::string name = engineTestName(engine);
        for (const auto& [what, run] :
             {std::pair{"BareInsertTransaction", &bareInsertTransaction}, std::pair{"InspectionFirstOpen", &inspectionFirstOpen},
              std::pair{"InspectionOpen", &inspectionOpen},
              std::pair{"InspectionFirstSave", &inspectionFirstSave}, std::pair{"InspectionSave", &inspectionSave},
              std::pair{"BareItemUpdates", &bareItemUpdates}})
            benchmark::RegisterBenchmark((std::string(what) + '/' + name).c_str(), run, plant)
                ->Unit(benchmark::kMillisecond);
    }
    return runBenchmarks();
}
