#include "quality/InspectionSave.h"

#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "fixtures/DemoPlantFixture.h"
#include "fixtures/QtPrinters.h"

#include <barrier>
#include <gtest/gtest.h>
#include <thread>

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

const QString kLocation = QStringLiteral("자주검사등록");

// Today's order 003 on the paint line (FG1001, day shift): nothing saved yet. Its standard has an
// item without limits, a colour check and a film thickness of at least 25.
InspectionEntry paintLineEntry()
{
    InspectionEntry entry;
    entry.job = {u("20261215003001"), u("FG1001"), u("QS-FG1001"), 1};
    entry.passed = true;
    entry.quantity = 380;
    entry.inspectorNo = u("E1007");
    entry.items = {
        {u("QS-FG1001-01"), {u("OK"), u("OK"), u("")}, u(""), u("합격"), u("")},
        {u("QS-FG1001-02"), {u("양호"), u(""), u("")}, u(""), u("합격"), u("")},
        {u("QS-FG1001-03"), {u("27.5"), u("26.1"), u("")}, u(""), u("합격"), u("도막 균일")},
    };
    return entry;
}

// Yesterday's night order 003 on 사출기 5호기 (FG1005): nothing saved yet.
InspectionEntry nightMouldingEntry()
{
    InspectionEntry entry;
    entry.job = {u("20261214003001"), u("FG1005"), u("QS-FG1005"), 0};
    entry.passed = false;
    entry.quantity = 240;
    entry.inspectorNo = u("E1006");
    entry.items = {
        {u("QS-FG1005-01"), {u("OK"), u("NG"), u("")}, u(""), u("불합격"), u("은줄")},
        {u("QS-FG1005-02"), {u("420.2"), u("419.6"), u("")}, u(""), u("합격"), u("")},
    };
    return entry;
}

// Today's order 002 on 사출기 2호기 (SF2001, day shift), whose inspection the demo saved at 08:40,
// now with the last piece of every item.
InspectionEntry savedMouldingEntry()
{
    InspectionEntry entry;
    entry.job = {u("20261215002001"), u("SF2001"), u("QS-SF2001"), 1};
    entry.passed = false;
    entry.complete = true;
    entry.quantity = 400;
    entry.inspectorNo = u("E1003");
    const char* const last[] = {"OK", "양호", "1820.1", "3.12", "2348", "0.9", "171"};
    for (int i = 0; i < 7; ++i) {
        InspectionItemEntry item{u("QS-SF2001-0") + QString::number(i + 1), {}, u(""), u("합격"), u("")};
        item.samples[2] = u(last[i]);
        entry.items << item;
    }
    entry.items[3].verdict = u("불합격");
    return entry;
}

class InspectionSaveTest : public DemoPlantFixture {
protected:
    InspectionSaveResult save(const InspectionEntry& entry, const QDateTime& at)
    {
        return saveInspection(terminal.db, entry, u("E1001"), at, kLocation);
    }
    Rows rows(const QString& sql, const QVariantList& values = {})
    {
        Rows out;
        terminal.db.queryAt({sql, values}, QStringLiteral("test"), out);
        return out;
    }
    // Every inspection row as text, to tell that a refused save wrote nothing.
    QString allInspectionRows()
    {
        QStringList lines;
        for (const char* table : {"Q_CHOJUNGJONGTEST_RESULT", "Q_CHOJUNGJONGTEST_RESULT_SUB"}) {
            const Rows r = rows(QStringLiteral("SELECT * FROM ") + u(table));
            for (const QVariantList& row : r.rows) {
                QStringList fields;
                for (const QVariant& v : row)
                    fields << (v.isNull() ? u("<null>") : v.toString());
                lines << fields.join(u'|');
            }
        }
        lines.sort();
        return lines.join(u'\n');
    }
};

