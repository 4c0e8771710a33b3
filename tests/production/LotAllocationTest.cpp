#include "production/LotAllocation.h"

#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "production/LotQueries.h"
#include "production/RunningJob.h"

#include <QFile>

#include <gtest/gtest.h>
#include <vector>

namespace {

const QString kProduct = QStringLiteral("FG1003");
const QString kOpSeqSub = QStringLiteral("20261215002001");
const QString kToday = QStringLiteral("2026-12-15");
const QString kLocation = QStringLiteral("test");
const QVariant kNullNumber(QMetaType::fromType<double>());

// A ledger row of one lot; issues leave the receipt column NULL and receipts the issue column, as
// the plant's other systems write them.
struct Ledger {
    const char* component;
    const char* lot; // nullptr: NULL
    double in;
    double out;
    const char* date;
};

struct Expected {
    const char* component;
    const char* lot;
    std::optional<double> stock;
    std::optional<double> quantity;
    bool split;
};

struct Case {
    const char* name;
    std::vector<Ledger> ledger;
    int good, savedGood, bad, savedBad;
    std::vector<Expected> rows;
    // The second reading of a component's lots fails (another terminal's save locked the ledger).
    bool secondReadingFails = false;
};

// Bill of FG1003: RM3001 resin 2.1 kg and SM4001 clips 4 per part (component codes in grid order).
const Case kCases[] = {
    {"NothingProducedShowsFirstLotsWithoutSplit",
     {{"RM3001", "PP261101-01", 30, 0, "2026-11-01"}, {"RM3001", "PP261120-01", 100, 0, "2026-11-20"}},
     120,
     120,
     3,
     3,
     {{"RM3001", "PP261101-01", 30, 0, false}, {"SM4001", "0", 0, 0, false}}},
    {"OneLotShortBooksTheRestToLotZero",
     {{"RM3001", "PP261101-01", 80, 0, "2026-11-01"},
      {"RM3001", "PP261101-01", 0, 50, "2026-12-10"},
      {"SM4001", "CP261001-01", 1000, 0, "2026-10-01"}},
     140,
     120,
     5,
     3, // 22 made: 46.2 kg of resin, 88 clips
     {{"RM3001", "PP261101-01", 30, 30, false},
      {"RM3001", "0", 0, 16, true},
      {"SM4001", "CP261001-01", 1000, 88, false}}},
    {"SecondLotCoversTheSplit",
     {{"RM3001", "PP261101-01", 30, 0, "2026-11-01"},
      {"RM3001", "PP261120-01", 120, 0, "2026-11-20"},
      {"RM3001", "PP261120-01", 0, 20, "2026-12-01"},
      {"RM3001", "PP261201-01", 500, 0, "2026-12-16"},    // received tomorrow: not yet in stock
      {"RM3001", "PP261001-01", 150, 150, "2026-10-01"}}, // used up
     120,
     100,
     3,
     3, // 20 made: 42 kg
     {{"RM3001", "PP261101-01", 30, 30, false},
      {"RM3001", "PP261120-01", 100, 12, true},
      {"SM4001", "0", 0, 80, false}}},
    {"ThreeLotsThenLotZero",
     {{"RM3001", "PP261101-01", 10, 0, "2026-11-01"},
      {"RM3001", "PP261110-01", 10, 0, "2026-11-10"},
      {"RM3001", "PP261120-01", 10, 0, "2026-11-20"}},
     30,
     10,
     0,
     0, // 20 made: 42 kg
     {{"RM3001", "PP261101-01", 10, 10, false},
      {"RM3001", "PP261110-01", 10, 10, true},
      {"RM3001", "PP261120-01", 10, 10, true},
      {"RM3001", "0", 0, 12, true},
      {"SM4001", "0", 0, 80, false}}},
    {"PriorityLotDrawnFirst",
     {{"RM3001", "PP261101-01", 100, 0, "2026-11-01"}, {"RM3001", "선진행재고-PP261201-01", 20, 0, "2026-12-01"}},
     20,
     0,
     0,
     0, // 20 made: 42 kg
     {{"RM3001", "선진행재고-PP261201-01", 20, 20, false},
      {"RM3001", "PP261101-01", 100, 22, true},
      {"SM4001", "0", 0, 80, false}}},
    {"LoweredCountGivesNegativeNeedWithoutSplit",
     {{"RM3001", "PP261101-01", 30, 0, "2026-11-01"}, {"SM4001", "CP261001-01", 1000, 0, "2026-10-01"}},
     110,
     120,
     3,
     3, // 10 fewer: -21 kg
     {{"RM3001", "PP261101-01", 30, -21, false}, {"SM4001", "CP261001-01", 1000, -40, false}}},
    {"NoStockAtAllDrawsFromLotZero",
     {{"RM3001", nullptr, 40, 0, "2026-11-01"}, {"RM3001", nullptr, 0, 40, "2026-11-02"}},
     125,
     120,
     3,
     3, // 5 made: 10.5 kg
     {{"RM3001", "0", 0, 10, false}, {"SM4001", "0", 0, 20, false}}},
    {"UnreadableLotsOfASplitGoToLotZero",
     {{"RM3001", "PP261101-01", 30, 0, "2026-11-01"}, {"RM3001", "PP261120-01", 100, 0, "2026-11-20"}},
     120,
     100,
     3,
     3, // 20 made: 42 kg
     {{"RM3001", "PP261101-01", 30, 30, false}, {"RM3001", "0", 0, 12, true}, {"SM4001", "0", 0, 80, false}},
     true},
};

class LotAllocationTest : public ::testing::TestWithParam<std::tuple<DbEngine, Case>> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(createSchema(db));
        StatementList seed{
            insertStatement(QStringLiteral("B_CAR"), {QStringLiteral("car_code"), QStringLiteral("car_name")},
                            {QStringLiteral("CN7"), QStringLiteral("아반떼")}),
            insertStatement(QStringLiteral("B_CAR"), {QStringLiteral("car_code"), QStringLiteral("car_name")},
                            {QStringLiteral("COM"), QStringLiteral("공용")}),
        };
        const QStringList productColumns{QStringLiteral("product_code"), QStringLiteral("pumbun"),
                                         QStringLiteral("eono"),         QStringLiteral("product_name"),
                                         QStringLiteral("car_code"),     QStringLiteral("type"),
                                         QStringLiteral("unit_code"),    QStringLiteral("use_yn")};
        for (const QVariantList& product :
             {QVariantList{kProduct, "86611-AA000", "C", "리어 범퍼 커버", "CN7", "완제품", "EA", 1},
              QVariantList{"RM3001", "PP-TD20-BK", "0", "PP 복합수지 (블랙)", "COM", "원자재", "KG", 1},
              QVariantList{"SM4001", "86591-AA000", nullText(), "범퍼 고정 클립", "COM", "부자재", "EA", 1}})
            seed << insertStatement(QStringLiteral("B_PRODUCT_MASTER"), productColumns, product);
        const QStringList bomColumns{QStringLiteral("bom_code"), QStringLiteral("high_bom_code"),
                                     QStringLiteral("product_code"), QStringLiteral("usage")};
        for (const QVariantList& line : {QVariantList{"BOM-FG1003", nullText(), kProduct, 1},
                                         QVariantList{"BOM-FG1003-01", "BOM-FG1003", "RM3001", 2.1},
                                         QVariantList{"BOM-FG1003-02", "BOM-FG1003", "SM4001", 4}})
            seed << insertStatement(QStringLiteral("B_BOM"), bomColumns, line);
        for (const Ledger& l : std::get<1>(GetParam()).ledger) {
            seed << insertStatement(QStringLiteral("S_PRODUCT_STORE"),
                                    {QStringLiteral("product_code"), QStringLiteral("lot_no"),
                                     QStringLiteral("ipgo_su"), QStringLiteral("culgo_su"), QStringLiteral("reg_date")},
                                    {QString::fromUtf8(l.component),
                                     l.lot ? QVariant(QString::fromUtf8(l.lot)) : nullText(),
                                     l.in > 0 ? QVariant(l.in) : kNullNumber, l.out > 0 ? QVariant(l.out) : kNullNumber,
                                     QString::fromUtf8(l.date)});
        }
        ASSERT_TRUE(db.ExecSqlList(seed, kLocation));
    }

    TestDatabase database{std::get<0>(GetParam())};
    TestTerminal terminal{database};
    Database& db = terminal.db;
};

