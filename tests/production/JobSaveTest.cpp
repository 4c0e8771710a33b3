#include "production/JobSave.h"

#include "production/DayReportFixture.h"
#include "production/DefectEntry.h"
#include "production/JobCounts.h"
#include "production/LedgerCheck.h"
#include "workorders/JobStart.h"

#include <tuple>

namespace {

class JobSaveTest : public DemoPlantFixture {
protected:
    // Today's job 002 (SF2001, 120 good and 3 defective saved, on mould MD-86511-01), now at 150
    // and 5 (2 more defects entered), consuming one lot of material.
    RunningJob counted()
    {
        RunningJob job = loadRunningJob(terminal.db, toJobHandOver(demojob::kToday002), QStringLiteral("test"));
        EXPECT_TRUE(job.isLoaded());
        const DefectSave defects = saveDefects(terminal.db, job, {{QStringLiteral("BD04"), 5, {}}},
                                               QStringLiteral("E1003"), terminal.clock.now(), QStringLiteral("test"));
        EXPECT_TRUE(defects.result.committed);
        job.good = 150;
        job.bad = defects.total;
        job.produced = job.good + job.bad;
        return job;
    }
    JobSaveRequest request(bool end)
    {
        return {end,
                QStringLiteral("R002"),
                {{QStringLiteral("FG1004"), QStringLiteral("L-2611-01"), 60}},
                terminal.clock.now(),
                QStringLiteral("E1003"),
                std::nullopt};
    }
    QVariant orderColumn(const char* column)
    {
        return value(QStringLiteral("SELECT %1 FROM B_JAKUPJISI_MASTER WHERE seq = '20261215002001'")
                         .arg(QString::fromLatin1(column)));
    }
    int rowsOfThisJob(const char* table, const char* column)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '20261215002001'")
                         .arg(QString::fromLatin1(table), QString::fromLatin1(column)))
            .toInt();
    }
};

TEST_P(JobSaveTest, AnEndWritesTheResultTheLedgersAndTheShotsOfThisSave)
{
    const JobSaveResult saved = saveJob(terminal.db, counted(), request(true), QStringLiteral("test"));
    ASSERT_TRUE(saved.result.committed) << saved.result.refusal.toStdString();
    EXPECT_EQ(saved.outputLot, QStringLiteral("20261215/A"));
    EXPECT_EQ(orderColumn("end_yn").toString(), QStringLiteral("3"));
    EXPECT_EQ(orderColumn("qty").toDouble(), 150);
    EXPECT_EQ(orderColumn("bad_qty").toDouble(), 5);
    EXPECT_EQ(value(QStringLiteral("SELECT min FROM P_SANGSAN_MASTER WHERE op_seq_sub = '20261215002001'")).toInt(), 80)
        << "from the start, 08:10, to the save's moment, 09:30";
    EXPECT_EQ(value(QStringLiteral("SELECT qty FROM B_METALLIC_COUNT WHERE op_seq_sub = '20261215002001'")).toInt(), 32)
        << "the 32 units since the last save, not the row's 155";
    EXPECT_EQ(
        value(QStringLiteral("SELECT ipgo_su FROM S_PRODUCT_STORE WHERE ipgo_no_sub = '20261215002001'")).toDouble(),
        30);
    EXPECT_EQ(rowsOfThisJob("S_LOT_HISTORY", "ipgo_no_sub"), 1);
    const std::optional<QList<LedgerMismatch>> mismatches = findLedgerMismatches(terminal.db, QStringLiteral("test"));
    ASSERT_TRUE(mismatches.has_value());
    EXPECT_TRUE(mismatches->isEmpty());
}

// A press linked to the terminal counts the mould's life in shots: a four-cavity mould made the 32
// units in 8 shots.
TEST_P(JobSaveTest, ALinkedPressGivesTheMouldItsShotsNotTheUnits)
{
    JobSaveRequest linked = request(false);
    linked.pressShots = 8;
    const JobSaveResult saved = saveJob(terminal.db, counted(), linked, QStringLiteral("test"));
    ASSERT_TRUE(saved.result.committed) << saved.result.refusal.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT qty FROM B_METALLIC_COUNT WHERE op_seq_sub = '20261215002001'")).toInt(), 8);
    EXPECT_EQ(value(QStringLiteral("SELECT qty FROM P_SANGSAN_MASTER WHERE op_seq_sub = '20261215002001'")).toInt(),
              150)
        << "the units stay the result";
}

