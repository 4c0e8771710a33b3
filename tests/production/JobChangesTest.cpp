#include "production/JobChanges.h"

#include "production/DayReportFixture.h"
#include "production/DowntimeEntry.h"

#include <barrier>
#include <thread>

namespace {

const QString kLocation = QStringLiteral("test");

// What the database holds of one job: its production rows and its order's state ("-" without an
// order row, "NULL" for a state nobody wrote).
struct JobRows {
    int productionRows;
    QString orderState;
    bool operator==(const JobRows&) const = default;
};

void PrintTo(const JobRows& rows, std::ostream* os)
{
    *os << rows.productionRows << " production row(s), order " << rows.orderState.toStdString();
}

JobRows jobRows(Database& db, const QString& seq, const QString& opSeqSub)
{
    Rows order;
    db.OpenQuery({QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE seq = ?"), {seq}}, order);
    const QVariant state = order.isEmpty() ? QVariant(QStringLiteral("-")) : order.rows.first().value(0);
    return {db.QueryValue({QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"), {opSeqSub}},
                          kLocation)
                .toInt(),
            state.isNull() ? QStringLiteral("NULL") : state.toString().trimmed()};
}

using TakeAway = TxResult (*)(Database&, const RunningJob&, const QString&);

const struct Action {
    const char* name;
    TakeAway run;
    const char* endYn;
    QString refusal;
} kActions[] = {
    {"cancel", cancelRunningJob, "1", kCancelFailed},
    {"forced end", forceEndRunningJob, "3", kForcedEndFailed},
};

class JobChangesTest : public DemoPlantFixture {
protected:
    // Today's job 002 taken away, running again: its order in progress with its production row, as a
    // new start leaves it.
    void runToday002Again(const RunningJob& job)
    {
        ASSERT_TRUE(exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE seq = ?"), {job.seq}));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO P_SANGSAN_MASTER (prod_no, seq, op_seq, op_seq_sub, process_code,"
                                        " equipment_code, product_code, qty, bad_qty, sdate, stime)"
                                        " VALUES ('20261215002', ?, '20261215002', ?, 'PR10', 'R002', 'SF2001', 120, 3,"
                                        " '2026-12-15', '08:10')"),
                         {job.seq, job.opSeqSub}));
    }
    // A running job of its own: order `seq` in progress with one production row of 40 good.
    RunningJob insertRunningJob(const QString& seq)
    {
        const QString opSeqSub = seq + QStringLiteral("001");
        EXPECT_TRUE(exec(QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, equipment_code,"
                                        " product_code, jisi_date, order_qty, qty, bad_qty, end_yn)"
                                        " VALUES (?, ?, 'PR10', 'R003', 'FG1003', '2026-12-15', 300, 0, NULL, '2')"),
                         {seq.left(11), seq}));
        EXPECT_TRUE(
            exec(QStringLiteral("INSERT INTO P_SANGSAN_MASTER (prod_no, seq, op_seq, op_seq_sub, process_code,"
                                " equipment_code, product_code, qty, bad_qty, sdate, stime, employee_su)"
                                " VALUES (?, ?, ?, ?, 'PR10', 'R003', 'FG1003', 40, NULL, '2026-12-15', '08:00',"
                                " 2)"),
                 {seq.left(11), seq, seq, opSeqSub}));
        RunningJob job;
        job.seq = seq;
        job.opSeqSub = opSeqSub;
        job.rowIdx =
            value(QStringLiteral("SELECT idx FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"), {opSeqSub}).toLongLong();
        return job;
    }
};

// The day's running job on 사출기 2호기 goes, and only its production row and its order's state
// change: its defects and downtime stay booked.
TEST_P(JobChangesTest, TakingARunningJobAwayRemovesItsRowAndSetsItsOrder)
{
    const auto booked = [&](const char* table, const QString& opSeqSub) {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE op_seq_sub = ?").arg(QString::fromUtf8(table)),
                     {opSeqSub})
            .toInt();
    };
    for (const Action& action : kActions) {
        const RunningJob job = loadRunningJob(terminal.db, toJobHandOver(demojob::kToday002), kLocation);
        ASSERT_TRUE(job.isLoaded());
        const int defects = booked("P_BADQTY", job.opSeqSub);
        const int downtimes = booked("P_BIGADONG", job.opSeqSub);
        ASSERT_GT(defects + downtimes, 0);

        const TxResult result = action.run(terminal.db, job, kLocation);
        EXPECT_TRUE(result.committed) << action.name << result.refusal.toStdString();
        EXPECT_EQ(jobRows(terminal.db, job.seq, job.opSeqSub), (JobRows{0, QString::fromUtf8(action.endYn)}))
            << action.name;
        EXPECT_EQ(booked("P_BADQTY", job.opSeqSub), defects) << action.name;
        EXPECT_EQ(booked("P_BIGADONG", job.opSeqSub), downtimes) << action.name;
        EXPECT_EQ(jobRows(terminal.db, QStringLiteral("20261215003001"), QStringLiteral("20261215003001")),
                  (JobRows{1, QStringLiteral("2")}))
            << "the other running jobs stay";

        // Running again: the order back in progress with a production row, as a new start leaves it.
        ASSERT_NO_FATAL_FAILURE(runToday002Again(job));
    }
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// A stop still open when the job goes ends with it: no open period is left for a production row
// that is gone, and the machine no longer shows stopped.
TEST_P(JobChangesTest, TakingAJobAwayEndsItsOpenStop)
{
    for (const Action& action : kActions) {
        SCOPED_TRACE(action.name);
        const RunningJob job = loadRunningJob(terminal.db, toJobHandOver(demojob::kToday002), kLocation);
        ASSERT_TRUE(job.isLoaded());
        ASSERT_TRUE(
            startDowntime(terminal.db, job, QStringLiteral("E1001"), terminal.clock.now(), kLocation).committed);
        ASSERT_EQ(value(QStringLiteral("SELECT bigadong FROM REAL_TIME WHERE equipment_code = 'R002'")).toString(),
                  QStringLiteral("TRUE"));

        ASSERT_TRUE(action.run(terminal.db, job, kLocation).committed);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM P_BIGADONG WHERE op_seq_sub = ? AND etime IS NULL"
                                       " AND stime IS NOT NULL"),
                        {job.opSeqSub})
                      .toInt(),
                  0);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM P_BIGADONG WHERE op_seq_sub = ? AND etime IS NOT NULL"
                                       " AND edate IS NOT NULL AND bigadong_code = ''"),
                        {job.opSeqSub})
                      .toInt(),
                  1)
            << "the period is kept, ended";
        EXPECT_EQ(value(QStringLiteral("SELECT bigadong FROM REAL_TIME WHERE equipment_code = 'R002'")).toString(),
                  QStringLiteral("FALSE"));

        ASSERT_TRUE(
            exec(QStringLiteral("DELETE FROM P_BIGADONG WHERE op_seq_sub = ? AND bigadong_code = ''"), {job.opSeqSub}));
        ASSERT_NO_FATAL_FAILURE(runToday002Again(job));
    }
}

