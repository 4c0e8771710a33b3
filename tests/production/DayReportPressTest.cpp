#include "fixtures/ModalAnswer.h"
#include "fixtures/SimulatedPress.h"
#include "input/TouchButton.h"
#include "machinelink/MachineLink.h"
#include "machinelink/MachineLinks.h"
#include "production/DayReportFixture.h"
#include "production/PressStops.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Today's job 002 (SF2001, 120 good and 3 defective) on R002, linked to a simulated press whose shot
// counter stands at 5000 in holding register 100; its condition sheet gives two cavities.
class DayReportPress : public DayReportTest {
protected:
    void SetUp() override
    {
        DayReportTest::SetUp();
        ASSERT_TRUE(press.start({port, otherPort}, {QStringLiteral("hr:100=5000")})) << press.problem().toStdString();
        // The demo's condition sheet of the job, of today.
        ASSERT_TRUE(terminal.db.ExecSqlBatch(
            {{QStringLiteral("UPDATE Q_MOLDTEST_RESULT SET cv_ju1 = 2 WHERE op_seq_sub = '20261215002001'"), {}}},
            QStringLiteral("test"), 1));
        LinkSettings settings;
        settings.equipmentCode = QStringLiteral("R002");
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = port;
        settings.shotCounter = {ModbusPoint::Table::HoldingRegister, 100};
        settings.pollMs = 100;
        settings.stopSeconds = 60;
        LinkSettings other = settings;
        other.equipmentCode = QStringLiteral("R005");
        other.port = otherPort;
        links =
            std::make_unique<MachineLinks>(QList<LinkSettings>{settings, other}, stateFolder.path(), terminal.clock);
        services.machineLinks = links.get();
        stops = std::make_unique<PressStops>(services);
        services.pressStops = stops.get();
        links->startAll();
        signIn.gEmployeeNo = QStringLiteral("E1001");
        screen->show();
        handOver(demojob::kToday002);
        QTRY_VERIFY(text("lblLinkState") == QStringLiteral("설비 연결: 정상"));
    }
    void TearDown() override
    {
        screen.reset();
        DayReportTest::TearDown();
    }

    MachineLink& link() { return *links->find(QStringLiteral("R002")); }
    void setCounter(int shots) { ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {shots})); }
    QAbstractButton* button(const char* name) { return screen->findChild<QAbstractButton*>(QString::fromUtf8(name)); }
    QString uncodedStops()
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM P_BIGADONG WHERE op_seq_sub = '20261215002001'"
                                    " AND bigadong_code = '' AND etime IS NULL"))
            .toString();
    }

    quint16 port = freePort();
    quint16 otherPort = freePort();
    SimulatedPress press; // R002's on port, R005's on otherPort
    QTemporaryDir stateFolder;
    std::unique_ptr<MachineLinks> links;
    std::unique_ptr<PressStops> stops;
};

// Shots times cavities lead the produced count while the link is on, and the good count follows;
// disconnected, the counts stay, and connected again they take up the press's count.
TEST_P(DayReportPress, TheProducedCountFollowsThePressWhileLinked)
{
    EXPECT_TRUE(button("CmdST")->isVisible() && button("CmdST")->isEnabled());
    EXPECT_FALSE(button("CmdCN")->isEnabled());
    setCounter(5040);
    QTRY_COMPARE(text("lblJakup_Cnt"), QStringLiteral("203"));
    EXPECT_EQ(text("lblOk_Cnt"), QStringLiteral("200"));
    EXPECT_EQ(text("lblBad_Cnt"), QStringLiteral("3"));

    button("CmdST")->click();
    EXPECT_EQ(text("lblLinkState"), QStringLiteral("설비 연결: 꺼짐"));
    setCounter(5050);
    QTRY_COMPARE(link().jobShots(), 50);
    QTest::qWait(300);
    EXPECT_EQ(text("lblJakup_Cnt"), QStringLiteral("203"));

    button("CmdCN")->click();
    EXPECT_EQ(text("lblLinkState"), QStringLiteral("설비 연결: 정상"));
    EXPECT_EQ(text("lblJakup_Cnt"), QStringLiteral("223"));
}