// A screen loaded before another terminal saved, ended or cancelled the job writes nothing, also
// where the job's number was given to another row meanwhile (a start after the cancel).
TEST_P(JobSaveTest, AJobChangedElsewhereIsRefusedAndNothingIsWritten)
{
    const RunningJob stale = counted();
    const char* const sameNumberAgain =
        "INSERT INTO P_SANGSAN_MASTER (prod_no, seq, op_seq, op_seq_sub, process_code, equipment_code,"
        " product_code, qty, bad_qty, sdate, stime, employee_su, employee_no) VALUES ('20261215002',"
        " '20261215002001', '20261215002', '20261215002001', 'PR10', 'R002', 'SF2001', 120, 3, '2026-12-15',"
        " '08:10', 1, 'E1003')";
    const struct {
        const char* name;
        QStringList change;
        const char* undo;
    } cases[] = {
        {"middle-saved elsewhere",
         {"UPDATE P_SANGSAN_MASTER SET qty = 140 WHERE op_seq_sub = '20261215002001'"},
         "UPDATE P_SANGSAN_MASTER SET qty = 120 WHERE op_seq_sub = '20261215002001'"},
        {"defects booked by a save elsewhere",
         {"UPDATE P_SANGSAN_MASTER SET bad_qty = 7 WHERE op_seq_sub = '20261215002001'"},
         "UPDATE P_SANGSAN_MASTER SET bad_qty = 3 WHERE op_seq_sub = '20261215002001'"},
        {"defects entered elsewhere",
         {"UPDATE P_BADQTY SET bad_qty = 9 WHERE op_seq_sub = '20261215002001'"},
         "UPDATE P_BADQTY SET bad_qty = 5 WHERE op_seq_sub = '20261215002001'"},
        {"ended elsewhere",
         {"UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE seq = '20261215002001'"},
         "UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE seq = '20261215002001'"},
        {"cancelled elsewhere", {"DELETE FROM P_SANGSAN_MASTER WHERE op_seq_sub = '20261215002001'"}, nullptr},
        {"its number given to another row", {sameNumberAgain}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& change : c.change)
            ASSERT_TRUE(exec(change));
        const JobSaveResult saved = saveJob(terminal.db, stale, request(true), QStringLiteral("test"));
        EXPECT_FALSE(saved.result.committed);
        EXPECT_EQ(saved.result.refusal, kJobChangedElsewhere);
        EXPECT_EQ(rowsOfThisJob("S_PRODUCT_STORE", "ipgo_no_sub"), 0);
        EXPECT_EQ(rowsOfThisJob("B_METALLIC_COUNT", "op_seq_sub"), 0);
        EXPECT_EQ(orderColumn("qty").toDouble(), 120);
        if (c.undo) {
            ASSERT_TRUE(exec(QString::fromUtf8(c.undo)));
        }
    }
    EXPECT_TRUE(saveJob(terminal.db, counted(), request(false), QStringLiteral("test")).result.committed)
        << "loaded again, the save goes through";
    EXPECT_EQ(orderColumn("end_yn").toString(), QStringLiteral("2")) << "a middle save keeps the order running";
}

// A count below what was saved is refused before anything is written: the save would book material
// for units that were never made (120 good and 3 defective saved).
TEST_P(JobSaveTest, ACountBelowTheSavedOneIsRefused)
{
    const struct {
        double good, bad;
    } cases[] = {{100, 3}, {120, 1}, {0, 0}};
    for (const auto& c : cases) {
        RunningJob job = loadRunningJob(terminal.db, toJobHandOver(demojob::kToday002), QStringLiteral("test"));
        job.good = c.good;
        job.bad = c.bad;
        const JobSaveResult saved = saveJob(terminal.db, job, request(false), QStringLiteral("test"));
        EXPECT_EQ(saved.result.refusal, kCountBelowSaved) << c.good << " + " << c.bad;
        EXPECT_EQ(rowsOfThisJob("S_PRODUCT_STORE", "culgo_no_sub"), 0);
        EXPECT_EQ(orderColumn("qty").toDouble(), 120);
    }
}

