#pragma once

#include "fixtures/ConsoleWarnings.h"
#include "fixtures/DemoPlantFixture.h"
#include "production/frm_S_dayReport.h"
#include "terminal/JobHandOver.h"
#include "terminal/TerminalNavigator.h"

#include <QLabel>

#include <gtest/gtest.h>
#include <memory>

// Records where the day report sends the operator.
class FakeNavigator final : public TerminalNavigator {
public:
    frm_S_dayReport& showDayReport() override { return *dayReport; }
    void showWorkOrderList() override { ++listShown; }
    void closeDayReport() override { ++closed; }
    void confirmExit() override { ++exitAsked; }
    void showReport(ReportScreen report) override { reportsShown.append(report); }

    frm_S_dayReport* dayReport = nullptr;
    QList<ReportScreen> reportsShown;
    int listShown = 0;
    int closed = 0;
    int exitAsked = 0;
};

// A job of the demo plant as the work order list hands it over (the test clock's today is
// 2026-12-15).
struct HandOver {
    const char* equipment;
    const char* opSeqSub;
    const char* seq;
    const char* mold;
    const char* process;
};

inline JobHandOver toJobHandOver(const HandOver& job)
{
    const auto text = [](const char* value) { return QString::fromUtf8(value); };
    return {text(job.process), text(job.equipment), text(job.seq), text(job.mold), text(job.opSeqSub)};
}

namespace demojob {
// Today's order 002 on 사출기 2호기: SF2001, 400 ordered, 120 good, 3 defective, 박민수.
inline constexpr HandOver kToday002{"R002", "20261215002001", "20261215002001", "MD-86511-01", "PR10"};
// Today's order 003 on the paint line: FG1001, no mould.
inline constexpr HandOver kToday003{"R008", "20261215003001", "20261215003001", "", "PR40"};
// Yesterday's night order 003 on 사출기 5호기: FG1005, its mould past its check limit.
inline constexpr HandOver kYesterday003{"R005", "20261214003001", "20261214003001", "MD-84710-01", "PR10"};
// Yesterday's order 001 on 사출기 1호기, finished.
inline constexpr HandOver kYesterday001Finished{"R001", "20261214001001", "20261214001001", "MD-86511-01", "PR10"};
} // namespace demojob

// The demo plant on one engine with the day report open on this terminal's address.
class DayReportTest : public DemoPlantFixture {
protected:
    static inline const QString kTerminalIp = kIp;

    // Every grid a test fills is filled in all its columns: a query alias renamed without its
    // grid column (or the other way round) fails the test.
    void TearDown() override { EXPECT_EQ(consoleWarnings.unfilledGridColumns(), QStringList()); }
    ConsoleWarnings consoleWarnings;

    void SetUp() override
    {
        DemoPlantFixture::SetUp();
        screen = std::make_unique<frm_S_dayReport>(services, navigator);
        navigator.dayReport = screen.get();
    }

    // As the work order list hands a job over.
    void handOver(const HandOver& job) { screen->load(toJobHandOver(job)); }

    QLabel* label(const char* name) const
    {
        auto* found = screen->findChild<QLabel*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* name) const
    {
        const QLabel* found = label(name);
        return found ? found->text() : QStringLiteral("<missing>");
    }

    FakeNavigator navigator;
    std::unique_ptr<frm_S_dayReport> screen;
};