TEST_P(LotAllocationTest, LedgerAndCountsGiveTheGridRows)
{
    const Case& c = std::get<1>(GetParam());
    RunningJob job;
    job.good = c.good;
    job.savedGood = c.savedGood;
    job.bad = c.bad;
    job.savedBad = c.savedBad;

    const QList<LotGridRow> start = readLotGrid(db, kProduct, kOpSeqSub, kLocation);
    ASSERT_EQ(start.size(), 2);
    EXPECT_EQ(start[0].partNo, QStringLiteral("PP-TD20-BK"));
    EXPECT_EQ(start[0].carName, QStringLiteral("공용"));
    EXPECT_EQ(start[0].usage, 2.1);
    EXPECT_EQ(start[1].unit, QStringLiteral("EA"));
    EXPECT_EQ(start[1].revision, QString()) << "NULL as empty text";

    QHash<QString, int> readings;
    const LotLookup ledger = lotLookup(readLotStock(db, componentsOf(start), kToday, kLocation));
    const LotLookup lookup = [&](const QString& component) {
        if (c.secondReadingFails && ++readings[component] > 1)
            return QList<LotStock>();
        return ledger(component);
    };
    const QList<LotGridRow> rows = allocateLots(start, productionIncrement(job), lookup);

    ASSERT_EQ(rows.size(), qsizetype(c.rows.size()));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const Expected& e = c.rows[r];
        EXPECT_EQ(rows[r].productCode, QString::fromUtf8(e.component)) << "row " << r + 1;
        EXPECT_EQ(rows[r].lotNo, QString::fromUtf8(e.lot)) << "row " << r + 1;
        EXPECT_EQ(rows[r].lotStock, e.stock) << "row " << r + 1;
        EXPECT_EQ(rows[r].quantity, e.quantity) << "row " << r + 1;
        EXPECT_EQ(rows[r].split, e.split) << "row " << r + 1;
        // A split row keeps the component's description.
        EXPECT_EQ(rows[r].partNo, start[e.component == std::string("RM3001") ? 0 : 1].partNo);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LotAllocationTest,
                         ::testing::Combine(::testing::ValuesIn(availableEngines()), ::testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             return engineTestName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// The lot table another system fills for running jobs: where it holds this production row's lot,
// the row starts from it; without the table every row starts at lot "0".
class LotTableTest : public ::testing::TestWithParam<DbEngine> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(createSchema(db));
        ASSERT_TRUE(db.ExecSqlList(productWithTwoComponents(), kLocation));
    }
    StatementList productWithTwoComponents() const;
    QString logText() const
    {
        QFile file(terminal.log.fileFor(terminal.clock.now()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
    Database& db = terminal.db;
    const QString table = db.dialect().tempLotTable();
};

StatementList LotTableTest::productWithTwoComponents() const
{
    StatementList seed{
        insertStatement(QStringLiteral("B_CAR"), {QStringLiteral("car_code"), QStringLiteral("car_name")},
                        {QStringLiteral("COM"), QStringLiteral("공용")}),
    };
    for (const char* code : {"FG1003", "RM3001", "SM4001"}) {
        seed << insertStatement(QStringLiteral("B_PRODUCT_MASTER"),
                                {QStringLiteral("product_code"), QStringLiteral("car_code")},
                                {QString::fromUtf8(code), QStringLiteral("COM")});
    }
    for (const QVariantList& line :
         {QVariantList{"B1", nullText(), kProduct, 1}, QVariantList{"B1-01", "B1", "RM3001", 2.1},
          QVariantList{"B1-02", "B1", "SM4001", 4}}) {
        seed << insertStatement(QStringLiteral("B_BOM"),
                                {QStringLiteral("bom_code"), QStringLiteral("high_bom_code"),
                                 QStringLiteral("product_code"), QStringLiteral("usage")},
                                line);
    }
    return seed;
}

TEST_P(LotTableTest, RowsStartFromTheLotTableWhenItExists)
{
    StatementList seed;
    const QStringList lotColumns{QStringLiteral("op_seq_sub"), QStringLiteral("product_code"), QStringLiteral("lot_no"),
                                 QStringLiteral("lot_su")};
    seed << insertStatement(table, lotColumns, {kOpSeqSub, "RM3001", "PP261120-01", 75});
    seed << insertStatement(table, lotColumns, {"20261215001001", "SM4001", "CP261001-01", 900});
    ASSERT_TRUE(db.ExecSqlList(seed, kLocation));

    ASSERT_TRUE(tempLotTableExists(db, kLocation));
    QList<LotGridRow> rows = readLotGrid(db, kProduct, kOpSeqSub, kLocation);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].lotNo, QStringLiteral("PP261120-01"));
    EXPECT_EQ(rows[0].lotStock, 75);
    EXPECT_EQ(rows[0].quantity, std::nullopt);
    EXPECT_EQ(rows[1].lotNo, QString()) << "another production row's lot";
    EXPECT_EQ(rows[1].lotStock, 0);

    ASSERT_TRUE(db.ExecSql({QStringLiteral("DROP TABLE ") + table, {}}, kLocation));
    EXPECT_FALSE(tempLotTableExists(db, kLocation));
    rows = readLotGrid(db, kProduct, kOpSeqSub, kLocation);
    ASSERT_EQ(rows.size(), 2);
    for (const LotGridRow& row : rows) {
        EXPECT_EQ(row.lotNo, kNoLot);
        EXPECT_EQ(row.lotStock, 0);
        EXPECT_EQ(row.quantity, 0);
    }
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// The other system's table may go with its owner's session between the test and the read, or not
// be what the terminal reads (SQL Server: tempdb's collation): the grid is then read without it,
// and the job's rows are removed from it only while it is there.
TEST_P(LotTableTest, AFailingLotTableIsLeftOutQuietly)
{
    ASSERT_TRUE(
        db.ExecSqlList({{QStringLiteral("DROP TABLE ") + table, {}},
                        {QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (product_code VARCHAR(20))"), {}}},
                       kLocation));
    ASSERT_TRUE(tempLotTableExists(db, kLocation));

    const QList<LotGridRow> rows = readLotGrid(db, kProduct, kOpSeqSub, kLocation);
    ASSERT_EQ(rows.size(), 2);
    for (const LotGridRow& row : rows) {
        EXPECT_EQ(row.lotNo, kNoLot);
        EXPECT_EQ(row.quantity, 0);
    }
    EXPECT_FALSE(deleteTempLots(db, kOpSeqSub, kLocation)) << "the table is there and the delete failed";
    EXPECT_TRUE(terminal.notifier.shown.isEmpty()) << terminal.notifier.shown.first().text.toStdString();
    EXPECT_EQ(logText().count(QStringLiteral("ERR LOCATION : ") + kLocation), 2) << logText().toStdString();

    ASSERT_TRUE(db.ExecSql({QStringLiteral("DROP TABLE ") + table, {}}, kLocation));
    EXPECT_TRUE(deleteTempLots(db, kOpSeqSub, kLocation)) << "no table, nothing to remove";
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

TEST_P(LotTableTest, OnlyTheJobsOwnLotRowsAreRemoved)
{
    const QStringList lotColumns{QStringLiteral("op_seq_sub"), QStringLiteral("product_code"), QStringLiteral("lot_no"),
                                 QStringLiteral("lot_su")};
    ASSERT_TRUE(db.ExecSqlList({insertStatement(table, lotColumns, {kOpSeqSub, "RM3001", "PP261120-01", 75}),
                                insertStatement(table, lotColumns, {kOpSeqSub, "SM4001", "CP261001-02", 40}),
                                insertStatement(table, lotColumns, {"20261215001001", "SM4001", "CP261001-01", 900})},
                               kLocation));
    EXPECT_TRUE(deleteTempLots(db, kOpSeqSub, kLocation));
    EXPECT_EQ(db.QueryValue({QStringLiteral("SELECT COUNT(*) FROM ") + table, {}}, kLocation).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, LotTableTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

TEST(LotHandSplit, SourceKeepsItsLotStockAndTheCopyTakesTheRest)
{
    const HandSplit split = splitByHand(50, 30);
    EXPECT_EQ(split.sourceQuantity, 30);
    EXPECT_EQ(split.copyQuantity, 20);
    const HandSplit negativeStock = splitByHand(50, -30);
    EXPECT_EQ(negativeStock.sourceQuantity, 30);
    EXPECT_EQ(negativeStock.copyQuantity, 20);
}

} // namespace

namespace {

// A save draws its lots again against the stock at the save: what another terminal drew since the
// grid was allocated is not drawn twice.
TEST(DrawAgainstStock, NoLotIsDrawnBeyondItsStockAtTheSave)
{
    using Lots = QList<ConsumedLot>;
    const QHash<QString, QList<LotStock>> stock{
        {QStringLiteral("RM3001"),
         {{QStringLiteral("PP261120-01"), 20},
          {QStringLiteral("PP261125-01"), 50},
          {QStringLiteral("PP261201-01"), 500}}},
        {QStringLiteral("SM4001"), {{QStringLiteral("CP261001-01"), 12.5}}},
    };
    const LotLookup now = lotLookup(stock);
    const auto rm = [](const char* lot, double quantity) {
        return ConsumedLot{"RM3001", QString::fromUtf8(lot), quantity};
    };
    const auto sm = [](const char* lot, double quantity) {
        return ConsumedLot{"SM4001", QString::fromUtf8(lot), quantity};
    };
    const struct {
        const char* name;
        Lots asked;
        Lots drawn;
    } cases[] = {
        {"covered: as asked",
         {rm("PP261120-01", 20), sm("CP261001-01", 12)},
         {rm("PP261120-01", 20), sm("CP261001-01", 12)}},
        {"the rest to the next lots first in first out",
         {rm("PP261120-01", 80)},
         {rm("PP261120-01", 20), rm("PP261125-01", 50), rm("PP261201-01", 10)}},
        {"a lot drawn empty elsewhere", {rm("PP261118-01", 30)}, {rm("PP261120-01", 20), rm("PP261125-01", 10)}},
        {"the rest joins a row of the same lot",
         {rm("PP261120-01", 30), rm("PP261125-01", 10)},
         {rm("PP261120-01", 20), rm("PP261125-01", 20)}},
        {"only whole units of a fractional stock, then lot 0",
         {sm("CP261001-01", 15)},
         {sm("CP261001-01", 12), sm("0", 3)}},
        {"lot 0 and give-backs stay", {rm("0", 40), rm("PP261120-01", -5)}, {rm("0", 40), rm("PP261120-01", -5)}},
        {"no stock anywhere", {ConsumedLot{"FG9999", "X-01", 7}}, {ConsumedLot{"FG9999", "0", 7}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawAgainstStock(c.asked, now), c.drawn) << c.name;
}

} // namespace