TEST_P(InspectionSaveTest, FirstSaveNumbersByDateAndInsertsLaterSavesUpdateAndKeepTheNumber)
{
    const InspectionSaveResult first = save(paintLineEntry(), {QDate(2026, 12, 16), QTime(8, 5, 9)});
    ASSERT_TRUE(first.result.committed) << terminal.notifier.texts().join(u'|').toStdString();
    EXPECT_EQ(first.insertedNumber, u("20261216001"));
    const Rows result = rows(QStringLiteral(
        "SELECT prod_no, process_test_num, process_test_check, process_test_result, process_test_select,"
        " process_test_su, process_tester_id, lot_no, process_test_date, process_pass_su, process_bad_su, process_num,"
        " process_juya, bigo, last_date, last_time, user_id FROM Q_CHOJUNGJONGTEST_RESULT WHERE seq = "
        "'20261215003001'"));
    ASSERT_EQ(result.size(), 1);
    QStringList written;
    for (const QVariant& v : result.rows.first())
        written << (v.isNull() ? u("<null>") : v.toString());
    EXPECT_EQ(written, QStringList({"", "QS-FG1001", "0", "1", "0", "380", "E1007", "", "2026-12-16", "380", "0",
                                    "20261216001", "1", "", "2026-12-16", "080509", "E1001"}));
    const Rows items = rows(QStringLiteral("SELECT process_test_num_sub, x1, x2, x3, x9, process_test_result_sub,"
                                           " contents_sub, process_num, process_juya, process_test_date, time"
                                           " FROM Q_CHOJUNGJONGTEST_RESULT_SUB WHERE seq = '20261215003001'"
                                           " ORDER BY process_test_num_sub"));
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.rows[2], QVariantList({u("QS-FG1001-03"), u("27.5"), u("26.1"), u(""), u(""), u("합격"),
                                           u("도막 균일"), u("20261216001"), 1, u("2026-12-16"), u("")}))
        << "written empty on insert as on update, not NULL";

    // Another job's first inspection on the same date takes the next number.
    const InspectionSaveResult other = save(nightMouldingEntry(), {QDate(2026, 12, 16), QTime(9, 0)});
    ASSERT_TRUE(other.result.committed);
    EXPECT_EQ(other.insertedNumber, u("20261216002"));

    // The next day the paint line's inspection is completed: the same rows change, number and date stay.
    InspectionEntry completed = paintLineEntry();
    completed.passed = false;
    completed.complete = true;
    completed.inspectorNo = u("E1005");
    completed.items[2].samples = {u("27.5"), u("26.1"), u("24.2")};
    completed.items[2].verdict = u("불합격");
    const InspectionSaveResult again = save(completed, {QDate(2026, 12, 17), QTime(7, 10)});
    ASSERT_TRUE(again.result.committed);
    EXPECT_EQ(again.insertedNumber, QString()) << "updated";
    EXPECT_EQ(rows(QStringLiteral("SELECT process_num, process_test_date, process_test_check, process_test_result,"
                                  " process_pass_su, process_bad_su, process_tester_id, last_date"
                                  " FROM Q_CHOJUNGJONGTEST_RESULT WHERE seq = '20261215003001'"))
                  .rows,
              QList<QVariantList>(
                  {{u("20261216001"), u("2026-12-16"), u("1"), u("0"), 0, 380, u("E1005"), u("2026-12-17")}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT x3, process_test_result_sub, process_num FROM Q_CHOJUNGJONGTEST_RESULT_SUB"
                                  " WHERE seq = '20261215003001' ORDER BY process_test_num_sub"))
                  .rows,
              QList<QVariantList>({{u(""), u("합격"), u("20261216001")},
                                   {u(""), u("합격"), u("20261216001")},
                                   {u("24.2"), u("불합격"), u("20261216001")}}));
}

// The saved inspection of today's order 002 was made against another standard number, or the
// standard has gained an item since: an update would match no row, so nothing is written.
TEST_P(InspectionSaveTest, AnUpdateThatMatchesNoRowWritesNothingAndSaysWhy)
{
    const QDateTime at(QDate(2026, 12, 15), QTime(11, 20));
    InspectionEntry newItem = savedMouldingEntry();
    newItem.items << InspectionItemEntry{u("QS-SF2001-08"), {u(""), u(""), u("OK")}, u(""), u("합격"), u("")};
    const struct {
        const char* why;
        const char* change;
        InspectionEntry entry;
    } cases[] = {
        {"saved against an earlier standard",
         "UPDATE Q_CHOJUNGJONGTEST_RESULT SET process_test_num = 'QS-SF2001-R0' WHERE seq = '20261215002001'",
         savedMouldingEntry()},
        {"an item the saved inspection does not have", "", newItem},
    };
    for (const auto& c : cases) {
        if (*c.change)
            ASSERT_TRUE(exec(u(c.change)));
        const QString before = allInspectionRows();
        const InspectionSaveResult saved = save(c.entry, at);
        EXPECT_FALSE(saved.result.committed) << c.why;
        EXPECT_EQ(saved.result.refusal, kInspectionMismatch) << c.why;
        EXPECT_EQ(allInspectionRows(), before) << c.why;
        if (*c.change)
            ASSERT_TRUE(exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_RESULT SET process_test_num = 'QS-SF2001'")));
    }
    // Matching rows again, the same save goes through.
    EXPECT_TRUE(save(savedMouldingEntry(), at).result.committed);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT_SUB WHERE x3 <> ''"))
                  .rows.first()
                  .value(0)
                  .toInt(),
              7);
}

