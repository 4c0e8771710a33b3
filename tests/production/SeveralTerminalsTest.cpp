// Several terminals on one plant, each on a connection of its own: what one of them changed is
// never overwritten, inherited or drawn twice by another whose screen still shows the job as it
// loaded it.
#include "fixtures/DemoPlantFixture.h"
#include "production/DayReportFixture.h"
#include "production/DefectEntry.h"
#include "production/DowntimeEntry.h"
#include "production/JobChanges.h"
#include "production/JobSave.h"
#include "production/RunningJob.h"
#include "workorders/JobStart.h"

#include <QRegularExpression>

#include <functional>

namespace {

const QString kLocation = QStringLiteral("test");
// Today's order 004, not started, on 사출기 3호기; order 005 on the assembly line, not started.
const QString kOrder004 = QStringLiteral("20261215004001");
const QString kOrder005 = QStringLiteral("20261215005001");
// A lot of RM3001 that two saves both ask 80 of, and the priority lot the rest goes to.
const QString kSharedLot = QStringLiteral("PP261130-99");

class SeveralTerminals;
struct Case {
    const char* name;
    std::function<void(SeveralTerminals&)> run;
};
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class SeveralTerminals : public ::testing::WithParamInterface<std::tuple<DbEngine, Case>>, public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(createSchema(a.db));
        ASSERT_TRUE(seedDemoPlant(a.db, {QStringLiteral("127.0.0.1"), a.clock.today()}));
        signIn.gEmployeeNo = QStringLiteral("E1001");
    }

public:
    RunningJob load(TestTerminal& t, const QString& equipment, const QString& opSeqSub)
    {
        return loadRunningJob(t.db, {QStringLiteral("PR10"), equipment, {}, {}, opSeqSub}, kLocation);
    }
    RunningJob load(TestTerminal& t, const HandOver& job)
    {
        return loadRunningJob(t.db, toJobHandOver(job), kLocation);
    }
    // Starts the order at terminal `t` and loads its job there.
    RunningJob start(TestTerminal& t, const QString& seq)
    {
        const std::optional<JobStartRequest> request = readWorkOrderForStart(t.db, seq, kLocation);
        EXPECT_TRUE(request);
        const JobStartResult started = startJob(t.db, *request, signIn, t.clock, kLocation);
        EXPECT_TRUE(started.result.committed) << started.result.refusal.toStdString();
        return load(t, request->equipmentCode, started.numbers.opSeqSub);
    }
    JobSaveRequest saveRequest(bool end, const RunningJob& job, QList<ConsumedLot> lots = {})
    {
        return {end, job.equipmentCode, std::move(lots), a.clock.now(), signIn.gEmployeeNo, std::nullopt};
    }
    DefectSave defects(TestTerminal& t, const RunningJob& job, int qty)
    {
        // As the dialog lists every code of the process: the demo job's 3 of BD04 taken away.
        return saveDefects(t.db, job,
                           {{QStringLiteral("BD01"), qty, QString()}, {QStringLiteral("BD04"), 0, QString()}},
                           signIn.gEmployeeNo, t.clock.now(), kLocation);
    }
    QVariant value(const QString& sql, const QVariantList& values = {})
    {
        return a.db.QueryValue({sql, values}, kLocation);
    }
    int count(const QString& sql, const QVariantList& values = {}) { return value(sql, values).toInt(); }
    QString orderState(const QString& seq)
    {
        return value(QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE seq = ?"), {seq}).toString();
    }
    double lotStock(const QString& component, const QString& lot)
    {
        return value(QStringLiteral("SELECT SUM(COALESCE(ipgo_su, 0)) - SUM(COALESCE(culgo_su, 0)) FROM S_PRODUCT_STORE"
                                    " WHERE product_code = ? AND lot_no = ?"),
                     {component, lot})
            .toDouble();
    }

    TestDatabase database{std::get<0>(GetParam())};
    TestTerminal a{database};
    TestTerminal b{database};
    TestTerminal c{database};
    SignInState signIn;
};