// Another terminal (or the office) changed the job after this screen loaded it: nothing is written
// and the refusal says the job could not be taken away.
TEST_P(JobChangesTest, NothingIsWrittenUnlessTheJobIsStillRunning)
{
    const struct {
        const char* name;
        const char* elsewhere;
    } cases[] = {
        {"ended elsewhere", "UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE seq = ?1"},
        {"cancelled elsewhere", "DELETE FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?2; UPDATE B_JAKUPJISI_MASTER SET "
                                "end_yn = '1' WHERE seq = ?1"},
        {"forced to an end elsewhere", "DELETE FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?2; UPDATE B_JAKUPJISI_MASTER "
                                       "SET end_yn = '3' WHERE seq = ?1"},
        {"order deleted, production row left", "DELETE FROM B_JAKUPJISI_MASTER WHERE seq = ?1"},
        {"production row deleted, order still running", "DELETE FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?2"},
        {"order state cleared by another system", "UPDATE B_JAKUPJISI_MASTER SET end_yn = NULL WHERE seq = ?1"},
    };
    int n = 0;
    for (const Action& action : kActions) {
        for (const auto& c : cases) {
            const RunningJob job = insertRunningJob(QStringLiteral("20261215%1001").arg(200 + n++));
            for (QString statement : QString::fromUtf8(c.elsewhere).split(QStringLiteral("; "))) {
                QVariantList values;
                if (statement.contains(QStringLiteral("?1")))
                    values << job.seq;
                if (statement.contains(QStringLiteral("?2")))
                    values << job.opSeqSub;
                statement.replace(QStringLiteral("?1"), QStringLiteral("?"))
                    .replace(QStringLiteral("?2"), QStringLiteral("?"));
                ASSERT_TRUE(exec(statement, values)) << c.name;
            }
            const JobRows before = jobRows(terminal.db, job.seq, job.opSeqSub);

            const TxResult result = action.run(terminal.db, job, kLocation);
            EXPECT_FALSE(result.committed) << action.name << ", " << c.name;
            EXPECT_EQ(result.refusal, action.refusal) << action.name << ", " << c.name;
            EXPECT_EQ(jobRows(terminal.db, job.seq, job.opSeqSub), before) << action.name << ", " << c.name;
        }
    }
    EXPECT_TRUE(terminal.notifier.shown.isEmpty()) << "a refusal is no database error";
}

