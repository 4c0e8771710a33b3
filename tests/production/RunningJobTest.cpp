#include "production/RunningJob.h"

#include "production/DayReportFixture.h"

namespace {

using RunningJobTest = DemoPlantFixture;

const QString kLocation = QStringLiteral("test");

TEST_P(RunningJobTest, LoadsTheRunningRowWithItsOrderTotalsAndMould)
{
    ASSERT_TRUE(exec(QStringLiteral(
        "INSERT INTO P_SANGSAN_MASTER (prod_no, seq, op_seq, op_seq_sub, process_code, equipment_code, product_code,"
        " qty, bad_qty, sdate, stime) VALUES ('20261215002', '20261215002001', '20261215009', '20261215009001',"
        " 'PR10', 'R002', 'SF2001', 40, NULL, '2026-12-15', '06:00')")));
    const RunningJob job = loadRunningJob(terminal.db, toJobHandOver(demojob::kToday002), kLocation);
    ASSERT_TRUE(job.isLoaded());
    EXPECT_EQ(job.seq, QStringLiteral("20261215002001"));
    EXPECT_EQ(job.processCode, QStringLiteral("PR10"));
    EXPECT_EQ(job.equipmentCode, QStringLiteral("R002"));
    EXPECT_EQ(job.productCode, QStringLiteral("SF2001"));
    EXPECT_EQ(job.productKind, QStringLiteral("반제품"));
    EXPECT_EQ(job.shift, QStringLiteral("주간"));
    EXPECT_EQ(job.worker.employeeNo, QStringLiteral("E1003"));
    EXPECT_EQ(job.worker.name, QStringLiteral("박민수"));
    EXPECT_EQ(job.startTime, QStringLiteral("08:10"));
    EXPECT_EQ(job.endTime, QString());
    EXPECT_EQ(job.remaining, 277);
    EXPECT_EQ(job.good, 120);
    EXPECT_EQ(job.bad, 3);
    EXPECT_EQ(job.produced, 123);
    EXPECT_EQ(job.savedGood, 120);
    EXPECT_EQ(job.savedBad, 3);
    EXPECT_EQ(job.orderGood, 160) << "the other production row of the order counts";
    EXPECT_EQ(job.orderBad, 3) << "its NULL defects count as 0";
    ASSERT_TRUE(job.mould.has_value());
    EXPECT_EQ(job.mould->limit, QStringLiteral("50000"));
    EXPECT_EQ(job.mould->shots, QStringLiteral("12000"));
}

// What is not a running job keeps only what the list handed over: its process and mould.
TEST_P(RunningJobTest, ARowThatIsNotRunningLoadsEmpty)
{
    const struct {
        const char* name;
        HandOver handOver;
        bool mould;
    } cases[] = {
        {"finished order", demojob::kYesterday001Finished, true},
        {"row of another machine", {"R008", "20261215002001", "20261215002001", "", "PR10"}, false},
        {"no production row", {"R002", "", "20261215002001", "", "PR10"}, false},
    };
    for (const auto& c : cases) {
        const RunningJob job = loadRunningJob(terminal.db, toJobHandOver(c.handOver), kLocation);
        EXPECT_FALSE(job.isLoaded()) << c.name;
        EXPECT_EQ(job.seq, QString()) << c.name;
        EXPECT_EQ(job.productCode, QString()) << c.name;
        EXPECT_EQ(job.worker.name, QString()) << c.name;
        EXPECT_EQ(job.good + job.bad + job.produced + job.remaining + job.orderGood + job.orderBad, 0) << c.name;
        EXPECT_EQ(job.processCode, QString::fromUtf8(c.handOver.process)) << c.name;
        EXPECT_EQ(job.moldNo, QString::fromUtf8(c.handOver.mold)) << c.name;
        EXPECT_EQ(job.mould.has_value(), c.mould) << c.name;
    }
}

TEST_P(RunningJobTest, SavingTheWorkerWritesOnlyTheJobsRow)
{
    const auto rowsOfE1007 = [&] {
        return value(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER WHERE employee_no = 'E1007'")).toInt();
    };
    const int before = rowsOfE1007();
    const RunningJob job = loadRunningJob(terminal.db, toJobHandOver(demojob::kToday002), kLocation);
    ASSERT_TRUE(saveJobWorker(terminal.db, job, {QStringLiteral("E1007"), QStringLiteral("윤서연")}, kLocation));
    const RunningJob reloaded = loadRunningJob(terminal.db, toJobHandOver(demojob::kToday002), kLocation);
    EXPECT_EQ(reloaded.worker.employeeNo, QStringLiteral("E1007"));
    EXPECT_EQ(reloaded.worker.name, QStringLiteral("윤서연"));
    EXPECT_EQ(rowsOfE1007(), before + 1);

    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE P_SANGSAN_MASTER")));
    EXPECT_FALSE(saveJobWorker(terminal.db, job, {QStringLiteral("E1001"), QStringLiteral("김철수")}, kLocation));
}

INSTANTIATE_TEST_SUITE_P(Engines, RunningJobTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