const Case kCases[] = {
    {"a number still carried by a cancelled job's rows is not handed out again",
     [](SeveralTerminals& t) {
         const RunningJob cancelled = t.start(t.a, kOrder004);
         ASSERT_TRUE(t.defects(t.a, cancelled, 2).result.committed);
         ASSERT_TRUE(cancelRunningJob(t.b.db, t.load(t.b, QStringLiteral("R003"), cancelled.opSeqSub), kLocation));
         const RunningJob next = t.start(t.c, kOrder005);
         EXPECT_NE(next.opSeqSub, cancelled.opSeqSub);
         EXPECT_GT(next.opSeqSub, cancelled.opSeqSub);
         EXPECT_EQ(t.count(QStringLiteral("SELECT COUNT(*) FROM P_BADQTY WHERE op_seq_sub = ?"), {next.opSeqSub}), 0)
             << "the new job inherits no defects";
     }},
    {"a stale end writes nothing into the job started after its cancel",
     [](SeveralTerminals& t) {
         RunningJob stale = t.load(t.a, demojob::kToday002);
         stale.good += 30;
         ASSERT_TRUE(cancelRunningJob(t.b.db, t.load(t.b, demojob::kToday002), kLocation));
         const RunningJob again = t.start(t.b, QStringLiteral("20261215002001"));
         const JobSaveResult saved = saveJob(t.a.db, stale, t.saveRequest(true, stale), kLocation);
         EXPECT_EQ(saved.result.refusal, kJobChangedElsewhere);
         EXPECT_EQ(t.count(QStringLiteral("SELECT qty FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"), {again.opSeqSub}),
                   0);
         EXPECT_EQ(t.orderState(again.seq), QStringLiteral("2")) << "the order runs on";
     }},
    {"a stale end writes nothing into another row given its number",
     [](SeveralTerminals& t) {
         RunningJob stale = t.load(t.a, demojob::kToday002);
         stale.good += 30;
         ASSERT_TRUE(cancelRunningJob(t.b.db, t.load(t.b, demojob::kToday002), kLocation));
         // Another system (or an older terminal) numbered a job of order 004 as the cancelled one was.
         ASSERT_TRUE(t.b.db.ExecSqlList(
             {{QStringLiteral("INSERT INTO P_SANGSAN_MASTER (prod_no, seq, op_seq, op_seq_sub, equipment_code,"
                              " product_code, qty, bad_qty) VALUES ('20261215004', ?, '20261215002', ?, 'R002',"
                              " 'FG1003', 5, 0)"),
               {kOrder004, stale.opSeqSub}},
              {QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE seq = ?"), {kOrder004}}},
             kLocation));
         EXPECT_EQ(saveJob(t.a.db, stale, t.saveRequest(true, stale), kLocation).result.refusal, kJobChangedElsewhere);
         EXPECT_EQ(forceEndRunningJob(t.a.db, stale, kLocation).refusal, kForcedEndFailed);
         EXPECT_EQ(cancelRunningJob(t.a.db, stale, kLocation).refusal, kCancelFailed);
         EXPECT_EQ(t.count(QStringLiteral("SELECT qty FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"), {stale.opSeqSub}),
                   5);
         EXPECT_EQ(t.orderState(kOrder004), QStringLiteral("2"));
         EXPECT_EQ(t.orderState(stale.seq), QStringLiteral("1")) << "cancelled, as the other terminal left it";
     }},
    {"a stale forced end deletes nothing of the job started after its cancel",
     [](SeveralTerminals& t) {
         const RunningJob stale = t.load(t.a, demojob::kToday002);
         ASSERT_TRUE(cancelRunningJob(t.b.db, t.load(t.b, demojob::kToday002), kLocation));
         const RunningJob again = t.start(t.b, QStringLiteral("20261215002001"));
         EXPECT_EQ(forceEndRunningJob(t.a.db, stale, kLocation).refusal, kForcedEndFailed);
         EXPECT_EQ(
             t.count(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"), {again.opSeqSub}),
             1);
         EXPECT_EQ(t.orderState(again.seq), QStringLiteral("2"));
     }},
    {"no defect, downtime or stop for a job ended elsewhere",
     [](SeveralTerminals& t) {
         const RunningJob stale = t.load(t.a, demojob::kToday002);
         const RunningJob ending = t.load(t.b, demojob::kToday002);
         ASSERT_TRUE(saveJob(t.b.db, ending, t.saveRequest(true, ending), kLocation).result.committed);
         const int defectRows = t.count(QStringLiteral("SELECT COUNT(*) FROM P_BADQTY"));
         const int downtimeRows = t.count(QStringLiteral("SELECT COUNT(*) FROM P_BIGADONG"));
         EXPECT_EQ(t.defects(t.a, stale, 4).result.refusal, kJobChangedElsewhere);
         EXPECT_EQ(saveDowntime(t.a.db, stale, {{QStringLiteral("BG01"), 15}}, t.signIn.gEmployeeNo, t.a.clock.now(),
                                kLocation)
                       .refusal,
                   kJobChangedElsewhere);
         EXPECT_EQ(startDowntime(t.a.db, stale, t.signIn.gEmployeeNo, t.a.clock.now(), kLocation).refusal,
                   kJobChangedElsewhere);
         EXPECT_EQ(t.count(QStringLiteral("SELECT COUNT(*) FROM P_BADQTY")), defectRows);
         EXPECT_EQ(t.count(QStringLiteral("SELECT COUNT(*) FROM P_BIGADONG")), downtimeRows);
         EXPECT_EQ(
             t.count(QStringLiteral("SELECT bad_qty FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"), {stale.opSeqSub}), 3);
     }},
    {"another terminal's defects are neither overwritten nor lost",
     [](SeveralTerminals& t) {
         RunningJob stale = t.load(t.a, demojob::kToday002); // shows 3 defective
         stale.good += 10;
         ASSERT_TRUE(t.defects(t.b, t.load(t.b, demojob::kToday002), 7).result.committed);
         EXPECT_EQ(saveJob(t.a.db, stale, t.saveRequest(true, stale), kLocation).result.refusal, kJobChangedElsewhere);
         EXPECT_EQ(t.count(QStringLiteral("SELECT SUM(bad_qty) FROM P_BADQTY WHERE op_seq_sub = ?"), {stale.opSeqSub}),
                   7);
         // Loaded again, this terminal's own defect entry never blocks its end.
         RunningJob fresh = t.load(t.a, demojob::kToday002);
         EXPECT_EQ(fresh.bad, 7);
         const DefectSave own = t.defects(t.a, fresh, 9);
         ASSERT_TRUE(own.result.committed);
         fresh.bad = own.total;
         EXPECT_TRUE(saveJob(t.a.db, fresh, t.saveRequest(true, fresh), kLocation).result.committed);
         EXPECT_EQ(t.count(QStringLiteral("SELECT bad_qty FROM B_JAKUPJISI_MASTER WHERE seq = ?"), {fresh.seq}), 9);
     }},
    {"two saves drawing one lot leave it at zero, not below",
     [](SeveralTerminals& t) {
         ASSERT_TRUE(t.a.db.ExecSql(
             {QStringLiteral("INSERT INTO S_PRODUCT_STORE (product_code, lot_no, ipgo_su, jego_su, reg_date)"
                             " VALUES ('RM3001', ?, 100, 0, '2026-12-01')"),
              {kSharedLot}},
             kLocation));
         RunningJob first = t.load(t.a, demojob::kToday002);
         RunningJob second = t.load(t.b, demojob::kToday003);
         first.good += 40;
         second.good += 40;
         const QList<ConsumedLot> asked{{QStringLiteral("RM3001"), kSharedLot, 80}};
         ASSERT_TRUE(saveJob(t.a.db, first, t.saveRequest(false, first, asked), kLocation).result.committed);
         ASSERT_TRUE(saveJob(t.b.db, second, t.saveRequest(false, second, asked), kLocation).result.committed);
         EXPECT_EQ(t.lotStock(QStringLiteral("RM3001"), kSharedLot), 0);
         EXPECT_EQ(t.count(QStringLiteral("SELECT COUNT(*) FROM (SELECT lot_no FROM S_PRODUCT_STORE"
                                          " WHERE product_code = 'RM3001' GROUP BY lot_no"
                                          " HAVING SUM(COALESCE(ipgo_su, 0)) - SUM(COALESCE(culgo_su, 0)) < 0) N")),
                   0)
             << "no lot below its stock";
         EXPECT_EQ(t.count(QStringLiteral("SELECT SUM(culgo_su) FROM S_PRODUCT_STORE WHERE culgo_no_sub = ?"
                                          " AND product_code = 'RM3001'"),
                           {second.opSeqSub}),
                   80)
             << "the second save still books all it asked";
     }},
};

TEST_P(SeveralTerminals, NoTerminalActsOnWhatAnotherChanged)
{
    std::get<1>(GetParam()).run(*this);
    for (TestTerminal* terminal : {&a, &b, &c}) {
        for (const auto& shown : terminal->notifier.shown)
            ADD_FAILURE() << "a box was shown: " << shown.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SeveralTerminals,
                         ::testing::Combine(::testing::ValuesIn(availableEngines()), ::testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             QString name = QString::fromUtf8(std::get<1>(info.param).name);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
                             return engineTestName(std::get<0>(info.param)) + "_" + name.toStdString();
                         });

} // namespace
