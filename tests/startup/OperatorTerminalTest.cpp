#include "startup/OperatorTerminal.h"

#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "production/frm_S_dayReport.h"
#include "terminal/JobHandOver.h"
#include "workorders/frm_S_jakupjisi_list.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The list and the day report reaching each other through the terminal: a job handed over loads
// the day report; closing it unloads the screen and returns to the list.
TEST(OperatorTerminal, DayReportLoadsOnHandOverAndIsUnloadedOnClose)
{
    TestDatabase database(DbEngine::Sqlite);
    TestTerminal terminal(database);
    ASSERT_TRUE(createSchema(terminal.db));
    ASSERT_TRUE(seedDemoPlant(terminal.db, {QStringLiteral("127.0.0.1"), terminal.clock.today()}));
    SignInState signIn;
    OperatorTerminal operatorTerminal(
        {terminal.db, terminal.notifier, terminal.clock, signIn, QStringLiteral("127.0.0.1")});
    operatorTerminal.start();
    EXPECT_TRUE(operatorTerminal.workOrderList().isVisible());

    operatorTerminal.showDayReport().load({QStringLiteral("PR10"), QStringLiteral("R002"),
                                           QStringLiteral("20261215002001"), QStringLiteral("MD-86511-01"),
                                           QStringLiteral("20261215002001")});
    QPointer<frm_S_dayReport> dayReport = &operatorTerminal.showDayReport();
    EXPECT_EQ(&operatorTerminal.showDayReport(), dayReport.data()) << "one day report per terminal";
    EXPECT_TRUE(dayReport->hasJob());
    EXPECT_EQ(dayReport->field(QStringLiteral("lblpumbun"))->text(), QStringLiteral("86511-AA000"));

    operatorTerminal.closeDayReport();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dayReport.isNull());
    EXPECT_TRUE(operatorTerminal.workOrderList().isVisible());
    EXPECT_FALSE(operatorTerminal.showDayReport().hasJob()) << "the next hand-over loads a fresh screen";
}

} // namespace