// A press standing still past its threshold opens a stop period and flags the machine; the next
// touch on the screen asks for its reason instead of pressing what it landed on; the press running
// again ends the period.
TEST_P(DayReportPress, AStopOpensAPeriodAndTheNextTouchAsksItsReason)
{
    setCounter(5010);
    QTRY_COMPARE(link().jobShots(), 10);
    const QString lastShot = terminal.clock.now().toString(QStringLiteral("HH:mm"));
    terminal.clock.advanceSeconds(61);
    QTRY_COMPARE(uncodedStops(), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT stime FROM P_BIGADONG WHERE op_seq_sub = '20261215002001'"
                                   " AND etime IS NULL"))
                  .toString(),
              lastShot)
        << "the period starts when the press last shot";
    EXPECT_EQ(value(QStringLiteral("SELECT bigadong FROM REAL_TIME WHERE equipment_code = 'R002'")).toString(),
              QStringLiteral("TRUE"));
    EXPECT_EQ(navigator.reportsShown, QList<ReportScreen>{}) << "the screen stays";
    EXPECT_FALSE(button("btnBigadong_s")->isEnabled());
    EXPECT_TRUE(button("btnBigadong_e")->isEnabled());

    // The dialog opens once the touch has been taken.
    QTest::mouseClick(button("btnEnd"), Qt::LeftButton);
    QString named;
    answerNextModal([&](QWidget& dialog) {
        SpreadView* grid = dialog.findChild<SpreadView*>(QStringLiteral("ss"));
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (grid->item(row, 5).text() == QStringLiteral("설비 고장"))
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                  grid->visualItemRect(grid->item(row, 5)).center());
        }
        named = dialog.findChild<QLabel*>(QStringLiteral("lblStopPeriod"))->text();
        clickButtons(dialog, {QStringLiteral("cmdSave")});
    });
    QTRY_VERIFY(!named.isEmpty());
    EXPECT_TRUE(named.endsWith(QStringLiteral("(정지 중) → 설비 고장"))) << named.toStdString();
    EXPECT_EQ(navigator.closed, 0) << "the touch did not end the job";
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM P_BIGADONG WHERE op_seq_sub = '20261215002001'"
                                   " AND bigadong_code = 'BG02' AND etime IS NULL"))
                  .toInt(),
              1);

    setCounter(5012);
    QTRY_COMPARE(value(QStringLiteral("SELECT bigadong FROM REAL_TIME WHERE equipment_code = 'R002'")).toString(),
                 QStringLiteral("FALSE"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM P_BIGADONG WHERE op_seq_sub = '20261215002001'"
                                   " AND etime IS NULL"))
                  .toInt(),
              0);
    EXPECT_TRUE(button("btnBigadong_s")->isEnabled()) << "the stop button is offered again";
    EXPECT_FALSE(button("btnBigadong_e")->isEnabled());
}

// A reading of 0 between good ones counts nothing, and the screen says so beside the link's state.
TEST_P(DayReportPress, ABadReadingCountsNothingAndIsToldOnTheScreen)
{
    setCounter(5010);
    QTRY_COMPARE(text("lblJakup_Cnt"), QStringLiteral("143"));
    setCounter(0);
    QTest::qWait(350);
    setCounter(5012);
    QTRY_COMPARE(text("lblJakup_Cnt"), QStringLiteral("147"));
    QTest::qWait(300);
    EXPECT_EQ(text("lblJakup_Cnt"), QStringLiteral("147"));
    EXPECT_TRUE(text("lblLinkNotice").contains(QStringLiteral("카운터 값 0을(를) 믿을 수 없어")))
        << text("lblLinkNotice").toStdString();
    EXPECT_EQ(text("lblLinkState"), QStringLiteral("설비 연결: 정상"));
}

// The cycles the press shows while it moulds, the last and the average; a stand of StopSeconds or
// more is no cycle.
TEST_P(DayReportPress, TheLastAndAverageCycleShowBesideTheLink)
{
    EXPECT_EQ(text("lblCycleTime"), QString());
    const struct {
        qint64 secondsAfter;
        int counter;
    } shots[] = {{0, 5001}, {12, 5002}, {12, 5003}, {90, 5004}, {15, 5005}};
    for (const auto& shot : shots) {
        terminal.clock.advanceSeconds(shot.secondsAfter);
        setCounter(shot.counter);
        QTRY_COMPARE(link().jobShots(), shot.counter - 5000);
    }
    EXPECT_EQ(text("lblCycleTime"), QStringLiteral("사이클 최근 15.0초 · 평균 13.0초"));
}

