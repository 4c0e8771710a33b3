#include "production/JobJournalPayload.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

RunningJob everyFieldSet()
{
    RunningJob job;
    job.processCode = QStringLiteral("PR10");
    job.moldNo = QStringLiteral("MD-86511-01");
    job.opSeqSub = QStringLiteral("20261215002001001");
    job.rowIdx = 9'007'199'254'740'993; // past a double's whole numbers
    job.seq = QStringLiteral("20261215002001");
    job.orderDate = QStringLiteral("2026-12-15");
    job.shift = QStringLiteral("야간");
    job.workCenterCode = QStringLiteral("WC10");
    job.equipmentCode = QStringLiteral("R002");
    job.productCode = QStringLiteral("SF2001");
    job.partNo = QStringLiteral("86511-AA000");
    job.productName = QStringLiteral("프론트 범퍼 커버 (사출)");
    job.carName = QStringLiteral("NX4");
    job.standard = QStringLiteral("1,820 × 520");
    job.productKind = QStringLiteral("반제품");
    job.productTypeCode = QStringLiteral("SF");
    job.worker = {QStringLiteral("E1003"), QStringLiteral("박민수")};
    job.crew = QStringLiteral("2");
    job.startDate = QStringLiteral("2026-12-15");
    job.startTime = QStringLiteral("20:05");
    job.endTime = QStringLiteral("23:40");
    job.endTimeTyped = true;
    job.lotNo = QStringLiteral("L20261215-0007");
    job.remaining = 1'850;
    job.good = 4'294'967'296.0; // past 32 bits
    job.bad = 12;
    job.produced = 4'294'967'308.0;
    job.savedGood = 120;
    job.savedBad = 0.1 + 0.2; // a value from another system, kept to its last bit
    job.orderGood = 3'000;
    job.orderBad = 40;
    job.mould = MouldShots{QStringLiteral("50000"), QStringLiteral("49990")};
    job.producedLeads = true;
    job.elapsedMinutes = 215;
    return job;
}

QByteArray text(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// What goes into the journal comes back field for field, through the file's text: numbers beyond a
// double's whole numbers, fractions to their last bit, Hangul, what is there and what is not.
TEST(JobJournalPayloadTest, EveryFieldComesBackAsItWent)
{
    const RunningJob job = everyFieldSet();
    const QJsonObject written = QJsonDocument::fromJson(text(jobPayload(job))).object();
    const RunningJob read = jobFromPayload(written);
    EXPECT_EQ(text(jobPayload(read)), text(jobPayload(job)));
    EXPECT_EQ(read.rowIdx, job.rowIdx);
    EXPECT_EQ(read.good, job.good);
    EXPECT_EQ(read.savedBad, job.savedBad);
    EXPECT_EQ(read.productName, job.productName);
    ASSERT_TRUE(read.mould);
    EXPECT_EQ(read.mould->shots, QStringLiteral("49990"));
    EXPECT_EQ(read.elapsedMinutes, std::optional<qint64>(215));

    RunningJob bare = job;
    bare.mould.reset();
    bare.elapsedMinutes.reset();
    const RunningJob bareRead = jobFromPayload(jobPayload(bare));
    EXPECT_FALSE(bareRead.mould);
    EXPECT_FALSE(bareRead.elapsedMinutes);

    JobSaveRequest request;
    request.end = false;
    request.equipmentCode = QStringLiteral("R002");
    request.lots = {{QStringLiteral("RM3001"), QStringLiteral("L-0001"), 12.5},
                    {QStringLiteral("RM3001"), QStringLiteral("L-0002"), -3}};
    request.now = QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59, 870));
    request.userId = QStringLiteral("E1003");
    const struct {
        const char* name;
        std::optional<qint64> shots;
    } presses[] = {{"not linked", std::nullopt}, {"no shot", 0}, {"shots", 5'000'000'000}};
    for (const auto& press : presses) {
        request.pressShots = press.shots;
        const JobSaveRequest back =
            saveRequestFromPayload(QJsonDocument::fromJson(text(saveRequestPayload(request))).object());
        EXPECT_EQ(back.end, false) << press.name;
        EXPECT_EQ(back.equipmentCode, request.equipmentCode) << press.name;
        EXPECT_EQ(back.lots, request.lots) << press.name;
        EXPECT_EQ(back.now, request.now) << press.name;
        EXPECT_EQ(back.userId, request.userId) << press.name;
        EXPECT_EQ(back.pressShots, press.shots) << press.name;
    }

    const QList<DefectLine> defects{{QStringLiteral("BD01"), 3, QStringLiteral("게이트 부위")},
                                    {QStringLiteral("BD02"), 0, QString()}};
    const QList<DefectLine> defectsBack = defectLinesFromPayload(defectLinesPayload(defects));
    ASSERT_EQ(defectsBack.size(), 2);
    EXPECT_EQ(defectsBack[0].code, QStringLiteral("BD01"));
    EXPECT_EQ(defectsBack[0].qty, 3);
    EXPECT_EQ(defectsBack[0].remark, QStringLiteral("게이트 부위"));
    EXPECT_EQ(defectsBack[1].qty, 0);
    const QList<DowntimeLine> downtime = downtimeLinesFromPayload(
        downtimeLinesPayload({{QStringLiteral("BG02"), 90}, {QStringLiteral("BG05"), 0}}));
    ASSERT_EQ(downtime.size(), 2);
    EXPECT_EQ(downtime[0].code, QStringLiteral("BG02"));
    EXPECT_EQ(downtime[0].minutes, 90);
    EXPECT_EQ(downtime[1].minutes, 0);
}

} // namespace
