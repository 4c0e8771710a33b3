#include "fixtures/ModalAnswer.h"
#include "grid/SpreadView.h"
#include "input/TouchButton.h"
#include "input/TouchLabel.h"
#include "input/TouchStyle.h"
#include "production/DayReportFixture.h"
#include "workorders/GridTextFit.h"
#include "workorders/JobStart.h"
#include "workorders/NewWorkOrder.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <tuple>

namespace {

const char* const kCountFields[] = {"lblJisi_Cnt", "lblJakup_Cnt", "lblBad_Cnt", "lblOk_Cnt",
                                    "lblBad_Cnt2", "lblOk_Cnt2",   "lbl_okcnt2", "lbl_badcnt2"};
const char* const kJobFields[] = {
    "lblJakupdate", "lbl_juya",        "lblEmployee_name", "lblJakupsu",       "lbl_jakupjisi_num",    "lblOp_seq_sub",
    "lblWC_code",   "lblProduct_code", "lblpumbun",        "lblproduct_name",  "lblcar_name",          "lblstandard",
    "lblStDate",    "lblStTime",       "lblEdTime",        "lblProduct_Gubun", "lblProduct_type_code", "lblseq"};

TouchButton* button(QWidget& screen, const QString& name)
{
    auto* found = screen.findChild<TouchButton*>(name);
    EXPECT_NE(found, nullptr) << qPrintable(name);
    return found;
}

// The day report without a job, on an empty schema.
class DayReportLayout : public ::testing::Test {
protected:
    TestDatabase database{DbEngine::Sqlite};
    TestTerminal terminal{database};
    bool schemaMade = createSchema(terminal.db); // before the screen, which lists the machines when made
    SignInState signIn;
    TerminalServices services{terminal.db, terminal.notifier, terminal.clock, signIn, QStringLiteral("127.0.0.1")};
    FakeNavigator navigator;
    frm_S_dayReport screen{services, navigator};
    void SetUp() override
    {
        ASSERT_TRUE(schemaMade);
        EXPECT_TRUE(terminal.notifier.shown.isEmpty());
    }
};

TEST_F(DayReportLayout, NamedControlsShownAndHiddenAsTheScreenKeepsThem)
{
    screen.resize(1280, 1024);
    screen.show();

    EXPECT_EQ(screen.windowTitle(), QStringLiteral("작업지시목록"));
    EXPECT_TRUE(screen.windowFlags() & Qt::FramelessWindowHint);
    for (const char* name : {"btnProcess_test", "btnCancel", "btnBigadong", "btnEnd", "btnJakupJisi", "btnDayReport",
                             "btnExit", "btnBadList", "btnBigadongList", "btnJakupList"}) {
        ASSERT_TRUE(button(screen, QString::fromUtf8(name)));
        EXPECT_TRUE(button(screen, QString::fromUtf8(name))->isVisible()) << name;
        EXPECT_GE(button(screen, QString::fromUtf8(name))->height(), touchstyle::kMinTouchTarget) << name;
    }
    for (const char* name : {"btnMiddle", "bnt_compulsion", "btnBigadong_s", "btnBigadong_e", "CmdChange", "CmdCN",
                             "CmdST", "cmdRowCopy", "CmdCancel"}) {
        ASSERT_TRUE(button(screen, QString::fromUtf8(name)));
        EXPECT_FALSE(button(screen, QString::fromUtf8(name))->isVisible()) << name;
    }
    for (int i = 0; i < 14; ++i)
        EXPECT_TRUE(button(screen, QStringLiteral("btnEquipment2_%1").arg(i))->isHidden()) << "nothing runs here";
    EXPECT_FALSE(screen.findChild<TouchButton*>(QStringLiteral("btnEquipment2_14")));
    EXPECT_TRUE(button(screen, QStringLiteral("btnDayReport"))->isChosen());
    EXPECT_TRUE(screen.findChild<QRadioButton*>(QStringLiteral("optAuto_0"))->isChecked());
    EXPECT_TRUE(screen.findChild<QRadioButton*>(QStringLiteral("optAuto_1"))->isHidden());
    EXPECT_TRUE(screen.findChild<QWidget*>(QStringLiteral("Shape4"))->isHidden());

    for (const char* name : {"lblEmployee_name", "lblJakupsu", "lblStTime", "lblEdTime", "lblOk_Cnt", "lblBad_Cnt"}) {
        auto* value = screen.findChild<TouchLabel*>(QString::fromUtf8(name));
        ASSERT_TRUE(value) << name;
        EXPECT_TRUE(value->isClickable() && value->isVisible()) << name;
    }
    for (const char* name :
         {"lblseq", "lblOp_seq_sub", "lblWC_code", "lblProcess_code", "lblEquipment_code", "lblProduct_code",
          "lblProduct_Gubun", "lblProduct_type_code", "lblemployee_no", "lblOk_Cnt2", "lblBad_Cnt2", "lbl_okcnt2",
          "lbl_badcnt2", "lblMold_No", "lblLotno", "lblProgress", "lblCar_code"}) {
        auto* hidden = screen.findChild<QLabel*>(QString::fromUtf8(name));
        ASSERT_TRUE(hidden) << name;
        EXPECT_FALSE(hidden->isVisible()) << name;
    }

    auto* grid = screen.findChild<SpreadView*>(QStringLiteral("ss"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->columnCount(), 12) << "the row-header column and the eleven lot columns";
    EXPECT_EQ(grid->rowCount(), 0);
    auto* timer = screen.findChild<QTimer*>(QStringLiteral("Timer2"));
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 5000);
}

// The lot grid's headers ("usage" among them) show whole on both screens the terminal is made for.
TEST_F(DayReportLayout, LotGridHeadersShowWholeAtEitherScreenSize)
{
    screen.show();
    for (const QSize size : {QSize(1280, 1024), QSize(1920, 1080)}) {
        screen.setFixedSize(size);
        QApplication::processEvents();
        EXPECT_EQ(clippedGridTexts(*screen.findChild<SpreadView*>(QStringLiteral("ss"))), QStringList())
            << size.width() << "x" << size.height();
    }
}

// A long lot number (priority stock, reworked), as the lot selection puts it into the row, shows
// whole in the lot grid on both screen sizes.
TEST_P(DayReportTest, ALongLotNumberShowsWholeAtEitherScreenSize)
{
    screen->show();
    handOver(demojob::kToday002);
    auto* lots = screen->findChild<SpreadView*>(QStringLiteral("ss"));
    ASSERT_GT(lots->rowCount(), 0);
    constexpr int kLotNo = 8;
    lots->item(0, kLotNo).setText(QStringLiteral("선진행재고-PP261121-01-REWORK"));
    for (const QSize size : {QSize(1280, 1024), QSize(1920, 1080)}) {
        screen->setFixedSize(size);
        QApplication::processEvents();
        EXPECT_EQ(clippedGridTexts(*lots), QStringList()) << size.width() << "x" << size.height();
    }
}

TEST_P(DayReportTest, HandOverFillsEveryFieldFromTheRunningRow)
{
    handOver(demojob::kToday002);
    const std::pair<const char*, const char*> expected[] = {
        {"lblJakupdate", "2026-12-15"},
        {"lbl_juya", "주간"},
        {"lblEmployee_name", "박민수"},
        {"lblJakupsu", "1"},
        {"lblStDate", "2026-12-15"},
        {"lblStTime", "08:10"},
        {"lblEdTime", ""},
        {"lbl_jakupjisi_num", "20261215002001"},
        {"lblseq", "20261215002001"},
        {"lblOp_seq_sub", "20261215002001"},
        {"lblJisi_Cnt", "277"},
        {"lblpumbun", "86511-AA000"},
        {"lblproduct_name", "프론트 범퍼 커버 (사출)"},
        {"lblJakup_Cnt", "123"},
        {"lblcar_name", "아반떼"},
        {"lblstandard", "PP+EPDM-TD20 T3.0"},
        {"lblMold_chk", "50000"},
        {"lblMold_cnt", "12000"},
        {"lblMold_forecast", "24% · 2028-10-10"},
        {"lblOk_Cnt", "120"},
        {"lblBad_Cnt", "3"},
        {"lblOk_Cnt2", "120"},
        {"lblBad_Cnt2", "3"},
        {"lbl_okcnt2", "120"},
        {"lbl_badcnt2", "3"},
        {"lblWC_code", "PR10"},
        {"lblProcess_code", "PR10"},
        {"lblEquipment_code", "R002"},
        {"lblProduct_code", "SF2001"},
        {"lblProduct_Gubun", "반제품"},
        {"lblProduct_type_code", "SF"},
        {"lblemployee_no", "E1003"},
        {"lblMold_No", "MD-86511-01"},
        {"lblWC_name", "사출 (사출기 2호기 (450T))"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(text(name), QString::fromUtf8(value)) << name;
    EXPECT_TRUE(screen->hasJob());
    EXPECT_TRUE(screen->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());
    EXPECT_EQ(label("lblMold_cnt")->palette().color(QPalette::Window), QColor(Qt::white)) << "12000 of 50000";
    EXPECT_EQ(label("lblMold_forecast")->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(button(*screen, QStringLiteral("btnEquipment2_1"))->isChosen()) << "R002 is second by name";
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

TEST_P(DayReportTest, NightJobOfYesterdayOnAMouldPastItsLimit)
{
    handOver(demojob::kYesterday003);
    EXPECT_EQ(text("lblJakupdate"), QStringLiteral("2026-12-14"));
    EXPECT_EQ(text("lbl_juya"), QStringLiteral("야간"));
    EXPECT_EQ(text("lblJakupsu"), QStringLiteral("2"));
    EXPECT_EQ(text("lblMold_chk"), QStringLiteral("50000"));
    EXPECT_EQ(text("lblMold_cnt"), QStringLiteral("50400")) << "shots since the repair 60 days ago";
    EXPECT_EQ(label("lblMold_cnt")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(text("lblMold_forecast"), QStringLiteral("100% · 초과"));
    EXPECT_EQ(label("lblMold_forecast")->palette().color(QPalette::Window), QColor(255, 0, 0));
}

// A mould at 85 % of its limit turns its forecast amber, at 92 % orange; the day follows the
// pace of the last seven days.
TEST_P(DayReportTest, MouldForecastNearTheLimit)
{
    for (const auto& [shots, shown, colour] : {std::tuple{42500, "85% · 2026-12-17", QColor(255, 200, 0)},
                                               std::tuple{46000, "92% · 2026-12-16", QColor(255, 140, 0)}}) {
        // MD-86511-01 holds 12,000 shots; the rest came yesterday, a pace of over 4,000 a day: the
        // 7,500 (85 %) and 4,000 (92 %) shots left take two days and one.
        ASSERT_TRUE(
            exec(QStringLiteral("DELETE FROM B_METALLIC_COUNT WHERE mold_no = 'MD-86511-01' AND Op_Seq_sub = 'T'")));
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO B_METALLIC_COUNT (Op_Seq_sub, mold_no, Product_Code, Qty, jakup_Date) "
                                "VALUES ('T', 'MD-86511-01', 'SF2001', ?, '2026-12-14')"),
                 {shots - 12000}));
        handOver(demojob::kToday002);
        EXPECT_EQ(text("lblMold_forecast"), QString::fromUtf8(shown));
        EXPECT_EQ(label("lblMold_forecast")->palette().color(QPalette::Window), colour);
    }
}

TEST_P(DayReportTest, WithoutAMouldNumberTheMouldFieldsStayAsTheyWere)
{
    handOver(demojob::kToday003);
    EXPECT_EQ(text("lblpumbun"), QStringLiteral("86511-AA010"));
    EXPECT_EQ(text("lblMold_chk"), QString());
    EXPECT_EQ(text("lblMold_cnt"), QString());
    EXPECT_EQ(text("lblMold_forecast"), QString());
}

TEST_P(DayReportTest, JobsThatAreNotRunningOrHaveNoVehicleModelLoadAsNoJob)
{
    // A trial part of no vehicle model, running on 프레스 1호기.
    ASSERT_TRUE(exec(QStringLiteral(
        "INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, equipment_code, product_code, jisi_date,"
        " order_qty, qty, bad_qty, end_yn, juya_gubun, employee_su)"
        " VALUES ('20261215010', '20261215010001', 'PR20', 'R004', 'FG1099', '2026-12-15', 50, 0, 0, '2', '1', 1)")));
    ASSERT_TRUE(exec(QStringLiteral(
        "INSERT INTO P_SANGSAN_MASTER (prod_no, seq, op_seq, op_seq_sub, process_code, equipment_code, product_code,"
        " qty, bad_qty, sdate, stime, employee_su, employee_no)"
        " VALUES ('20261215010', '20261215010001', '20261215010', '20261215010001', 'PR20', 'R004', 'FG1099',"
        " 0, 0, '2026-12-15', '09:00', 1, 'E1004')")));
    const struct {
        const char* name;
        HandOver job;
    } cases[] = {
        {"finished order", demojob::kYesterday001Finished},
        {"product without vehicle model", {"R004", "20261215010001", "20261215010001", "", "PR20"}},
        {"row of another machine", {"R008", "20261215002001", "20261215002001", "", "PR10"}},
    };
    for (const auto& c : cases) {
        handOver(demojob::kToday002);
        ASSERT_TRUE(screen->hasJob());
        handOver(c.job);
        for (const char* name : kJobFields)
            EXPECT_EQ(text(name), QString()) << c.name << " " << name;
        for (const char* name : kCountFields)
            EXPECT_EQ(text(name), QStringLiteral("0")) << c.name << " " << name;
        EXPECT_FALSE(screen->hasJob()) << c.name;
        EXPECT_FALSE(screen->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive()) << c.name;
    }
}

// Quantities not yet written (NULL, as an order entered at the terminal has them) count as 0.
TEST_P(DayReportTest, RemainingOrderQuantityRule)
{
    const QVariant none = nullText();
    const struct {
        int order;
        QVariant good, bad;
        const char* remaining;
    } cases[] = {
        {100, 30, 5, "65"},      {100, 120, 0, "0"},    {100, 101, 7, "0"},       {100, 100, 5, "-5"},
        {100, 98, 5, "-3"},      {100, 0, 0, "100"},    {500, none, none, "500"}, {500, none, 20, "480"},
        {500, 120, none, "380"}, {500, 600, none, "0"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(
            exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET order_qty = ?, qty = ?, bad_qty = ? WHERE seq = ?"),
                 {c.order, c.good, c.bad, QString::fromUtf8(demojob::kToday002.seq)}));
        handOver(demojob::kToday002);
        EXPECT_EQ(text("lblJisi_Cnt"), QString::fromUtf8(c.remaining))
            << "order " << c.order << " good " << c.good.toString().toStdString() << " bad "
            << c.bad.toString().toStdString();
    }
}

// An order entered at the terminal, started from its own row and shown on the day report: its
// ordered 500 remain to be made, and what its job end writes is taken off.
TEST_P(DayReportTest, ATerminalCreatedOrderShowsItsOrderedQuantity)
{
    const NewWorkOrder entered{QStringLiteral("PR10"), QStringLiteral("R003"), QStringLiteral("FG1004"),
                               QStringLiteral("86350-L1000"), 500};
    const NewWorkOrderSave saved =
        saveNewWorkOrder(terminal.db, entered, terminal.clock.now(), QStringLiteral("E1001"), QStringLiteral("test"));
    ASSERT_TRUE(saved.result);
    const QString seq = saved.prodNo + QStringLiteral("001");
    const std::optional<JobStartRequest> order = readWorkOrderForStart(terminal.db, seq, QStringLiteral("test"));
    ASSERT_TRUE(order.has_value());
    const JobStartResult started = startJob(terminal.db, *order, signIn, terminal.clock, QStringLiteral("test"));
    ASSERT_TRUE(started.result.committed) << terminal.notifier.texts().join(u'|').toStdString();

    const QByteArray opSeqSub = started.numbers.opSeqSub.toUtf8();
    const QByteArray seqText = seq.toUtf8();
    const HandOver job{"R003", opSeqSub.constData(), seqText.constData(), "", "PR10"};
    handOver(job);
    ASSERT_TRUE(screen->hasJob());
    EXPECT_EQ(text("lblJisi_Cnt"), QStringLiteral("500"));
    EXPECT_EQ(text("lblJakup_Cnt"), QStringLiteral("0"));

    ASSERT_TRUE(exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET qty = 180, bad_qty = 6 WHERE seq = ?"), {seq}));
    handOver(job);
    EXPECT_EQ(text("lblJisi_Cnt"), QStringLiteral("314"));
}

TEST_P(DayReportTest, EquipmentButtonsListTheRunningMachinesOfThisTerminalByName)
{
    // A running order without a date, on a machine of this terminal: no button.
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, equipment_code, product_code, end_yn)"
                            " VALUES ('X', 'X001', 'R003', 'FG1003', '2')")));
    handOver(demojob::kToday002);
    const std::pair<const char*, const char*> expected[] = {
        {"R008", "도장 1라인"},
        {"R002", "사출기 2호기 (450T)"},
        {"R005", "사출기 5호기 (850T)"},
        {"R006", "프레스 2호기 (300T)"},
    };
    for (int i = 0; i < 14; ++i) {
        TouchButton* b = button(*screen, QStringLiteral("btnEquipment2_%1").arg(i));
        if (i < int(std::size(expected))) {
            EXPECT_TRUE(b->isVisibleTo(screen.get())) << i;
            EXPECT_EQ(b->tag(), QString::fromUtf8(expected[i].first)) << i;
            EXPECT_EQ(b->text(), QString::fromUtf8(expected[i].second)) << i;
            EXPECT_EQ(b->isChosen(), i == 1) << i;
        } else {
            EXPECT_TRUE(b->isHidden()) << "R017 runs on another terminal; " << i;
        }
    }
}