// A later save writes the rows one update per item writes, on every engine (PostgreSQL sends the
// items as one): two jobs' same inspection (each its own number), saved twice, one through the save
// and one item by item, over rows in which another system left NULLs.
TEST_P(InspectionSaveTest, ALaterSaveWritesWhatOneUpdatePerItemWrites)
{
    const QDateTime first(QDate(2026, 12, 16), QTime(8, 5));
    const QDateTime later(QDate(2026, 12, 17), QTime(7, 10, 30));
    InspectionEntry saved = paintLineEntry();
    InspectionEntry byItem = paintLineEntry();
    byItem.job.seq = u("20261215003999");
    ASSERT_TRUE(save(saved, first).result.committed && save(byItem, first).result.committed);
    ASSERT_TRUE(exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_RESULT_SUB SET x9 = NULL, contents_sub = NULL,"
                                    " process_test_date = NULL, process_check = NULL")));
    for (InspectionEntry* entry : {&saved, &byItem}) {
        entry->items[0].samples = {u("OK"), u("NG"), u("OK")};
        entry->items[1].verdict = u("불합격");
        entry->items[2].samples = {u("27.5"), u("26.1"), u("24.2")};
        entry->items[2].remark = u("두께 '편차'");
        entry->items[2].samples[8] = u("0");
    }
    ASSERT_TRUE(save(saved, later).result.committed);
    StatementList updates{inspectionResultUpdate(byItem, u("E1001"), later)};
    for (const InspectionItemEntry& item : byItem.items)
        updates << inspectionItemUpdate(byItem, item, u("E1001"), later);
    ASSERT_TRUE(terminal.db.ExecSqlList(updates, kLocation));

    const auto itemRows = [&](const QString& seq) {
        return rows(QStringLiteral("SELECT process_test_num, process_test_num_sub, process_test_date, product_code,"
                                   " x1, x2, x3, x4, x5, x6, x7, x8, x9, process_check,"
                                   " process_test_result_sub, process_juya, contents_sub, time, last_date,"
                                   " last_time, user_id FROM Q_CHOJUNGJONGTEST_RESULT_SUB WHERE seq = ?"
                                   " ORDER BY process_test_num_sub"),
                    {seq})
            .rows;
    };
    const QList<QVariantList> written = itemRows(saved.job.seq);
    const QList<QVariantList> expected = itemRows(byItem.job.seq);
    ASSERT_EQ(written.size(), 3);
    ASSERT_EQ(expected.size(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < expected[r].size(); ++c) {
            EXPECT_EQ(written[r][c].isNull(), expected[r][c].isNull()) << r << "," << c;
            EXPECT_EQ(written[r][c], expected[r][c]) << r << "," << c;
        }
    EXPECT_TRUE(written[2][2].isNull()) << "a column the save does not write keeps its NULL";
    EXPECT_EQ(written[2][12], u("0"));
    EXPECT_EQ(written[2][16], u("두께 '편차'"));
    EXPECT_EQ(written[2][19], u("071030"));
}

