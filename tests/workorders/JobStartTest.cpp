#include "workorders/JobStart.h"

#include "workorders/WorkListFixture.h"

#include <QSet>

#include <barrier>
#include <functional>
#include <thread>

namespace {

class JobStartTest : public PlantTest {
protected:
    JobStartRequest read(const QString& seq)
    {
        const std::optional<JobStartRequest> request = readWorkOrderForStart(terminal.db, seq, QStringLiteral("test"));
        EXPECT_TRUE(request.has_value()) << seq.toStdString();
        return request.value_or(JobStartRequest{});
    }
    JobStartResult start(const JobStartRequest& request)
    {
        return startJob(terminal.db, request, signIn, terminal.clock, QStringLiteral("test"));
    }
};

TEST_P(JobStartTest, NumbersTheJobFromTheOrderDateAndStartsItToday)
{
    const JobStartResult started = start(read(QStringLiteral("20261214004001")));
    ASSERT_TRUE(started.result.committed) << terminal.notifier.texts().join(u'|').toStdString();
    // Yesterday's jobs 001 to 003 exist: the job is numbered from the order's date, not today's.
    EXPECT_EQ(started.numbers.opSeq, QStringLiteral("20261214004"));
    EXPECT_EQ(started.numbers.opSeqSub, QStringLiteral("20261214004001"));

    Rows job;
    ASSERT_TRUE(
        terminal.db.OpenRows({QStringLiteral("SELECT Prod_no, Seq, Op_Seq, Equipment_Code, Product_Code, JisiQty,"
                                             " Qty, Bad_Qty, Sdate, Stime, Edate, Etime, JISI_DATE, jakup_Date,"
                                             " User_id FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = ?"),
                              {started.numbers.opSeqSub}},
                             QStringLiteral("test"), job));
    const QStringList expected{
        "20261214004", "20261214004001", "20261214004", "R003", "FG1003", "300",        "0",
        "0",           "2026-12-15",     "09:30",       "",     "",       "2026-12-14", "2026-12-14",
        "E1001"};
    QStringList actual;
    for (const QVariant& v : job.rows.first())
        actual << v.toString();
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(orderState(QStringLiteral("20261214004001")), QStringLiteral("2"));
}

TEST_P(JobStartTest, AMultiJobMachineStartsWhileItRunsAnotherOrder)
{
    ASSERT_EQ(orderState(QStringLiteral("20261214003001")), QStringLiteral("2")) << "R005 runs yesterday's 003";
    addOrder(QStringLiteral("20261215010"), QStringLiteral("PR10"), QStringLiteral("R005"), QStringLiteral("FG1005"),
             QStringLiteral("2026-12-15"));
    const JobStartResult started = start(read(QStringLiteral("20261215010001")));
    ASSERT_TRUE(started.result.committed);
    EXPECT_EQ(started.numbers.opSeq, QStringLiteral("20261215005")) << "today's jobs 001-004 exist";
}

// A start refused inside its transaction writes nothing: no production row, the order unchanged.
TEST_P(JobStartTest, RefusesInsideTheTransactionAndWritesNothing)
{
    struct Case {
        const char* name;
        const char* machine;
        std::function<void(JobStartRequest&)> meanwhile;
        const char* refusal;
    };
    const auto setState = [this](const char* state) {
        return [this, state](JobStartRequest& r) {
            exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = ? WHERE seq = ?"),
                 {QString::fromUtf8(state), r.seq});
        };
    };
    const Case cases[] = {
        {"one-job machine busy", "R002", [](JobStartRequest&) {}, "이미 가동중인 설비입니다."},
        {"started elsewhere", "R009", setState("2"), "이미 진행중인 작업입니다."},
        {"finished elsewhere", "R009", setState("3"), "이미 완료된 작업입니다."},
        {"cancelled elsewhere", "R009",
         [this](JobStartRequest& r) { exec(QStringLiteral("DELETE FROM B_JAKUPJISI_MASTER WHERE seq = ?"), {r.seq}); },
         "작업지시를 찾을 수 없습니다."},
        {"no order date", "R009", [](JobStartRequest& r) { r.jisiDate.clear(); }, "지시일자가 올바르지 않아"},
        {"numbers of the day used up", "R009",
         [this](JobStartRequest&) {
             exec(QStringLiteral("INSERT INTO P_SANGSAN_MASTER (Op_Seq, Op_Seq_sub) VALUES ('20261215999', "
                                 "'20261215999001')"));
         },
         "999"},
    };
    int number = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString prodNo = QStringLiteral("20261215%1").arg(number++, 3, 10, QLatin1Char('0'));
        addOrder(prodNo, QStringLiteral("PR10"), QString::fromUtf8(c.machine), QStringLiteral("FG1003"),
                 QStringLiteral("2026-12-15"));
        JobStartRequest request = read(prodNo + QStringLiteral("001"));
        c.meanwhile(request);
        const int jobs = jobCount();
        const QString state = orderState(request.seq);

