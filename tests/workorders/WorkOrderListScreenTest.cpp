#include "fixtures/ConsoleWarnings.h"
#include "fixtures/ModalAnswer.h"
#include "grid/SpreadView.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"
#include "production/frm_S_dayReport.h"
#include "terminal/TerminalNavigator.h"
#include "workorders/GridTextFit.h"
#include "workorders/WorkListFixture.h"
#include "workorders/frm_S_Jakup.h"
#include "workorders/frm_S_jakupjisi_list.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Opens the real day report (the job must load there) and records what the list handed over.
class RecordingNavigator final : public TerminalNavigator {
public:
    explicit RecordingNavigator(TerminalServices& services) : m_services(services) {}

    frm_S_dayReport& showDayReport() override
    {
        ++dayReportShown;
        if (!dayReport)
            dayReport = std::make_unique<frm_S_dayReport>(m_services, *this);
        return *dayReport;
    }
    void showWorkOrderList() override {}
    void closeDayReport() override { dayReport.reset(); }
    void confirmExit() override { ++exitAsked; }
    void showReport(ReportScreen report) override { reportsShown.append(report); }

    // lvSerchSQL, lvEquipment_code, lblseq, lblMold_No, lblOp_seq_sub, lblProcess_code.
    QStringList handedOver() const
    {
        if (!dayReport)
            return {};
        QStringList values{dayReport->lvSerchSQL, dayReport->lvEquipment_code};
        for (const char* name : {"lblseq", "lblMold_No", "lblOp_seq_sub", "lblProcess_code"})
            values << dayReport->findChild<QLabel*>(QString::fromUtf8(name))->text();
        return values;
    }

    std::unique_ptr<frm_S_dayReport> dayReport;
    int dayReportShown = 0;
    int exitAsked = 0;
    QList<ReportScreen> reportsShown;

private:
    TerminalServices& m_services;
};

constexpr int kProdNoColumn = 1;
constexpr int kPumbunColumn = 10;
constexpr int kWorkerColumn = 17;

class ListScreenTest : public PlantTest {
protected:
    // Every grid a test fills is filled in all its columns: a query alias renamed without its
    // grid column (or the other way round) fails the test.
    void TearDown() override { EXPECT_EQ(consoleWarnings.unfilledGridColumns(), QStringList()); }
    ConsoleWarnings consoleWarnings;

    void SetUp() override
    {
        PlantTest::SetUp();
        screen = std::make_unique<frm_S_jakupjisi_list>(services, navigator);
        screen->resize(1280, 1024);
        screen->show();
    }

    TouchButton* button(const QString& name) const
    {
        auto* found = screen->findChild<TouchButton*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Clicks and answers the information box it opens; its text.
    QString clickForMessage(const QString& name)
    {
        QString text = QStringLiteral("<no message>");
        answerNextModal([&](QWidget& modal) {
            text = modal.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
            clickButtons(modal, {QStringLiteral("Command14")});
        });
        click(name);
        return text;
    }
    // The process (prefix "btnEquipment_") or machine ("btnEquipment2_") button carrying a code.
    TouchButton* choice(const QString& prefix, const QString& code, int count) const
    {
        for (int i = 0; i < count; ++i) {
            TouchButton* b = button(prefix + QString::number(i));
            if (b && b->tag() == code)
                return b;
        }
        ADD_FAILURE() << "no button for " << code.toStdString();
        return nullptr;
    }
    void clickProcess(const QString& code)
    {
        QTest::mouseClick(choice(QStringLiteral("btnEquipment_"), code, 35), Qt::LeftButton);
    }
    void clickMachine(const QString& code)
    {
        QTest::mouseClick(choice(QStringLiteral("btnEquipment2_"), code, 14), Qt::LeftButton);
    }
    QStringList shownChoices(const QString& prefix, int count) const
    {
        QStringList shown;
        for (int i = 0; i < count; ++i) {
            const TouchButton* b = button(prefix + QString::number(i));
            if (b->isVisible())
                shown << b->tag() + u'=' + b->text() + (b->isChosen() ? QStringLiteral("*") : QString());
        }
        return shown;
    }

    SpreadView* grid() const { return screen->findChild<SpreadView*>(QStringLiteral("ss")); }
    QStringList listed() const
    {
        QStringList orders;
        for (int r = 0; r < grid()->rowCount(); ++r)
            orders << grid()->item(r, kProdNoColumn).text();
        return orders;
    }
    int rowOf(const QString& prodNo) const
    {
        const int row = int(listed().indexOf(prodNo));
        EXPECT_GE(row, 0) << prodNo.toStdString() << " is not listed";
        return row;
    }
    void clickRow(const QString& prodNo)
    {
        const QModelIndex cell = grid()->model()->index(rowOf(prodNo), kPumbunColumn);
        grid()->scrollTo(cell);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(cell).center());
    }
    QString title() const { return screen->findChild<QLabel*>(QStringLiteral("lblWC_name"))->text(); }

