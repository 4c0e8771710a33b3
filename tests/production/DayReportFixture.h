#pragma once

#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "production/frm_S_dayReport.h"
#include "terminal/TerminalNavigator.h"
#include "terminal/TerminalServices.h"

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

    frm_S_dayReport* dayReport = nullptr;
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
class DayReportTest : public ::testing::TestWithParam<DbEngine> {
protected:
    static inline const QString kTerminalIp = QStringLiteral("127.0.0.1");

    void SetUp() override
    {
        ASSERT_TRUE(createSchema(terminal.db));
        ASSERT_TRUE(seedDemoPlant(terminal.db, {kTerminalIp, terminal.clock.today()}));
        screen = std::make_unique<frm_S_dayReport>(services, navigator);
        navigator.dayReport = screen.get();
    }

    // In the list's order: the members, the four fields, then lsQuery.
    void handOver(const HandOver& job)
    {
        screen->lvSerchSQL = QStringLiteral(" AND B_PR.process_code = '%1'").arg(QString::fromUtf8(job.process));
        screen->lvEquipment_code = QString::fromUtf8(job.equipment);
        label("lblseq")->setText(QString::fromUtf8(job.seq));
        label("lblMold_No")->setText(QString::fromUtf8(job.mold));
        label("lblOp_seq_sub")->setText(QString::fromUtf8(job.opSeqSub));
        label("lblProcess_code")->setText(QString::fromUtf8(job.process));
        screen->lsQuery();
    }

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

    bool exec(const QString& sql, const QVariantList& values = {})
    {
        return terminal.db.ExecSql({sql, values}, QStringLiteral("test"));
    }

    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
    SignInState signIn;
    TerminalServices services{terminal.db, terminal.notifier, terminal.clock, signIn, kTerminalIp};
    FakeNavigator navigator;
    std::unique_ptr<frm_S_dayReport> screen;
};