TEST_P(DayReportTest, AnotherEquipmentButtonEmptiesTheScreenAndRetitlesIt)
{
    handOver(demojob::kToday002);
    screen->resize(1280, 1024);
    screen->show();
    QTest::mouseClick(button(*screen, QStringLiteral("btnEquipment2_0")), Qt::LeftButton);

    EXPECT_EQ(screen->lvEquipment_code, QStringLiteral("R008"));
    EXPECT_FALSE(screen->hasJob()) << "R008 does not run that production row";
    EXPECT_EQ(text("lblpumbun"), QString());
    EXPECT_EQ(text("lblOk_Cnt"), QStringLiteral("0"));
    EXPECT_EQ(text("lblWC_name"), QStringLiteral("도장 (도장 1라인)"));
    EXPECT_TRUE(button(*screen, QStringLiteral("btnEquipment2_0"))->isChosen());
    EXPECT_FALSE(button(*screen, QStringLiteral("btnEquipment2_1"))->isChosen());

    // Back on R002 the job stays unloaded: its production row number went with the screen.
    QTest::mouseClick(button(*screen, QStringLiteral("btnEquipment2_1")), Qt::LeftButton);
    EXPECT_FALSE(screen->hasJob());
    EXPECT_EQ(text("lblWC_name"), QStringLiteral("사출 (사출기 2호기 (450T))"));
}