    RecordingNavigator navigator{services};
    std::unique_ptr<frm_S_jakupjisi_list> screen;
};

const QStringList kFullList{"20261212001", "20261214001", "20261214002", "20261214003", "20261214004", "20261215001",
                            "20261215002", "20261215003", "20261215004", "20261215005", "20261215006", "20261215007"};

TEST_P(ListScreenTest, OpensOnTheFullListOfThisTerminalColouredByStatus)
{
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("작업지시목록"));
    EXPECT_TRUE(screen->windowFlags() & Qt::FramelessWindowHint);
    // Yesterday and today, and the order of three days ago that still runs; not its finished
    // neighbour, not the other terminal's order (008), not the order of quantity 0 (009).
    EXPECT_EQ(listed(), kFullList);
    EXPECT_EQ(grid()->columnCount(), 23) << "the row-header column and the 22 list columns";
    EXPECT_EQ(title(), QStringLiteral("작업 전체조회"));
    EXPECT_TRUE(button(QStringLiteral("btnFind"))->isChosen());
    EXPECT_TRUE(button(QStringLiteral("btnJakupJisi"))->isChosen());
    EXPECT_EQ(shownChoices(QStringLiteral("btnEquipment_"), 35),
              QStringList({"PR10=사출", "PR20=프레스", "PR30=조립", "PR40=도장", "PR50=검사"}));
    EXPECT_TRUE(shownChoices(QStringLiteral("btnEquipment2_"), 14).isEmpty());
    for (const QString& name :
         {QStringLiteral("btnEquipment_0"), QStringLiteral("btnStart"), QStringLiteral("btnFind")})
        EXPECT_GE(button(name)->height(), touchstyle::kMinTouchTarget) << name.toStdString();

    const struct {
        const char* prodNo;
        QBrush back;
    } colours[] = {
        {"20261215001", QColor(255, 128, 128)}, // 완료
        {"20261212001", QColor(0, 192, 0)},     // 진행중
        {"20261215004", QBrush()},              // 미완료 keeps the grid's colour
    };
    for (const auto& c : colours) {
        const int row = rowOf(QString::fromUtf8(c.prodNo));
        for (int col : {3, 12, 22})
            EXPECT_EQ(grid()->item(row, col).background(), c.back) << c.prodNo << " column " << col;
    }
}

TEST_P(ListScreenTest, NarrowsByProcessThenByMachineAndBackToTheFullList)
{
    clickProcess(QStringLiteral("PR10"));
    EXPECT_EQ(listed(),
              QStringList({"20261214001", "20261214003", "20261214004", "20261215001", "20261215002", "20261215004"}));
    EXPECT_EQ(title(), QStringLiteral("사출"));
    EXPECT_FALSE(button(QStringLiteral("btnFind"))->isChosen());
    EXPECT_EQ(shownChoices(QStringLiteral("btnEquipment2_"), 14),
              QStringList({"R001=사출기 1호기 (350T)", "R002=사출기 2호기 (450T)", "R003=사출기 3호기 (650T)",
                           "R005=사출기 5호기 (850T)"}));

    clickMachine(QStringLiteral("R003"));
    EXPECT_EQ(listed(), QStringList({"20261214004", "20261215004"}));
    EXPECT_EQ(title(), QStringLiteral("사출 (사출기 3호기 (650T))"));
    EXPECT_EQ(shownChoices(QStringLiteral("btnEquipment_"), 35).first(), QStringLiteral("PR10=사출*"));

    click(QStringLiteral("btnFind"));
    EXPECT_EQ(listed(), kFullList);
    EXPECT_TRUE(shownChoices(QStringLiteral("btnEquipment2_"), 14).isEmpty());
    EXPECT_FALSE(shownChoices(QStringLiteral("btnEquipment_"), 35).join(u' ').contains(u'*'));
}

TEST_P(ListScreenTest, ARowChoosesItsProcessAndMachineWithoutChangingTheList)
{
    clickProcess(QStringLiteral("PR10"));
    click(QStringLiteral("btnFind"));
    clickRow(QStringLiteral("20261212001"));
    EXPECT_EQ(listed(), kFullList);
    EXPECT_EQ(shownChoices(QStringLiteral("btnEquipment_"), 35),
              QStringList({"PR10=사출", "PR20=프레스*", "PR30=조립", "PR40=도장", "PR50=검사"}));
    EXPECT_EQ(shownChoices(QStringLiteral("btnEquipment2_"), 14), QStringList({"R006=프레스 2호기 (300T)*"}));
    EXPECT_EQ(title(), QStringLiteral("프레스 (프레스 2호기 (300T))"));
}