        const JobStartResult started = start(request);
        EXPECT_FALSE(started.result.committed);
        EXPECT_TRUE(started.result.refusal.contains(QString::fromUtf8(c.refusal)))
            << started.result.refusal.toStdString();
        EXPECT_TRUE(started.numbers.opSeqSub.isEmpty());
        EXPECT_EQ(jobCount(), jobs);
        EXPECT_EQ(orderState(request.seq), state);
    }
    EXPECT_TRUE(terminal.notifier.shown.isEmpty()) << "a refusal is the caller's to show";
}

// A running job's end date and time, and the worker of an order that names none, are empty text:
// plant programs look for running jobs with Edate = '', and NOT NULL columns refuse a NULL.
TEST_P(JobStartTest, EndAndMissingWorkerAreWrittenAsEmptyText)
{
    ASSERT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM B_JAKUPJISI_MASTER"
                                   " WHERE seq = '20261214004001' AND employee_No IS NULL"))
                  .toInt(),
              1)
        << "the order names no worker";
    const JobStartResult started = start(read(QStringLiteral("20261214004001")));
    const JobStartResult continued =
        continueJob(terminal.db, QStringLiteral("20261215006001"), signIn, terminal.clock, QStringLiteral("test"));
    for (const JobStartResult& job : {started, continued}) {
        ASSERT_TRUE(job.result.committed) << terminal.notifier.texts().join(u'|').toStdString();
        for (const char* column : {"Edate", "Etime", "employee_No"}) {
            const QString sql = QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = ? AND ") +
                                QString::fromUtf8(column);
            EXPECT_EQ(value(sql + QStringLiteral(" = ''"), {job.numbers.opSeqSub}).toInt(), 1) << column;
            EXPECT_EQ(value(sql + QStringLiteral(" IS NULL"), {job.numbers.opSeqSub}).toInt(), 0) << column;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, JobStartTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

// Two terminals, each on its own connection, start jobs at the same moment, round after round:
// first two orders of one one-job machine (one each), then the same order of a multi-job machine
// (both). Every start either succeeds with a number of its own or is refused, and exactly one start
// of each pair succeeds.
TEST(JobStartConcurrency, TwoTerminalsNeverRunTwoJobsOnOneMachineOrTwoOfOneOrder)
{
    for (DbEngine engine : availableEngines()) {
        SCOPED_TRACE(engineTestName(engine));
        TestDatabase database(engine);
        TestTerminal plant(database);
        ASSERT_TRUE(createSchema(plant.db));
        ASSERT_TRUE(seedDemoPlant(plant.db, {QStringLiteral("127.0.0.1"), plant.clock.today()}));

        constexpr int kRounds = 40;
        constexpr int kPhases = 2; // 0: two orders of R003; 1: one order of R005 from both terminals
        const auto seqOf = [](int round, int order) {
            return QStringLiteral("20261215%1001").arg(100 + 3 * round + order, 3, 10, QLatin1Char('0'));
        };
        const auto requestOf = [&](int round, int phase, int terminal) {
            const int order = phase == 0 ? terminal : 2;
            JobStartRequest r;
            r.seq = seqOf(round, order);
            r.prodNo = r.seq.left(11);
            r.processCode = QStringLiteral("PR10");
            r.productCode = phase == 0 ? QStringLiteral("FG1003") : QStringLiteral("FG1005");
            r.equipmentCode = phase == 0 ? QStringLiteral("R003") : QStringLiteral("R005");
            r.orderQty = 100;
            r.jisiDate = QStringLiteral("2026-12-15");
            r.employeeSu = 1;
            return r;
        };

        JobStartResult results[kRounds][kPhases][2];
        std::barrier sync(3);
        const auto terminalRun = [&](int t) {
            TestTerminal terminal(database);
            SignInState signIn{QStringLiteral("E100%1").arg(t + 1), {}, {}};
            for (int round = 0; round < kRounds; ++round) {
                for (int phase = 0; phase < kPhases; ++phase) {
                    sync.arrive_and_wait();
                    results[round][phase][t] = startJob(terminal.db, requestOf(round, phase, t), signIn, terminal.clock,
                                                        QStringLiteral("test"));
                    sync.arrive_and_wait();
                }
            }
        };
        std::thread first(terminalRun, 0);
        std::thread second(terminalRun, 1);

        const auto count = [&](const QString& sql) {
            return plant.db.QueryValue({sql, {}}, QStringLiteral("test")).toInt();
        };
        QStringList numbers;
        for (int round = 0; round < kRounds; ++round) {
            // The earlier round's job on R003 ends; this round's orders wait.
            EXPECT_TRUE(plant.db.ExecSql({QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE "
                                                         "equipment_code = 'R003' AND end_yn = '2'"),
                                          {}},
                                         QStringLiteral("test")));
            for (int order = 0; order < 3; ++order) {
                const JobStartRequest r = requestOf(round, order == 2 ? 1 : 0, order == 2 ? 0 : order);
                EXPECT_TRUE(
                    plant.db.ExecSql(insertStatement(QStringLiteral("B_JAKUPJISI_MASTER"),
                                                     {QStringLiteral("prod_no"), QStringLiteral("seq"),
                                                      QStringLiteral("process_code"), QStringLiteral("equipment_code"),
                                                      QStringLiteral("product_code"), QStringLiteral("jisi_date"),
                                                      QStringLiteral("order_qty"), QStringLiteral("end_yn")},
                                                     {r.prodNo, r.seq, r.processCode, r.equipmentCode, r.productCode,
                                                      r.jisiDate, 100, QStringLiteral("1")}),
                                     QStringLiteral("test")));
            }
            for (int phase = 0; phase < kPhases; ++phase) {
                sync.arrive_and_wait();
                sync.arrive_and_wait();
                int committed = 0;
                for (const JobStartResult& result : results[round][phase]) {
                    EXPECT_TRUE(result.result.committed || !result.result.refusal.isEmpty())
                        << "round " << round << ": a start failed instead of succeeding or being refused";
                    if (result.result.committed) {
                        ++committed;
                        numbers << result.numbers.opSeqSub;
                    }
                }
                EXPECT_EQ(committed, 1) << "round " << round << " phase " << phase;
            }
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM B_JAKUPJISI_MASTER WHERE equipment_code = 'R003' AND "
                                           "end_yn = '2'")),
                      1)
                << "round " << round;
        }
        first.join();
        second.join();

        EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), numbers.size()) << "a number was taken twice";
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM (SELECT Seq FROM P_SANGSAN_MASTER GROUP BY Seq "
                                       "HAVING COUNT(*) > 1) twice")),
                  0)
            << "an order has two production rows";
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM B_JAKUPJISI_MASTER J WHERE end_yn = '2' AND NOT EXISTS "
                                       "(SELECT 1 FROM P_SANGSAN_MASTER P WHERE P.Seq = J.seq)")),
                  0)
            << "a running order without its production row";
    }
}

} // namespace
