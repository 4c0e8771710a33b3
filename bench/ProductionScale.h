// The demo plant grown to plant scale for the work order, report and analysis benchmarks: 200,000
// work orders (times MES_BENCH_SCALE) over three years (180 a day from today back, half of them night
// shifts), spread over the plant's machines and products, each with five production rows; one order
// in 997 of the newest 200,000 still running, so that a bigger plant holds more of the past, not more
// open work. Every fourth production row has a defect entry and a stop: 250,000 of each.
#pragma once

#include "BenchRun.h"
#include "GeneratedRows.h"
#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "startup/OperatorTerminal.h"
#include "terminal/SignInState.h"
#include "terminal/TerminalServices.h"

#include <benchmark/benchmark.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

inline const QString kScaleIp = QStringLiteral("127.0.0.1");
inline const int kOrders = scaled(200000);
inline constexpr int kRowsPerOrder = 5;
inline constexpr int kOrdersPerDay = 180;
inline constexpr int kRowsPerEvent = 4; // one defect row and one downtime row for every fourth production row

struct ProductionScale {
    explicit ProductionScale(DbEngine engine) : database(engine), terminal(database)
    {
        Database& db = terminal.db;
        createSchema(db);
        seedDemoPlant(db, {kScaleIp, terminal.clock.today()});
        const GeneratedRows g{engine == DbEngine::Sqlite};
        if (!g.sqlite)
            generate(db, QStringLiteral("SET statement_timeout = 0"));
        const QString today = terminal.clock.today().toString(Qt::ISODate);
        const QString machines =
            QStringLiteral(" JOIN (SELECT equipment_code, process_code, product_code, ROW_NUMBER() OVER (ORDER BY "
                           "equipment_code, process_code, product_code) - 1 AS k FROM B_EQUIPMENT_TIME) t"
                           " ON t.k = (%1) % (SELECT COUNT(*) FROM B_EQUIPMENT_TIME)");
        // Order o: its day, number and machine, from the generated number `order`.
        const auto orderDate = [&](const QString& order) {
            return g.daysBefore(today, QStringLiteral("(%1) / %2").arg(order).arg(kOrdersPerDay));
        };
        const auto orderNo = [&](const QString& order) {
            return QStringLiteral("replace(%1, '-', '') || ").arg(orderDate(order)) +
                   g.padded(QStringLiteral("100 + (%1) % %2").arg(order).arg(kOrdersPerDay), 3);
        };
        const QString o = QStringLiteral("n.i");
        generate(
            db,
            g.numbers(kOrders) +
                QStringLiteral(
                    "INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, equipment_code, "
                    "product_code, cproduct_code, jisi_date, order_qty, qty, bad_qty, end_yn, "
                    "juya_gubun, employee_su, sunbun) SELECT %1, %1 || '001', t.process_code, "
                    "t.equipment_code, t.product_code, t.product_code, %2, 500, 480, 20, "
                    "CASE WHEN n.i % 997 = 0 AND n.i < 200000 THEN '2' ELSE '3' END, CASE WHEN n.i % 2 = 0 THEN '1' "
                    "ELSE '0' END, 1, '1'")
                    .arg(orderNo(o), orderDate(o)) +
                g.from(kOrders) + machines.arg(o));
        const QString r = QStringLiteral("n.i / %1").arg(kRowsPerOrder);
        // Production row numbers: "1" and seven digits, apart from the dated numbers of the demo plant
        // and of the jobs a benchmark starts, and below them as a plant's past numbers are (a start
        // that looks for its date's highest number from the top passes them last).
        const QString row = QStringLiteral("'1' || ") + g.padded(QStringLiteral("n.i"), 7);
        generate(db, g.numbers(kOrders * kRowsPerOrder) +
                         QStringLiteral("INSERT INTO P_SANGSAN_MASTER (Prod_no, Seq, Op_Seq, Op_Seq_sub, Process_Code, "
                                        "Equipment_Code, Product_Code, JisiQty, Qty, Bad_Qty, Sdate, Stime, Edate, "
                                        "Etime, Min, JISI_DATE, jakup_Date, employee_Su, employee_No, lot_no) "
                                        "SELECT %1, %1 || '001', %2, %2 || '001', t.process_code, t.equipment_code, "
                                        "t.product_code, 500, 96, 4, %3, '08:00', %3, '17:00', 540, %3, %3, 1, "
                                        "'E1002', %2")
                             .arg(orderNo(r), row, orderDate(r)) +
                         g.from(kOrders * kRowsPerOrder) + machines.arg(r));
        // Every fourth production row has a defect and a stop, with codes taken in turn.
        const QString p = QStringLiteral("n.i * %1").arg(kRowsPerEvent);
        const QString o2 = QStringLiteral("(%1) / %2").arg(p).arg(kRowsPerOrder);
        const QString opSeqSub = QStringLiteral("'1' || ") + g.padded(p, 7) + QStringLiteral(" || '001'");
        const QString code =
            QStringLiteral(" JOIN (SELECT %1 AS code, ROW_NUMBER() OVER (ORDER BY %1) - 1 AS k FROM %2) c"
                           " ON c.k = n.i % (SELECT COUNT(*) FROM %2)");
        const int events = kOrders * kRowsPerOrder / kRowsPerEvent;
        generate(db, g.numbers(events) +
                         QStringLiteral("INSERT INTO P_BADQTY (Prod_No, Seq, Op_seq, Op_seq_sub, ProcessBad_code, "
                                        "Bad_Qty, Process_Code, EquipMent_Code, Bigo, Product_code, Employee_no) "
                                        "SELECT %1, %1 || '001', %2, %2, c.code, 3, t.process_code, "
                                        "t.equipment_code, '', t.product_code, 'E1002'")
                             .arg(orderNo(o2), opSeqSub) +
                         g.from(events) + machines.arg(o2) +
                         code.arg(QStringLiteral("processbad_code"), QStringLiteral("B_PROCESSBAD")));
        generate(db, g.numbers(events) +
                         QStringLiteral("INSERT INTO P_BIGADONG (Prod_No, Seq, Op_seq, Op_seq_sub, EquipMent_Code, "
                                        "Bigadong_Code, Biga_Date, Sdate, Stime, Edate, Etime, Min, Employee_su, "
                                        "Bigo) SELECT %1, %1 || '001', %2, %2, t.equipment_code, c.code, %3, %3, "
                                        "'10:00', %3, '10:25', 25, 1, ''")
                             .arg(orderNo(o2), opSeqSub, orderDate(o2)) +
                         g.from(events) + machines.arg(o2) +
                         code.arg(QStringLiteral("bigadong_code"), QStringLiteral("B_BIGADONG")));
        generate(db, QStringLiteral("ANALYZE"));
    }
    TestDatabase database;
    TestTerminal terminal;
};

// The terminal's services over the plant, nobody signed in, for a benchmark that opens a screen.
struct ScaleScreens {
    explicit ScaleScreens(ProductionScale& scale)
        : services{scale.terminal.db, scale.terminal.notifier, scale.terminal.clock, signIn, kScaleIp},
          navigator(services)
    {
    }
    SignInState signIn;
    TerminalServices services;
    OperatorTerminal navigator;
};

using ScaleBench = void (*)(benchmark::State&);

// Builds the plant on the chosen engine into `scale`, runs the benchmarks under their names and the
// engine's, and takes the plant down again; the process's exit status.
inline int runAtProductionScale(int argc, char** argv, std::unique_ptr<ProductionScale>& scale,
                                std::initializer_list<std::pair<const char*, ScaleBench>> benches)
{
    benchmark::Initialize(&argc, argv);
    const DbEngine engine = chosenBenchEngine();
    const std::string name = engineTestName(engine);
    scale = std::make_unique<ProductionScale>(engine);
    for (const auto& [label, function] : benches)
        inMilliseconds(benchmark::RegisterBenchmark((std::string(label) + '/' + name).c_str(), function));
    const int status = runBenchmarks();
    scale.reset();
    return status;
}