// The checks before a start, in their order; none of them writes anything.
TEST_P(ListScreenTest, StartChecksInOrder)
{
    struct Case {
        const char* name;
        std::function<void()> steps;
        const char* message;
    };
    const Case cases[] = {
        {"no process chosen", [] {}, "공정을 먼저 선택하십시오."},
        {"empty list",
         [this] {
             exec(QStringLiteral("INSERT INTO B_EQUIPMENT_TIME (equipment_code, process_code, product_code) "
                                 "VALUES ('R009', 'PR30', 'FG1002')"));
             clickProcess(QStringLiteral("PR30"));
             clickMachine(QStringLiteral("R009"));
         },
         "작업지시가 없습니다."},
        {"no row touched", [this] { clickProcess(QStringLiteral("PR10")); }, "작업지시를 선택해주십시오."},
        {"running order", [this] { clickRow(QStringLiteral("20261215002")); }, "이미 진행중인 작업입니다."},
        {"finished order", [this] { clickRow(QStringLiteral("20261215001")); }, "이미 완료된 작업입니다."},
        {"no machine chosen",
         [this] {
             clickProcess(QStringLiteral("PR30"));
             QTest::keyClick(grid(), Qt::Key_Down); // a row chosen without touching it
         },
         "설비를 선택해주십시오."},
        {"one-job machine busy",
         [this] {
             addOrder(QStringLiteral("20261215020"), QStringLiteral("PR10"), QStringLiteral("R002"),
                      QStringLiteral("SF2001"), QStringLiteral("2026-12-15"));
             click(QStringLiteral("btnFind"));
             clickRow(QStringLiteral("20261215020"));
         },
         "이미 가동중인 설비입니다."},
    };
    const int jobs = jobCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(QStringLiteral("btnFind"));
        c.steps();
        EXPECT_EQ(clickForMessage(QStringLiteral("btnStart")), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(jobCount(), jobs);
    EXPECT_EQ(navigator.dayReportShown, 0);
}

TEST_P(ListScreenTest, StartHandsTheNewJobToTheDayReportAndKeepsTheMachineToOneJob)
{
    clickRow(QStringLiteral("20261214004"));
    click(QStringLiteral("btnStart"));
    ASSERT_EQ(navigator.dayReportShown, 1) << terminal.notifier.texts().join(u'|').toStdString();
    // Numbered from yesterday's order date, whose jobs 001-003 exist.
    EXPECT_EQ(navigator.handedOver(),
              QStringList({"PR10", "R003", "20261214004001", "MD-86611-01", "20261214004001", "PR10"}));
    EXPECT_TRUE(navigator.dayReport->hasJob()) << "the day report loads the started job";
    EXPECT_EQ(
        value(QStringLiteral("SELECT Sdate FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = '20261214004001'")).toString(),
        QStringLiteral("2026-12-15"));
    EXPECT_EQ(orderState(QStringLiteral("20261214004001")), QStringLiteral("2"));

    // Today's 004 runs on the same machine; its row still shows 미완료 until the list is refreshed.
    const int jobs = jobCount();
    clickRow(QStringLiteral("20261215004"));
    EXPECT_EQ(clickForMessage(QStringLiteral("btnStart")), QStringLiteral("이미 가동중인 설비입니다."));
    EXPECT_EQ(jobCount(), jobs);
    EXPECT_EQ(orderState(QStringLiteral("20261215004001")), QStringLiteral("1"));
    EXPECT_EQ(navigator.dayReportShown, 1);
}

TEST_P(ListScreenTest, AMultiJobMachineStartsBesideItsRunningJob)
{
    addOrder(QStringLiteral("20261215010"), QStringLiteral("PR10"), QStringLiteral("R005"), QStringLiteral("FG1005"),
             QStringLiteral("2026-12-15"));
    click(QStringLiteral("btnFind"));
    clickRow(QStringLiteral("20261215010"));
    click(QStringLiteral("btnStart"));
    ASSERT_EQ(navigator.dayReportShown, 1) << terminal.notifier.texts().join(u'|').toStdString();
    EXPECT_EQ(navigator.handedOver().at(4), QStringLiteral("20261215005001"));
    EXPECT_EQ(orderState(QStringLiteral("20261214003001")), QStringLiteral("2")) << "R005's other job runs on";
}

TEST_P(ListScreenTest, DayReportContinuesOnlyARunningJob)
{
    const struct {
        const char* prodNo;
        const char* message;
    } refused[] = {
        {"20261215004", "미완료인 품번은 작업시작을 눌러주세요."},
        {"20261215001", "완료된 품번입니다."},
    };
    for (const auto& c : refused) {
        clickRow(QString::fromUtf8(c.prodNo));
        EXPECT_EQ(clickForMessage(QStringLiteral("btnDayReport")), QString::fromUtf8(c.message)) << c.prodNo;
    }
    EXPECT_EQ(navigator.dayReportShown, 0);

    clickRow(QStringLiteral("20261215002"));
    click(QStringLiteral("btnDayReport"));
    ASSERT_EQ(navigator.dayReportShown, 1);
    EXPECT_EQ(navigator.handedOver(),
              QStringList({"PR10", "R002", "20261215002001", "MD-86511-01", "20261215002001", "PR10"}));
    EXPECT_TRUE(navigator.dayReport->hasJob());
}

// Only an order that is still not started is deleted, whatever its row showed at the last refresh.
TEST_P(ListScreenTest, CancelDeletesOnlyAnOrderThatHasNotStarted)
{
    clickRow(QStringLiteral("20261215001"));
    EXPECT_EQ(clickForMessage(QStringLiteral("btnCancel")), QStringLiteral("이미 진행,완료 된 품번입니다."));

    exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE seq = '20261215004001'")); // another terminal
    clickRow(QStringLiteral("20261215004"));
    EXPECT_EQ(clickForMessage(QStringLiteral("btnCancel")), QStringLiteral("취소 실패"));
    EXPECT_EQ(orderState(QStringLiteral("20261215004001")), QStringLiteral("2"));

    clickRow(QStringLiteral("20261215006"));
    EXPECT_EQ(clickForMessage(QStringLiteral("btnCancel")), QStringLiteral("작업취소가 완료되었습니다."));
    EXPECT_TRUE(orderState(QStringLiteral("20261215006001")).isEmpty());
    EXPECT_FALSE(listed().contains(QStringLiteral("20261215006")));
    EXPECT_TRUE(button(QStringLiteral("btnFind"))->isChosen()) << "back on the full list";
}

// Without a touched row nothing is started, cancelled or continued, and the operator is told why.
TEST_P(ListScreenTest, WithoutARowTheCommandsSayWhy)
{
    for (const char* command : {"btnStart", "btnCancel", "btnDayReport"}) {
        SCOPED_TRACE(command);
        clickProcess(QStringLiteral("PR10"));
        EXPECT_EQ(clickForMessage(QString::fromUtf8(command)), QStringLiteral("작업지시를 선택해주십시오."));
        clickRow(QStringLiteral("20261215004"));
        clickProcess(QStringLiteral("PR10")); // a refill may reorder the rows: the choice goes
        EXPECT_EQ(clickForMessage(QString::fromUtf8(command)), QStringLiteral("작업지시를 선택해주십시오."));
    }
    exec(QStringLiteral("DELETE FROM B_JAKUPJISI_MASTER"));
    click(QStringLiteral("btnFind"));
    clickProcess(QStringLiteral("PR10"));
    for (const char* command : {"btnStart", "btnCancel", "btnDayReport"})
        EXPECT_EQ(clickForMessage(QString::fromUtf8(command)), QStringLiteral("작업지시가 없습니다.")) << command;
    EXPECT_EQ(navigator.dayReportShown, 0);
}

TEST_P(ListScreenTest, NewWorkOrderOpensForTheChosenProcessAndMachine)
{
    EXPECT_EQ(clickForMessage(QStringLiteral("btnJakup")), QStringLiteral("공정을 먼저 선택하십시오."));
    clickProcess(QStringLiteral("PR10"));
    EXPECT_EQ(clickForMessage(QStringLiteral("btnJakup")), QStringLiteral("설비를 선택해주십시오."));

    const auto opened = [this] {
        auto* entry = screen->findChild<frm_S_Jakup*>();
        if (!entry || !entry->isVisible())
            return QStringList();
        return QStringList{entry->findChild<QLineEdit*>(QStringLiteral("txtprocess_code"))->text(),
                           entry->findChild<QLineEdit*>(QStringLiteral("txtequipment_code"))->text()};
    };
    clickMachine(QStringLiteral("R003"));
    click(QStringLiteral("btnJakup"));
    EXPECT_EQ(opened(), QStringList({"PR10", "R003"}));

    click(QStringLiteral("btnFind"));
    clickRow(QStringLiteral("20261215005"));
    click(QStringLiteral("btnJakup"));
    EXPECT_EQ(opened(), QStringList({"PR30", "R007"})) << "the row's process and machine, as the buttons show";
}

// Each opening of the new work order screen starts afresh: an empty part-number search, no product
// chosen, every product of the machine.
TEST_P(ListScreenTest, NewWorkOrderOpensEachTimeWithAnEmptySearchAndTheFullList)
{
    clickProcess(QStringLiteral("PR10"));
    clickMachine(QStringLiteral("R002"));
    click(QStringLiteral("btnJakup"));
    auto* entry = screen->findChild<frm_S_Jakup*>();
    ASSERT_TRUE(entry && entry->isVisible());
    auto* search = entry->findChild<QLineEdit*>(QStringLiteral("txtPumbun"));
    auto* products = entry->findChild<SpreadView*>(QStringLiteral("sprProduct"));
    ASSERT_EQ(products->rowCount(), 2);
    search->setText(QStringLiteral("6511"));
    clickButtons(*entry, {QStringLiteral("cmd_query")});
    ASSERT_EQ(products->rowCount(), 1);
    QTest::mouseClick(products->viewport(), Qt::LeftButton, {},
                      products->visualRect(products->model()->index(0, 4)).center());
    clickButtons(*entry, {QStringLiteral("Command14")});
    ASSERT_FALSE(entry->isVisible());

    click(QStringLiteral("btnJakup"));
    EXPECT_TRUE(entry->isVisible());
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_EQ(products->rowCount(), 2);
    QString message;
    answerNextModal([&](QWidget& info) {
        message = info.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
        clickButtons(info, {QStringLiteral("Command14")});
    });
    clickButtons(*entry, {QStringLiteral("cmdSave")});
    EXPECT_EQ(message, QStringLiteral("작업지시를 등록할 품목을 선택하여 주십시요.")) << "no product chosen";
}

// Plant databases do not keep employee numbers unique: a worker's name is one value per order, and
// no order is listed twice.
TEST_P(ListScreenTest, TwoEmployeesSharingANumberListEachOrderOnceWithOneName)
{
    // The demo schema keeps them unique; a plant's does not.
    ASSERT_TRUE(exec(QStringLiteral("DROP INDEX ux_b_employee_employee_no")));
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_EMPLOYEE (employee_no, employee_name) VALUES ('E1003', '박민호')")));
    exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET employee_No = 'E1003' WHERE seq = '20261215004001'"));
    click(QStringLiteral("btnFind"));
    ASSERT_EQ(listed(), kFullList) << terminal.notifier.texts().join(u'|').toStdString();
    // 002 by its running job's worker, 004 by the order's own.
    for (const char* prodNo : {"20261215002", "20261215004"}) {
        const QString worker = grid()->item(rowOf(QString::fromUtf8(prodNo)), kWorkerColumn).text();
        EXPECT_TRUE(worker == QStringLiteral("박민수") || worker == QStringLiteral("박민호"))
            << prodNo << ": " << worker.toStdString();
    }
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// Every shown header and cell of the demo plant's list shows whole on both screens the terminal is
// made for ("사출기 2호기 (450T)" among them).
TEST_P(ListScreenTest, NothingIsCutOffAtEitherScreenSize)
{
    for (const QSize size : {QSize(1280, 1024), QSize(1920, 1080)}) {
        screen->setFixedSize(size);
        QApplication::processEvents();
        EXPECT_EQ(clippedGridTexts(*grid()), QStringList()) << size.width() << "x" << size.height();
    }
}

TEST_P(ListScreenTest, ExitAsksTheNavigator)
{
    click(QStringLiteral("btnExit"));
    EXPECT_EQ(navigator.exitAsked, 1);
}

// The report tabs are shown and open their reports through the navigator.
TEST_P(ListScreenTest, ReportTabsOpenTheReports)
{
    for (const char* report : {"btnBigadongList", "btnJakupList", "btnBadList", "btnAnalysis"}) {
        EXPECT_TRUE(button(QString::fromUtf8(report))->isVisible()) << report;
        EXPECT_GE(button(QString::fromUtf8(report))->height(), touchstyle::kMinTouchTarget) << report;
        click(QString::fromUtf8(report));
    }
    EXPECT_EQ(navigator.reportsShown, QList<ReportScreen>({ReportScreen::Downtime, ReportScreen::Results,
                                                           ReportScreen::Defects, ReportScreen::Analysis}));
    EXPECT_FALSE(button(QStringLiteral("btnJakupList"))->isChosen());
}

INSTANTIATE_TEST_SUITE_P(Engines, ListScreenTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