// A continued order has several production rows: its counts are theirs together, the earlier
// jobs' among them, however often the last one is saved.
TEST_P(JobSaveTest, TheOrderCountsEveryProductionRowOfIt)
{
    const QString seq = QStringLiteral("20261215001001"); // today's order 001, finished on R001
    const int earlierGood = value(QStringLiteral("SELECT SUM(qty) FROM P_SANGSAN_MASTER WHERE seq = ?"), {seq}).toInt();
    const int earlierBad =
        value(QStringLiteral("SELECT SUM(bad_qty) FROM P_SANGSAN_MASTER WHERE seq = ?"), {seq}).toInt();
    ASSERT_GT(earlierGood, 0);
    const JobStartResult continued = continueJob(terminal.db, seq, signIn, terminal.clock, QStringLiteral("test"));
    ASSERT_TRUE(continued.result.committed) << continued.result.refusal.toStdString();
    RunningJob job = loadRunningJob(
        terminal.db, {QStringLiteral("PR10"), QStringLiteral("R001"), seq, {}, continued.numbers.opSeqSub},
        QStringLiteral("test"));
    ASSERT_TRUE(job.isLoaded());
    for (const auto& [good, bad, end] : {std::tuple{30, 1, false}, std::tuple{50, 2, true}}) {
        job.good = good;
        job.bad = saveDefects(terminal.db, job, {{QStringLiteral("BD01"), bad, {}}}, QStringLiteral("E1003"),
                              terminal.clock.now(), QStringLiteral("test"))
                      .total;
        JobSaveRequest save = request(end);
        save.equipmentCode = QStringLiteral("R001");
        ASSERT_TRUE(saveJob(terminal.db, job, save, QStringLiteral("test")).result.committed);
        job.savedGood = good;
        job.savedBad = bad;
        EXPECT_EQ(value(QStringLiteral("SELECT qty FROM B_JAKUPJISI_MASTER WHERE seq = ?"), {seq}).toInt(),
                  earlierGood + good);
        EXPECT_EQ(value(QStringLiteral("SELECT bad_qty FROM B_JAKUPJISI_MASTER WHERE seq = ?"), {seq}).toInt(),
                  earlierBad + bad);
    }
}

// An end time corrected on the day report is what the save writes, and the minutes run to it: over
// midnight for a night job.
TEST_P(JobSaveTest, ATypedEndTimeIsWrittenWithTheMinutesToIt)
{
    const struct {
        HandOver job;
        const char* endTime;
        const char* endDate;
    } cases[] = {
        {demojob::kToday002, "10:00", "2026-12-15"},
        {demojob::kYesterday003, "06:00", "2026-12-15"},
    };
    for (const auto& c : cases) {
        RunningJob job = loadRunningJob(terminal.db, toJobHandOver(c.job), QStringLiteral("test"));
        ASSERT_TRUE(job.isLoaded()) << c.job.seq;
        job.endTime = QString::fromUtf8(c.endTime);
        job.endTimeTyped = true;
        JobSaveRequest save = request(true);
        save.equipmentCode = job.equipmentCode;
        ASSERT_TRUE(saveJob(terminal.db, job, save, QStringLiteral("test")).result.committed) << c.job.seq;
        const QVariantList row = terminal.db.QueryFirstRow(
            {QStringLiteral("SELECT sdate, stime, edate, etime, min FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"),
             {job.opSeqSub}},
            QStringLiteral("test"));
        const QDateTime start(QDate::fromString(row.value(0).toString(), Qt::ISODate),
                              QTime::fromString(row.value(1).toString(), QStringLiteral("HH:mm")));
        const QDateTime end(QDate::fromString(row.value(2).toString(), Qt::ISODate),
                            QTime::fromString(row.value(3).toString(), QStringLiteral("HH:mm")));
        EXPECT_EQ(row.value(2).toString(), QString::fromUtf8(c.endDate)) << c.job.seq;
        EXPECT_EQ(row.value(3).toString(), QString::fromUtf8(c.endTime)) << c.job.seq;
        EXPECT_EQ(row.value(4).toInt(), start.secsTo(end) / 60) << c.job.seq << ": MIN agrees with the times";
    }
}

TEST_P(JobSaveTest, AFailingStatementLeavesEveryTableAsItWas)
{
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE S_LOT_HISTORY")));
    const JobSaveResult saved = saveJob(terminal.db, counted(), request(true), QStringLiteral("test"));
    EXPECT_FALSE(saved.result.committed);
    EXPECT_TRUE(saved.result.refusal.isEmpty()) << "a failure, not a refusal";
    EXPECT_EQ(orderColumn("end_yn").toString(), QStringLiteral("2"));
    EXPECT_EQ(orderColumn("qty").toDouble(), 120);
    EXPECT_EQ(rowsOfThisJob("S_PRODUCT_STORE", "ipgo_no_sub"), 0);
    EXPECT_EQ(
        value(QStringLiteral("SELECT lot_no FROM P_SANGSAN_MASTER WHERE op_seq_sub = '20261215002001'")).toString(),
        QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, JobSaveTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
