// Order status board refresh (query, fill, colour) against a bare select of the same rows, on a
// plant with 2,000 and 20,000 open sales orders (times MES_BENCH_SCALE; MES_BENCH_ENGINE=Sqlite or
// Postgres): the first fill of an empty board, and the refresh of a board that shows its rows. The
// bare select is measured twice: through the data layer (rows as the screens get them) and as raw
// driver reads (every field read once, nothing kept), the floor of the data layer's own cost. The
// board's memory is the process's resident size with the board filled, the allocator's free pages
// given back first, so that building the plant counts not.
#include "BenchRun.h"
#include "GeneratedRows.h"
#include "boards/OrderBoard.h"
#include "boards/frm_S_ImgSHow_One.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "grid/SpreadView.h"

#include <QApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>

namespace {

// A plant of `orders` open order lines over 200 customers and 500 products; a quarter overdue.
struct BoardPlant {
    BoardPlant(DbEngine engine, int orders) : database(engine), terminal(database)
    {
        Database& db = terminal.db;
        createSchema(db);
        db.RunTransaction(QStringLiteral("bench"), [&](Transaction& tx) {
            for (int i = 0; i < 200; ++i)
                tx.exec({QStringLiteral("INSERT INTO B_CUSTOMER (customer_code, customer_name) VALUES (?, ?)"),
                         {QStringLiteral("C%1").arg(i), QStringLiteral("거래처 %1").arg(i)}});
            for (int i = 0; i < 500; ++i)
                tx.exec({QStringLiteral("INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, standard) "
                                        "VALUES (?, ?, ?, ?)"),
                         {QStringLiteral("P%1").arg(i), QStringLiteral("86511-A%1").arg(i, 4, 10, QLatin1Char('0')),
                          QStringLiteral("프론트 범퍼 커버 %1").arg(i), QStringLiteral("1800x450")}});
            tx.exec(
                {QStringLiteral("INSERT INTO B_EMPLOYEE (employee_no, employee_name) VALUES ('E1', '김영업')"), {}});
            const QDate today = terminal.clock.today();
            for (int i = 0; i < orders; ++i)
                tx.exec(
                    {QStringLiteral("INSERT INTO P_PRODUCT_SUJU (Order_no, No, customer_code, Order_Date, Demand_date, "
                                    "product_code, Demand_su, Nabpum_su, bigo, last_date, user_id, fin) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, 0, '', ?, 'E1', 0)"),
                     {QStringLiteral("SO%1").arg(i), QString::number(i % 10 + 1), QStringLiteral("C%1").arg(i % 200),
                      today.addDays(-30 + i % 20).toString(Qt::ISODate),
                      today.addDays(-5 + i % 20).toString(Qt::ISODate), QStringLiteral("P%1").arg(i % 500),
                      100 + i % 900, today.toString(Qt::ISODate)}});
            return true;
        });
    }
    TestDatabase database;
    TestTerminal terminal;
};

// The process's resident memory (Linux), with the board and its plant's database open.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Plants by order count, built on first use. Owned by main so that they go before the QApplication
// their database connections need.
class Plants {
public:
    explicit Plants(DbEngine engine) : m_engine(engine) {}
    BoardPlant& operator()(int orders)
    {
        auto& slot = m_plants[orders];
        if (!slot)
            slot = std::make_unique<BoardPlant>(m_engine, orders);
        return *slot;
    }

private:
    DbEngine m_engine;
    std::map<int, std::unique_ptr<BoardPlant>> m_plants;
};

// The board's query read straight from the driver: forward only, each field once, nothing kept.
void BM_RawReads(benchmark::State& state, Plants& plants)
{
    BoardPlant& p = plants(int(state.range(0)));
    const Statement query = orderBoardQuery(p.terminal.db.dialect());
    {
        const ConnectionSettings& settings = p.database.settings();
        QSqlDatabase raw = QSqlDatabase::addDatabase(p.terminal.db.dialect().qtDriver(), QStringLiteral("raw"));
        if (settings.engine == DbEngine::Sqlite) {
            raw.setDatabaseName(settings.sqliteFile);
        } else {
            raw.setHostName(settings.server.section(u',', 0, 0));
            raw.setPort(settings.server.section(u',', 1, 1).toInt());
            raw.setUserName(settings.user);
            raw.setPassword(settings.password);
            raw.setDatabaseName(settings.dbName);
        }
        if (!raw.open()) {
            state.SkipWithError("the plant's database does not open");
            return;
        }
        QSqlQuery q(raw);
        q.setForwardOnly(true);
        q.prepare(query.sql);
        for (int i = 0; i < query.values.size(); ++i)
            q.bindValue(i, query.values[i]);
        qint64 fields = 0;
        for (auto _ : state) {
            q.exec();
            const int columns = q.record().count();
            while (q.next()) {
                for (int c = 0; c < columns; ++c)
                    benchmark::DoNotOptimize(q.value(c));
                fields += columns;
            }
            q.finish();
        }
        state.counters["fields"] = double(fields) / double(state.iterations());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

void BM_BareSelect(benchmark::State& state, Plants& plants)
{
    BoardPlant& p = plants(int(state.range(0)));
    const Statement query = orderBoardQuery(p.terminal.db.dialect());
    for (auto _ : state) {
        Rows rows;
        p.terminal.db.OpenQuery(query, rows);
        benchmark::DoNotOptimize(rows.size());
    }
}

// The first fill of a board that shows nothing yet: every cell is made.
void BM_BoardFirstFill(benchmark::State& state, Plants& plants)
{
    BoardPlant& p = plants(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto board = std::make_unique<frm_S_ImgSHow_One>(p.terminal.db, p.terminal.notifier, p.terminal.clock);
        state.ResumeTiming();
        board->lsQuery();
        state.PauseTiming();
        board.reset();
        state.ResumeTiming();
    }
}

// The refresh every ten seconds of a board that shows its rows already.
void BM_BoardRefresh(benchmark::State& state, Plants& plants)
{
    BoardPlant& p = plants(int(state.range(0)));
    malloc_trim(0);
    state.counters["rss_before"] = residentMegabytes();
    state.counters["heap_before"] = double(mallinfo2().uordblks) / (1024 * 1024);
    frm_S_ImgSHow_One board(p.terminal.db, p.terminal.notifier, p.terminal.clock);
    board.lsQuery();
    for (auto _ : state)
        board.lsQuery();
    state.counters["rss_untrimmed_MB"] = residentMegabytes();
    state.counters["heap_MB"] = double(mallinfo2().uordblks) / (1024 * 1024);
    malloc_trim(0);
    // A refresh that failed would be fast: the figure counts only with every row on the board.
    const auto* grid = board.findChild<SpreadView*>(QStringLiteral("ss"));
    state.counters["rows"] = grid->rowCount();
    state.counters["rss_MB"] = residentMegabytes();
    if (grid->rowCount() != state.range(0))
        state.SkipWithError("the board does not show every open order");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const DbEngine engine = chosenBenchEngine();
    const std::string name = '/' + engineTestName(engine);
    Plants plants(engine);
    for (const auto& [label, function] :
         {std::pair{"BM_RawReads", &BM_RawReads}, std::pair{"BM_BareSelect", &BM_BareSelect},
          std::pair{"BM_BoardFirstFill", &BM_BoardFirstFill}, std::pair{"BM_BoardRefresh", &BM_BoardRefresh}})
        inMilliseconds(benchmark::RegisterBenchmark((label + name).c_str(), function, std::ref(plants)))
            ->Arg(scaled(2000))
            ->Arg(scaled(20000));
    return runBenchmarks();
}
