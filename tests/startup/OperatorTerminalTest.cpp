#include "startup/OperatorTerminal.h"

#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "grid/SpreadView.h"
#include "input/TouchButton.h"
#include "production/frm_S_dayReport.h"
#include "reports/frm_S_Report_Sangsan.h"
#include "reports/frm_S_Report_bigadong.h"
#include "terminal/JobHandOver.h"
#include "workorders/frm_S_jakupjisi_list.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The shown top-level screen of a kind.
template <typename Screen> Screen* shown()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<Screen*>(window); screen && screen->isVisible())
            return screen;
    }
    return nullptr;
}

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

// A report is loaded on first use and stays loaded; each showing runs its find-all, and its tabs
// reach the other reports through the terminal.
TEST(OperatorTerminal, ReportsLoadOnceAndShowWithTheirFindAll)
{
    TestDatabase database(DbEngine::Sqlite);
    TestTerminal terminal(database);
    ASSERT_TRUE(createSchema(terminal.db));
    ASSERT_TRUE(seedDemoPlant(terminal.db, {QStringLiteral("127.0.0.1"), terminal.clock.today()}));
    SignInState signIn;
    OperatorTerminal operatorTerminal(
        {terminal.db, terminal.notifier, terminal.clock, signIn, QStringLiteral("127.0.0.1")});
    operatorTerminal.start();

    const auto clickOn = [](QWidget& screen, const char* name) {
        QTest::mouseClick(screen.findChild<TouchButton*>(QString::fromUtf8(name)), Qt::LeftButton);
    };
    const auto rowsOf = [](QWidget& screen) { return screen.findChild<SpreadView*>(QStringLiteral("ss"))->rowCount(); };
    const auto foundAll = [](QWidget& screen) {
        return screen.findChild<TouchButton*>(QStringLiteral("btnFind"))->isChosen() &&
               screen.findChild<QLabel*>(QStringLiteral("lblWC_name"))->text() ==
                   screen.findChild<TouchButton*>(QStringLiteral("btnFind"))->text();
    };

    clickOn(operatorTerminal.workOrderList(), "btnBigadongList");
    QPointer<frm_S_Report_bigadong> downtime = shown<frm_S_Report_bigadong>();
    ASSERT_TRUE(downtime);
    EXPECT_TRUE(foundAll(*downtime));
    EXPECT_EQ(rowsOf(*downtime), 2);
    clickOn(*downtime, "btnEquipment_1");
    EXPECT_FALSE(foundAll(*downtime));

    clickOn(operatorTerminal.workOrderList(), "btnBigadongList");
    EXPECT_EQ(shown<frm_S_Report_bigadong>(), downtime.data()) << "one downtime report per terminal";
    EXPECT_TRUE(foundAll(*downtime));

    clickOn(*downtime, "btnJakupList");
    frm_S_Report_Sangsan* results = shown<frm_S_Report_Sangsan>();
    ASSERT_TRUE(results);
    EXPECT_TRUE(foundAll(*results));
    EXPECT_EQ(rowsOf(*results), 3);
}

} // namespace