TEST_P(DayReportTest, TotalsCoverEveryProductionRowOfTheWorkOrderAndRefreshOnTheTick)
{
    handOver(demojob::kToday002);
    ASSERT_TRUE(exec(QStringLiteral(
        "INSERT INTO P_SANGSAN_MASTER (prod_no, seq, op_seq, op_seq_sub, process_code, equipment_code, product_code,"
        " qty, bad_qty, sdate, stime) VALUES ('20261215002', '20261215002001', '20261215009', '20261215009001',"
        " 'PR10', 'R002', 'SF2001', 40, NULL, '2026-12-15', '06:00')")));
    QMetaObject::invokeMethod(screen->findChild<QTimer*>(QStringLiteral("Timer2")), "timeout", Qt::DirectConnection);
    EXPECT_EQ(text("lbl_okcnt2"), QStringLiteral("160"));
    EXPECT_EQ(text("lbl_badcnt2"), QStringLiteral("3"));
    EXPECT_EQ(text("lblOk_Cnt"), QStringLiteral("120")) << "the job's own counts stay";
}

TEST_P(DayReportTest, HeaderButtonsGoToTheListAndTheReportsAndAskBeforeExit)
{
    screen->show();
    QTest::mouseClick(button(*screen, QStringLiteral("btnJakupJisi")), Qt::LeftButton);
    QTest::mouseClick(button(*screen, QStringLiteral("btnExit")), Qt::LeftButton);
    QTest::mouseClick(button(*screen, QStringLiteral("btnDayReport")), Qt::LeftButton);
    for (const char* report : {"btnJakupList", "btnBadList", "btnBigadongList"})
        QTest::mouseClick(button(*screen, QString::fromUtf8(report)), Qt::LeftButton);
    EXPECT_EQ(navigator.listShown, 1);
    EXPECT_EQ(navigator.exitAsked, 1);
    EXPECT_EQ(navigator.closed, 0);
    EXPECT_EQ(navigator.reportsShown,
              QList<ReportScreen>({ReportScreen::Results, ReportScreen::Defects, ReportScreen::Downtime}));
}