// The moulding conditions open from the day report, their C/V shown; a C/V changed there counts the
// press's shots from then on (the shots before keep the two cavities they were moulded with).
TEST_P(DayReportPress, TheMouldConditionsOpenHereAndTheirCavitiesCountTheShotsAfter)
{
    setCounter(5010);
    QTRY_COMPARE(text("lblJakup_Cnt"), QStringLiteral("143"));
    QString shownCavities;
    QString savedMessage;
    answerNextModal([&](QWidget& sheet) {
        EXPECT_EQ(sheet.objectName(), QStringLiteral("frm_S_test"));
        auto* cavities = sheet.findChild<QLabel*>(QStringLiteral("lbl_cv_ju_0"));
        ASSERT_NE(cavities, nullptr);
        EXPECT_TRUE(cavities->isVisible());
        shownCavities = cavities->text();
        answerNextModal([](QWidget& keys) {
            clickButtons(keys, {QStringLiteral("cmd4"), QStringLiteral("Command13")});
        });
        QTest::mouseClick(cavities, Qt::LeftButton);
        answerNextModal([&](QWidget& info) {
            savedMessage = info.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
            clickButtons(info, {QStringLiteral("Command14")});
        });
        clickButtons(sheet, {QStringLiteral("btnSave")});
        if (sheet.isVisible())
            clickButtons(sheet, {QStringLiteral("btnCancel")});
    });
    QTest::mouseClick(button("btnMoldTest"), Qt::LeftButton);
    EXPECT_EQ(shownCavities, QStringLiteral("2"));
    EXPECT_EQ(savedMessage, QStringLiteral("저장이 완료되었습니다."));
    setCounter(5015);
    QTRY_COMPARE(text("lblJakup_Cnt"), QStringLiteral("163"));
}

// A machine the day report showed once stays watched after the operator turns to another: its
// press standing still opens its job's stop period and flags it, without a word on the screen that
// shows the other machine; running again ends it.
TEST_P(DayReportPress, AMachineNoLongerShownIsWatchedToo)
{
    handOver(demojob::kYesterday003);
    MachineLink& r005 = *links->find(QStringLiteral("R005"));
    QTRY_VERIFY(r005.status().kind == LinkStatus::Kind::Connected);
    ASSERT_TRUE(press.set(1, QStringLiteral("hr"), 100, {5004}));
    QTRY_COMPARE(r005.jobShots(), 4);
    const QString lastShot = terminal.clock.now().toString(QStringLiteral("HH:mm"));
    handOver(demojob::kToday002);
    ASSERT_EQ(text("lblLinkState"), QStringLiteral("설비 연결: 정상"));
    const auto openStops = [&] {
        return value(QStringLiteral("SELECT COUNT(*) FROM P_BIGADONG WHERE op_seq_sub = '20261214003001'"
                                    " AND etime IS NULL AND stime = ?"),
                     {lastShot})
            .toInt();
    };
    terminal.clock.advanceSeconds(40);
    setCounter(5001); // R002 runs on
    QTRY_COMPARE(link().jobShots(), 1);
    terminal.clock.advanceSeconds(21);
    QTRY_COMPARE(openStops(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT bigadong FROM REAL_TIME WHERE equipment_code = 'R005'")).toString(),
              QStringLiteral("TRUE"));
    EXPECT_TRUE(button("btnBigadong_s")->isEnabled()) << "R002 on screen is not stopped";

    ASSERT_TRUE(press.set(1, QStringLiteral("hr"), 100, {5005}));
    QTRY_COMPARE(openStops(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT bigadong FROM REAL_TIME WHERE equipment_code = 'R005'")).toString(),
              QStringLiteral("FALSE"));
}

// A save writes the press's shots to the mould, not the units of its two cavities, and books the
// material of every unit the press made since the lot grid was allocated.
TEST_P(DayReportPress, TheSaveGivesTheMouldThePressShots)
{
    setCounter(5040);
    QTRY_COMPARE(text("lblJakup_Cnt"), QStringLiteral("203"));
    answerNextModal([](QWidget& box) { clickButtons(box, {QStringLiteral("Command14")}); });
    button("btnEnd")->click();
    ASSERT_EQ(navigator.closed, 1);
    EXPECT_EQ(value(QStringLiteral("SELECT qty FROM B_METALLIC_COUNT WHERE op_seq_sub = '20261215002001'")).toInt(),
              40);
    EXPECT_EQ(value(QStringLiteral("SELECT qty FROM P_SANGSAN_MASTER WHERE op_seq_sub = '20261215002001'")).toInt(),
              200);
    EXPECT_NEAR(value(QStringLiteral("SELECT SUM(culgo_su) FROM S_PRODUCT_STORE WHERE culgo_no_sub = '20261215002001'"
                                     " AND product_code = 'RM3001'"))
                    .toDouble(),
                188, 1)
        << "80 units at 2.35 kg";
    EXPECT_TRUE(link().jobOpSeqSub().isEmpty()) << "the ended job is forgotten";
}

INSTANTIATE_TEST_SUITE_P(Engines, DayReportPress, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