TEST_P(InspectionSaveTest, PastTheLastNumberOfADateTheFirstSaveIsRefused)
{
    ASSERT_TRUE(exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_RESULT SET process_num = '20261215999'")));
    const QString before = allInspectionRows();
    const InspectionSaveResult saved = save(paintLineEntry(), {QDate(2026, 12, 15), QTime(10, 0)});
    EXPECT_FALSE(saved.result.committed);
    EXPECT_TRUE(saved.result.refusal.contains(u("20261215"))) << saved.result.refusal.toStdString();
    EXPECT_EQ(allInspectionRows(), before);
}

TEST_P(InspectionSaveTest, DeleteRemovesTheJobAndShiftsInspectionOnly)
{
    ASSERT_TRUE(save(paintLineEntry(), {QDate(2026, 12, 15), QTime(10, 0)}).result.committed);
    ASSERT_TRUE(deleteInspection(terminal.db, savedMouldingEntry().job, kLocation));
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT seq FROM Q_CHOJUNGJONGTEST_RESULT")).rows,
              QList<QVariantList>({{u("20261215003001")}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT seq FROM Q_CHOJUNGJONGTEST_RESULT_SUB")).rows,
              QList<QVariantList>({{u("20261215003001")}}));
}

INSTANTIATE_TEST_SUITE_P(Engines, InspectionSaveTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

// Two terminals, each on its own connection, save at the same moment, round after round: first the
// first inspection of the same job and shift (both saves succeed, one inserts and one updates, and
// the job and shift keep one result row with one row per item), then the first inspections of two
// other jobs (each takes a number of its own).
TEST(InspectionSaveConcurrency, TwoTerminalsNeverMakeTwoInspectionsOfOneJobAndShiftNorShareANumber)
{
    for (DbEngine engine : availableEngines()) {
        SCOPED_TRACE(engineTestName(engine));
        TestDatabase database(engine);
        TestTerminal plant(database);
        ASSERT_TRUE(createSchema(plant.db));
        ASSERT_TRUE(seedDemoPlant(plant.db, {QStringLiteral("127.0.0.1"), plant.clock.today()}));

        constexpr int kRounds = 30;
        constexpr int kPhases = 2; // 0: one job and shift from both terminals; 1: a job each
        InspectionEntry paintLineNight = paintLineEntry();
        paintLineNight.job.shiftCode = 0;
        const InspectionEntry entries[kPhases][2] = {{paintLineEntry(), paintLineEntry()},
                                                     {nightMouldingEntry(), paintLineNight}};
        InspectionSaveResult results[kRounds][kPhases][2];
        std::barrier sync(3);
        const auto terminalRun = [&](int t) {
            TestTerminal terminal(database);
            const QString userId = QStringLiteral("E100%1").arg(t + 1);
            for (int round = 0; round < kRounds; ++round) {
                for (int phase = 0; phase < kPhases; ++phase) {
                    sync.arrive_and_wait();
                    results[round][phase][t] =
                        saveInspection(terminal.db, entries[phase][t], userId, terminal.clock.now(), kLocation);
                    sync.arrive_and_wait();
                }
            }
        };
        std::thread first(terminalRun, 0);
        std::thread second(terminalRun, 1);

        const auto count = [&](const char* table) {
            return plant.db
                .QueryValue({QStringLiteral("SELECT COUNT(*) FROM ") + u(table) +
                                 QStringLiteral(" WHERE seq = '20261215003001' AND process_juya = 1"),
                             {}},
                            QStringLiteral("test"))
                .toInt();
        };
        for (int round = 0; round < kRounds; ++round) {
            QStringList numbers;
            for (int phase = 0; phase < kPhases; ++phase) {
                sync.arrive_and_wait();
                sync.arrive_and_wait();
                for (const InspectionSaveResult& result : results[round][phase]) {
                    EXPECT_TRUE(result.result.committed) << "round " << round << " phase " << phase;
                    if (!result.insertedNumber.isEmpty())
                        numbers << result.insertedNumber;
                }
            }
            EXPECT_EQ(numbers.size(), 3) << "round " << round << ": one insert, then two";
            numbers.removeDuplicates();
            EXPECT_EQ(numbers.size(), 3) << "round " << round << ": every inspection a number of its own";
            EXPECT_EQ(count("Q_CHOJUNGJONGTEST_RESULT"), 1) << "round " << round;
            EXPECT_EQ(count("Q_CHOJUNGJONGTEST_RESULT_SUB"), 3) << "round " << round;
            for (const auto& phase : entries)
                for (const InspectionEntry& entry : phase)
                    EXPECT_TRUE(deleteInspection(plant.db, entry.job, kLocation));
        }
        first.join();
        second.join();
    }
}

} // namespace