TEST_P(DayReportTest, InspectionButtonNeedsARegisteredStandard)
{
    screen->show();
    const auto messageOfClick = [&] {
        QString shown;
        answerNextModal([&](QWidget& modal) {
            shown = modal.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
            clickButtons(modal, {QStringLiteral("Command14")});
        });
        QTest::mouseClick(button(*screen, QStringLiteral("btnProcess_test")), Qt::LeftButton);
        return shown;
    };
    handOver(demojob::kToday002);
    QTest::mouseClick(button(*screen, QStringLiteral("btnProcess_test")), Qt::LeftButton);
    QWidget* inspection = screen->findChild<QWidget*>(QStringLiteral("frm_S_jajutest"));
    ASSERT_NE(inspection, nullptr);
    EXPECT_TRUE(inspection->isVisible());
    inspection->close();

    ASSERT_TRUE(exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_STD SET reg_yn = '0' WHERE product_code = 'SF2001'")));
    EXPECT_EQ(messageOfClick(), QStringLiteral("기준서 등록이 되어있지 않는 품번입니다."));
}

TEST_P(DayReportTest, WithoutAJobTheInspectionAndWorkerClicksOpenNothing)
{
    screen->show();
    handOver(demojob::kYesterday001Finished);
    int opened = 0;
    for (QWidget* target : {static_cast<QWidget*>(button(*screen, QStringLiteral("btnProcess_test"))),
                            static_cast<QWidget*>(label("lblEmployee_name"))}) {
        // Closes whatever the click opens, so that a wrong dialog fails the test instead of hanging it.
        QTimer::singleShot(0, screen.get(), [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++opened;
                modal->close();
            }
        });
        QTest::mouseClick(target, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(opened, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, DayReportTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
