#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "fixtures/ModalAnswer.h"
#include "production/DayReportFixture.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// The server goes away under a day report on a running job (its press count leading, so that the
// totals refresh every five seconds) and comes back.
TEST(DayReportPostgres, AnOutageIsOneNoticeAndTheScreenKeepsItsFigures)
{
    const std::optional<TestServerSwitch> server = TestServerSwitch::whenRunAlone();
    if (!server)
        GTEST_SKIP() << "runs alone (ctest entry tests_production_server_restart) with the server test.sh started";
    TestDatabase database(DbEngine::Postgres);
    TestTerminal terminal(database);
    ASSERT_TRUE(createSchema(terminal.db));
    ASSERT_TRUE(seedDemoPlant(terminal.db, {QStringLiteral("127.0.0.1"), terminal.clock.today()}));
    SignInState signIn;
    signIn.gEmployeeNo = QStringLiteral("E1001");
    TerminalServices services{terminal.db, terminal.notifier, terminal.clock, signIn, QStringLiteral("127.0.0.1")};
    FakeNavigator navigator;
    frm_S_dayReport screen(services, navigator);
    navigator.dayReport = &screen;
    screen.show();
    screen.load(toJobHandOver(demojob::kToday002));
    auto* refresh = screen.findChild<QTimer*>(QStringLiteral("Timer2"));
    ASSERT_TRUE(refresh->isActive());
    const auto text = [&](const char* name) { return screen.findChild<QLabel*>(QString::fromUtf8(name))->text(); };
    const auto tick = [&] {
        terminal.clock.advanceSeconds(5);
        QMetaObject::invokeMethod(refresh, "timeout", Qt::DirectConnection);
    };
    auto* stale = screen.findChild<QLabel*>(QStringLiteral("lblStale"));
    tick();
    EXPECT_TRUE(stale->isHidden());
    const QStringList totals{text("lbl_okcnt2"), text("lbl_badcnt2")};
    ASSERT_EQ(totals, (QStringList{"120", "3"}));

    ASSERT_TRUE(server->stop());
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_TRUE(terminal.notifier.shown.isEmpty()) << terminal.notifier.texts().join(u'|').toStdString();
    EXPECT_TRUE(terminal.notifier.questions.isEmpty()) << "no timer raises a box";
    EXPECT_EQ((QStringList{text("lbl_okcnt2"), text("lbl_badcnt2")}), totals) << "the last figures stay";
    EXPECT_FALSE(stale->isHidden());
    EXPECT_EQ(stale->text(), QStringLiteral("데이터베이스 연결 끊김 - 마지막 갱신 09:30:05"));

    // The operator's own actions: the first says once that the server is away, in Korean; each
    // still reports its own outcome.
    for (int action = 0; action < 2; ++action) {
        QString outcome;
        {
            ModalAnswers answers({typeOnKeypad(QStringLiteral("2")), readInformation(outcome)});
            QTest::mouseClick(screen.findChild<QLabel*>(QStringLiteral("lblJakupsu")), Qt::LeftButton);
        }
        EXPECT_EQ(outcome, QStringLiteral("저장 실패")) << action;
    }
    const QStringList told = terminal.notifier.texts() + terminal.notifier.questions;
    EXPECT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    for (const QString& t : told) {
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("[가-힣]")))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("FATAL")) || t.contains(QStringLiteral("connection")))
            << "the driver's words go to the log: " << t.toStdString();
    }

    ASSERT_TRUE(server->start());
    tick();
    EXPECT_TRUE(stale->isHidden()) << "found again by itself";
    EXPECT_EQ(told.size(), terminal.notifier.texts().size() + terminal.notifier.questions.size());
}

} // namespace