TEST_P(JobChangesTest, CrewSizeIsSavedOnTheJobsRowAlone)
{
    const RunningJob job = insertRunningJob(QStringLiteral("20261215300001"));
    const RunningJob other = insertRunningJob(QStringLiteral("20261215301001"));
    ASSERT_TRUE(saveJobCrew(terminal.db, job, 4, kLocation));
    const auto crewOf = [&](const RunningJob& j) {
        return value(QStringLiteral("SELECT employee_su FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"), {j.opSeqSub})
            .toInt();
    };
    EXPECT_EQ(crewOf(job), 4);
    EXPECT_EQ(crewOf(other), 2);

    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE P_SANGSAN_MASTER")));
    EXPECT_FALSE(saveJobCrew(terminal.db, job, 5, kLocation));
    EXPECT_FALSE(terminal.notifier.shown.isEmpty()) << "the database error is shown and logged";
}

INSTANTIATE_TEST_SUITE_P(Engines, JobChangesTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

// Two terminals take the same job away at the same moment, one cancelling and one ending it by
// force, round after round: exactly one of them commits, the other is refused, and the order ends
// in the winner's state with no production row.
TEST(JobChangesConcurrency, OnlyOneOfTwoTerminalsTakesTheJobAway)
{
    for (DbEngine engine : availableEngines()) {
        SCOPED_TRACE(engineTestName(engine));
        TestDatabase database(engine);
        TestTerminal plant(database);
        ASSERT_TRUE(createSchema(plant.db));
        ASSERT_TRUE(seedDemoPlant(plant.db, {QStringLiteral("127.0.0.1"), plant.clock.today()}));

        constexpr int kRounds = 25;
        qint64 rowIdx[kRounds] = {}; // written before the round's first barrier, read after it
        const auto jobOf = [&](int round) {
            RunningJob job;
            job.seq = QStringLiteral("20261215%1001").arg(400 + round);
            job.opSeqSub = job.seq + QStringLiteral("001");
            job.rowIdx = rowIdx[round];
            return job;
        };
        TxResult results[kRounds][2];
        std::barrier sync(3);
        const auto terminalRun = [&](int t) {
            TestTerminal terminal(database);
            for (int round = 0; round < kRounds; ++round) {
                sync.arrive_and_wait();
                results[round][t] = kActions[t].run(terminal.db, jobOf(round), kLocation);
                sync.arrive_and_wait();
            }
        };
        std::thread first(terminalRun, 0);
        std::thread second(terminalRun, 1);
        for (int round = 0; round < kRounds; ++round) {
            const RunningJob job = jobOf(round);
            EXPECT_TRUE(plant.db.ExecSql(
                {QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, equipment_code, product_code, jisi_date,"
                                " order_qty, end_yn) VALUES (?, ?, 'R003', 'FG1003', '2026-12-15', 100, '2')"),
                 {job.seq.left(11), job.seq}},
                kLocation));
            EXPECT_TRUE(plant.db.ExecSql(
                {QStringLiteral("INSERT INTO P_SANGSAN_MASTER (prod_no, seq, op_seq, op_seq_sub, equipment_code,"
                                " product_code, qty, bad_qty) VALUES (?, ?, ?, ?, 'R003', 'FG1003', 10, 0)"),
                 {job.seq.left(11), job.seq, job.seq, job.opSeqSub}},
                kLocation));
            rowIdx[round] = plant.db
                                .QueryValue({QStringLiteral("SELECT idx FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"),
                                             {job.opSeqSub}},
                                            kLocation)
                                .toLongLong();
            sync.arrive_and_wait();
            sync.arrive_and_wait();
            int winner = -1;
            for (int t = 0; t < 2; ++t) {
                EXPECT_TRUE(results[round][t].committed || results[round][t].refusal == kActions[t].refusal)
                    << "round " << round << ": " << kActions[t].name << " failed instead of being refused";
                if (results[round][t].committed) {
                    EXPECT_EQ(winner, -1) << "round " << round << ": both took the job away";
                    winner = t;
                }
            }
            ASSERT_NE(winner, -1) << "round " << round;
            EXPECT_EQ(jobRows(plant.db, job.seq, job.opSeqSub), (JobRows{0, QString::fromUtf8(kActions[winner].endYn)}))
                << "round " << round;
        }
        first.join();
        second.join();
    }
}

} // namespace
