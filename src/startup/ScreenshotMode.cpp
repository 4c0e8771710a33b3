#include "startup/ScreenshotMode.h"

#include "analysis/frm_S_Analysis.h"
#include "boards/frm_S_ImgSHow_One.h"
#include "boards/frm_S_ImgSHow_Two.h"
#include "data/Database.h"
#include "data/DateText.h"
#include "data/DemoPlant.h"
#include "data/SharedFunctions.h"
#include "grid/SpreadView.h"
#include "grid/clsChart.h"
#include "input/MessageBoxNotifier.h"
#include "input/frmImgShow.h"
#include "input/frmKey2.h"
#include "input/frmKey2_English.h"
#include "input/frmKey2_EnglishandNum.h"
#include "input/frmKey2_Initials.h"
#include "input/frm_MSG_001.h"
#include "input/frm_MSG_002.h"
#include "input/frm_MSG_004.h"
#include "input/frm_MSG_End.h"
#include "input/frm_MSG_Start.h"
#include "machinelink/MachineLink.h"
#include "machinelink/MachineLinks.h"
#include "production/frm_S_badqty.h"
#include "production/frm_S_bigadong2.h"
#include "production/frm_S_dayReport.h"
#include "production/frm_S_employee.h"
#include "production/frm_S_endtime.h"
#include "production/frm_S_lot_select.h"
#include "production/frm_S_operation_sheet.h"
#include "production/frm_S_starttime.h"
#include "quality/frmKey2_jaju.h"
#include "quality/frm_S_jaju_employee.h"
#include "quality/frm_S_jajutest.h"
#include "quality/frm_S_test.h"
#include "reports/DemoResultRows.h"
#include "reports/PartTag.h"
#include "reports/PartTagPage.h"
#include "reports/ProductionCharts.h"
#include "reports/frm_S_LabelPreview.h"
#include "reports/frm_S_Report_Sangsan.h"
#include "reports/frm_S_Report_badqty.h"
#include "reports/frm_S_Report_bigadong.h"
#include "startup/FirstScreens.h"
#include "startup/FrmSplash.h"
#include "startup/OperatorTerminal.h"
#include "startup/ProgramFolder.h"
#include "startup/SingleInstance.h"
#include "startup/TerminalContext.h"
#include "terminal/JobHandOver.h"
#include "workorders/FrmLogIn.h"
#include "workorders/frm_MSG_003.h"
#include "workorders/frm_S_Jakup.h"
#include "workorders/frm_S_Login.h"
#include "workorders/frm_S_jakupjisi_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QModbusTcpServer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

const QDateTime kShotTime(QDate(2026, 12, 15), QTime(9, 30, 0));
const QString kShotIp = QStringLiteral("127.0.0.1");

// Screenshots must never wait for a click: messages go to the console instead.
class ConsoleNotifier final : public Notifier {
public:
    void message(const QString& title, const QString& text, Icon) override
    {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(text));
    }
    bool askRetry(const QString&, const QString&) override { return false; }
    void setBusy(bool) override {}
};

class Shooter {
public:
    explicit Shooter(QString folder) : m_folder(std::move(folder)) {}

    // The screen at both touch-screen sizes the terminal is made for.
    void shootAtBothSizes(QWidget& widget, const QString& name)
    {
        widget.setFixedSize(1920, 1080);
        shoot(widget, name);
        widget.setFixedSize(1280, 1024);
        shoot(widget, name + QStringLiteral("@1280x1024"));
    }

    void shoot(QWidget& widget, const QString& name)
    {
        widget.show();
        QApplication::processEvents();
        // Outside an event loop deleteLater() waits forever: a redrawn chart would still show the
        // axes it let go of.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString path = QDir(m_folder).filePath(name + QStringLiteral(".png"));
        if (widget.grab().save(path))
            std::printf("%s\n", qPrintable(path));
        else
            m_failed = true;
        widget.hide();
    }
    // A picture that is no widget (a printed page).
    bool save(const QImage& image, const QString& name)
    {
        const QString path = QDir(m_folder).filePath(name + QStringLiteral(".png"));
        if (!image.save(path)) {
            m_failed = true;
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    }
    void fail(const QString& why)
    {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        m_failed = true;
    }
    bool failed() const { return m_failed; }

private:
    QString m_folder;
    bool m_failed = false;
};

// Presses the named keys of a keypad, so that its display shows a typical entry.
void press(QWidget& keypad, const QStringList& keys)
{
    for (const QString& key : keys) {
        if (auto* button = keypad.findChild<QAbstractButton*>(key))
            button->click();
    }
}

QPixmap samplePicture()
{
    QPixmap picture(640, 480);
    picture.fill(QColor(235, 240, 248));
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(40, 70, 120), 6));
    painter.drawRoundedRect(QRect(80, 120, 480, 240), 60, 60);
    painter.setFont(QFont(QStringLiteral("NanumGothic"), 28, QFont::Bold));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("프론트 범퍼 커버"));
    return picture;
}

void click(QWidget& screen, const QString& name)
{
    if (auto* button = screen.findChild<QAbstractButton*>(name))
        button->click();
    QApplication::processEvents();
}

// The box labels' preview and the part identification tag's page of that row.
void shootLabels(Shooter& shooter, TerminalServices& services)
{
    const ResultRow row = finishedMouldingRow();
    frm_S_LabelPreview preview(services, row);
    shooter.shoot(preview, QStringLiteral("frm_S_LabelPreview"));
    const std::optional<StagedPartTag> tag = stagePartTag(services.db, services.notifier, row);
    if (tag && !tag->pages.isEmpty())
        shooter.save(renderPartTagPage(tag->pages.first(), 150), QStringLiteral("tag_page"));
    else
        shooter.fail(QStringLiteral("tag_page: the part tag of the demo row was not staged"));
}

// Runs the event loop until `done` holds or three seconds have passed.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A press for the pictures: a Modbus server on loopback holding the shot counter in register 100.
std::optional<int> startDemoPress(QModbusTcpServer& press)
{
    QModbusDataUnitMap map;
    map.insert(QModbusDataUnit::HoldingRegisters, {QModbusDataUnit::HoldingRegisters, 0, 200});
    press.setMap(map);
    press.setServerAddress(1);
    press.setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    for (int port = 15020; port < 15060; ++port) {
        press.setConnectionParameter(QModbusDevice::NetworkPortParameter, port);
        if (press.connectDevice())
            return port;
    }
    return std::nullopt;
}

// The day report of R002 linked to its press: counting, the press gone quiet, and counting off.
void shootPressLink(Shooter& shooter, TerminalServices services)
{
    QModbusTcpServer press;
    const std::optional<int> port = startDemoPress(press);
    if (!port)
        return shooter.fail(QStringLiteral("no port for the demo press"));
    press.setData(QModbusDataUnit::HoldingRegisters, 100, 5200);
    LinkSettings settings;
    settings.equipmentCode = QStringLiteral("R002");
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = *port;
    settings.shotCounter = {ModbusPoint::Table::HoldingRegister, 100};
    settings.pollMs = 100;
    QTemporaryDir stateFolder;
    MachineLinks links({settings}, stateFolder.path(), services.clock);
    services.machineLinks = &links;
    links.startAll();
    MachineLink& link = *links.find(settings.equipmentCode);
    OperatorTerminal terminal(services);
    frm_S_dayReport& dayReport = terminal.showDayReport();
    dayReport.load({QStringLiteral("PR10"), QStringLiteral("R002"), QStringLiteral("20261215002001"),
                    QStringLiteral("MD-86511-01"), QStringLiteral("20261215002001")});
    if (!waitFor([&] { return link.status().kind == LinkStatus::Kind::Connected; }))
        return shooter.fail(QStringLiteral("the demo press did not answer"));
    press.setData(QModbusDataUnit::HoldingRegisters, 100, 5200 + 38);
    waitFor([&] { return link.jobShots() == 38; });
    shooter.shootAtBothSizes(dayReport, QStringLiteral("frm_S_dayReport_link_connected"));
    press.disconnectDevice();
    waitFor([&] { return link.status().kind == LinkStatus::Kind::Stale; });
    shooter.shoot(dayReport, QStringLiteral("frm_S_dayReport_link_stale"));
    click(dayReport, QStringLiteral("CmdST"));
    shooter.shoot(dayReport, QStringLiteral("frm_S_dayReport_link_off"));
    frm_S_bigadong2 reason(services, dayReport.job(), &dayReport,
                           StopPeriod{0, QStringLiteral("09:12"), QStringLiteral("09:26"), 14});
    shooter.shoot(reason, QStringLiteral("frm_S_bigadong2_stop"));
}

// Cycles for the day's first two production rows: an hour of 30-second cycles, slower by a second in
// each ten minutes after the first, with a short stop of a minute.
void seedPressHistory(PressHistory& history, Database& db, const QDate& day)
{
    Rows rows;
    if (!db.queryAt({QStringLiteral("SELECT Equipment_Code, Op_Seq_sub, Stime FROM P_SANGSAN_MASTER WHERE Sdate = ?"
                                    " ORDER BY Op_Seq_sub"),
                     {datetext::date(day)}},
                    QStringLiteral("screenshots"), rows))
        return;
    for (qsizetype i = 0; i < std::min<qsizetype>(rows.size(), 2); ++i) {
        const QString machine = CleanText(rows.rows[i][0]).trimmed();
        const QString row = CleanText(rows.rows[i][1]).trimmed();
        const QDateTime start(day, QTime::fromString(CleanText(rows.rows[i][2]).left(5), QStringLiteral("HH:mm")));
        for (int bucket = 0; bucket < 6; ++bucket)
            history.addCycles(machine, row, start.addSecs(600 * bucket + 300), 20 * (30'000 + 1'000 * bucket), 20);
        history.addShortStop(machine, row, start.addSecs(1'500), start.addSecs(1'560));
    }
}

// The operator terminal's screens on the demo plant, with a job of machine R002 loaded.
void shootOperatorTerminal(Shooter& shooter, Database& db, Notifier& notifier, const Clock& clock)
{
    SignInState signIn;
    signIn.gEmployeeNo = QStringLiteral("E1001");
    TerminalServices services{db, notifier, clock, signIn, kShotIp};
    // Nothing is handed to the desktop's programs; prints go to PDF files.
    services.documents.programFolder = QDir::tempPath();
    services.documents.open = [](const QString&) { return true; };
    services.documents.printToPdf = true;
    // The demo terminal's conf.ini names the demo plant's breaks and preventive maintenance planned.
    services.shifts.plannedStopCodes = {QStringLiteral("BG05"), QStringLiteral("BG06")};
    {
        FrmLogIn login(services, QStringLiteral("ZUMPA"));
        login.findChild<QLineEdit*>(QStringLiteral("txt_member_code"))->setText(QStringLiteral("E1001"));
        login.findChild<QLineEdit*>(QStringLiteral("txt_member_pass"))->setText(QStringLiteral("ADMIN1"));
        shooter.shootAtBothSizes(login, QStringLiteral("FrmLogIn"));
        frm_S_Login plant(db);
        shooter.shootAtBothSizes(plant, QStringLiteral("frm_S_Login"));
    }
    OperatorTerminal terminal(services);
    frm_S_jakupjisi_list& list = terminal.workOrderList();
    list.showFullList();
    shooter.shootAtBothSizes(list, QStringLiteral("frm_S_jakupjisi_list"));
    click(list, QStringLiteral("btnEquipment_0"));
    click(list, QStringLiteral("btnEquipment2_1"));
    shooter.shootAtBothSizes(list, QStringLiteral("frm_S_jakupjisi_list_filtered"));
    {
        frm_S_Jakup newOrder(services);
        newOrder.setProcessAndMachine(QStringLiteral("PR10"), QStringLiteral("사출"), QStringLiteral("R002"),
                                      QStringLiteral("사출기 2호기 (450T)"));
        newOrder.lsQuery();
        shooter.shootAtBothSizes(newOrder, QStringLiteral("frm_S_Jakup"));
        frm_MSG_003 continueInput(services);
        shooter.shoot(continueInput, QStringLiteral("frm_MSG_003"));
    }
    terminal.showDayReport().load({QStringLiteral("PR10"), QStringLiteral("R002"), QStringLiteral("20261215002001"),
                                   QStringLiteral("MD-86511-01"), QStringLiteral("20261215002001")});
    frm_S_dayReport& dayReport = terminal.showDayReport();
    shooter.shootAtBothSizes(dayReport, QStringLiteral("frm_S_dayReport"));
    frm_S_employee picker(services, dayReport.job(), dayReport);
    shooter.shoot(picker, QStringLiteral("frm_S_employee"));
    frm_S_badqty defects(services, dayReport.job(), &dayReport);
    shooter.shoot(defects, QStringLiteral("frm_S_badqty"));
    frm_S_bigadong2 downtime(services, dayReport.job(), &dayReport);
    shooter.shoot(downtime, QStringLiteral("frm_S_bigadong2"));
    frm_S_starttime startTime(notifier, dayReport.job(), &dayReport);
    press(startTime, {QStringLiteral("cmdNum_0"), QStringLiteral("cmdNum_8"), QStringLiteral("cmdNum_1"),
                      QStringLiteral("cmdNum_0")});
    shooter.shoot(startTime, QStringLiteral("frm_S_starttime"));
    frm_S_endtime endTime(notifier, dayReport.job(), &dayReport);
    press(endTime, {QStringLiteral("cmdNum_1"), QStringLiteral("cmdNum_7")});
    shooter.shoot(endTime, QStringLiteral("frm_S_endtime"));
    // The inspection of the job: the demo's saved first and middle pieces, and the last piece of the
    // thickness (row 4) entered, which judges the row again: its middle piece is over the limit (red).
    click(dayReport, QStringLiteral("btnProcess_test"));
    if (auto* inspection = dayReport.findChild<frm_S_jajutest*>()) {
        inspection->enterValue(4, QStringLiteral("x3"), QStringLiteral("3.12"));
        shooter.shootAtBothSizes(*inspection, QStringLiteral("frm_S_jajutest"));
    }
    // The lot selection of the lot grid's first row, as a touch on its LOT NO opens it.
    const auto* lotGrid = dayReport.findChild<SpreadView*>(QStringLiteral("ss"));
    if (lotGrid->rowCount() > 0) {
        frm_S_lot_select lots(services, dayReport.job(), &dayReport);
        lots.lsProductCode(lotGrid->item(0, 1).text(), lotGrid->item(0, 8).text(), dayReport.job().opSeqSub,
                           dayReport.lvEquipment_code);
        shooter.shoot(lots, QStringLiteral("frm_S_lot_select"));
    }
    frm_S_jaju_employee inspectorPicker(services, &dayReport);
    shooter.shoot(inspectorPicker, QStringLiteral("frm_S_jaju_employee"));
    frm_S_test mouldConditions(services, dayReport.job(), &dayReport);
    shooter.shoot(mouldConditions, QStringLiteral("frm_S_test"));
    frm_S_operation_sheet moveSheet(services, dayReport.job(), QString(), &dayReport);
    shooter.shoot(moveSheet, QStringLiteral("frm_S_operation_sheet"));

    // The reports as their tabs open them (find-all); the results report also narrowed to 사출.
    frm_S_Report_Sangsan results(services, terminal);
    results.findAll();
    shooter.shootAtBothSizes(results, QStringLiteral("frm_S_Report_Sangsan"));
    click(results, QStringLiteral("btnEquipment_2"));
    shooter.shootAtBothSizes(results, QStringLiteral("frm_S_Report_Sangsan_process"));
    frm_S_Report_badqty defectReport(services, terminal);
    defectReport.findAll();
    shooter.shootAtBothSizes(defectReport, QStringLiteral("frm_S_Report_badqty"));
    frm_S_Report_bigadong downtimeReport(services, terminal);
    downtimeReport.findAll();
    shooter.shootAtBothSizes(downtimeReport, QStringLiteral("frm_S_Report_bigadong"));
    // The demo plant's full day is two days back; today's shift has only begun. The presses of its first
    // two jobs were linked to this terminal: their cycles give a performance.
    const QDate fullDay = kShotTime.date().addDays(-2);
    QTemporaryDir historyFolder;
    MachineLinks links({}, historyFolder.path(), services.clock);
    seedPressHistory(links.history(), services.db, fullDay);
    services.machineLinks = &links;
    frm_S_Analysis analysis(services, terminal);
    analysis.findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(fullDay);
    shooter.shootAtBothSizes(analysis, QStringLiteral("frm_S_Analysis"));
    click(analysis, QStringLiteral("btnNightShift"));
    shooter.shoot(analysis, QStringLiteral("frm_S_Analysis_night"));
    // A day before the demo plant's first: every chart empty, each saying so.
    analysis.findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(kShotTime.date().addDays(-10));
    shooter.shootAtBothSizes(analysis, QStringLiteral("frm_S_Analysis_empty"));
    services.machineLinks = nullptr;
    shootLabels(shooter, services);
    shootPressLink(shooter, services);
}

// The chart wrapper on the demo plant: today's good quantity per machine and today's jobs as Gantt bars.
void shootCharts(Shooter& shooter, Database& db, const Clock& clock)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* bars = new QChartView(&page);
    auto* gantt = new QChartView(&page);
    layout->addWidget(bars);
    layout->addWidget(gantt);
    clsChart barChart(db);
    clsChart ganttChart(db);
    barChart.setSpr(bars);
    ganttChart.setSpr(gantt);
    bars->chart()->setTitle(QStringLiteral("오늘 설비별 양품수량"));
    gantt->chart()->setTitle(QStringLiteral("오늘 작업 시간 (시)"));
    const QString caption = QStringLiteral("clsChart_demo");
    barChart.SetbindRS(goodQuantityByMachineQuery(db.dialect(), kShotIp, clock.today()), chartcolumn::kMachine,
                       chartcolumn::kGoodQty, caption);
    ganttChart.SetbindRSGantt(jobGanttQuery(db.dialect(), kShotIp, clock.today(), clock.now().time()),
                              chartcolumn::kMachine, chartcolumn::kHour, caption);
    if (barChart.lastFillFailed() || ganttChart.lastFillFailed())
        shooter.fail(QStringLiteral("clsChart_demo: the demo charts were not filled"));
    page.setFixedSize(1280, 1024);
    shooter.shoot(page, caption);
}

// The product image board of the demo terminal (the order running on R002, its picture drawn with
// the demo database), and a board of a display PC whose machines run nothing: the fallback picture.
void shootImageBoard(Shooter& shooter, Database& db, Notifier& notifier, const Clock& clock, const QString& demoFolder)
{
    const QString pictures = QDir(demoFolder).filePath(QStringLiteral("img"));
    frm_S_ImgSHow_Two board(db, notifier, clock, {programFolder(), pictures, kShotIp});
    QMetaObject::invokeMethod(board.findChild<QTimer*>(QStringLiteral("Timer2")), "timeout");
    board.lsQuery();
    board.setFixedSize(1366, 768);
    shooter.shoot(board, QStringLiteral("frm_S_ImgSHow_Two"));
    board.setFixedSize(1920, 1080);
    shooter.shoot(board, QStringLiteral("frm_S_ImgSHow_Two@1920x1080"));

    frm_S_ImgSHow_Two idle(db, notifier, clock, {programFolder(), pictures, QStringLiteral("10.20.1.99")});
    QMetaObject::invokeMethod(idle.findChild<QTimer*>(QStringLiteral("Timer2")), "timeout");
    idle.lsQuery();
    idle.setFixedSize(1366, 768);
    shooter.shoot(idle, QStringLiteral("frm_S_ImgSHow_Two_no_photo"));
}

} // namespace

int runScreenshotMode(const QString& folder)
{
    QDir().mkpath(folder);
    QTemporaryDir work;
    FixedClock clock(kShotTime);
    ConsoleNotifier notifier;
    ErrorLog log(work.path(), clock);
    ConnectionSettings settings;
    settings.engine = DbEngine::Sqlite;
    settings.sqliteFile = QDir(work.path()).filePath(QStringLiteral("demo.sqlite"));
    if (!createDemoDatabase(settings.sqliteFile, {kShotIp, clock.today()}, notifier, log))
        return 1;
    Database db(settings, notifier, log);
    if (!db.ConnectDb())
        return 1;

    Shooter shooter(folder);
    {
        TerminalContext context(work.path());
        SingleInstance instance; // only drawn: the form's load, which takes the lock, never runs
        FrmSplash splash(context, instance, firstscreen::orderStatusBoard);
        shooter.shoot(splash, QStringLiteral("FrmSplash"));
    }
    {
        frm_S_ImgSHow_One board(db, notifier, clock);
        QMetaObject::invokeMethod(board.findChild<QTimer*>(QStringLiteral("Timer2")), "timeout");
        board.setFixedSize(1900, 1040);
        board.lsQuery();
        shooter.shoot(board, QStringLiteral("frm_S_ImgSHow_One"));
        board.setFixedSize(1280, 1024);
        shooter.shoot(board, QStringLiteral("frm_S_ImgSHow_One@1280x1024"));
    }
    {
        // The database gone under a running board: a plant of its own that disappears after the
        // first refresh.
        const QString awayFile = QDir(work.path()).filePath(QStringLiteral("away.sqlite"));
        if (!createDemoDatabase(awayFile, {kShotIp, clock.today()}, notifier, log))
            return 1;
        ConnectionSettings awaySettings = settings;
        awaySettings.sqliteFile = awayFile;
        Database away(awaySettings, notifier, log);
        FixedClock boardClock(kShotTime);
        frm_S_ImgSHow_One board(away, notifier, boardClock);
        board.setFixedSize(1280, 1024);
        board.grab(); // lays the board out at its size, as showing it would
        board.lsQuery();
        away.close();
        QFile::remove(awayFile);
        boardClock.advanceSeconds(70);
        QMetaObject::invokeMethod(board.findChild<QTimer*>(QStringLiteral("Timer2")), "timeout");
        board.lsQuery();
        shooter.shoot(board, QStringLiteral("frm_S_ImgSHow_One_stale@1280x1024"));
    }
    shootImageBoard(shooter, db, notifier, clock, work.path());
    shootCharts(shooter, db, clock);
    {
        frmImgShow viewer;
        viewer.setPicture(samplePicture());
        shooter.shoot(viewer, QStringLiteral("frmImgShow"));
    }
    {
        frmKey2 keypad;
        press(keypad, {QStringLiteral("cmd1"), QStringLiteral("cmd2"), QStringLiteral("cmd5"), QStringLiteral("cmd0")});
        shooter.shoot(keypad, QStringLiteral("frmKey2"));
        frmKey2_jaju inspectionKeypad;
        press(inspectionKeypad,
              {QStringLiteral("cmd1"), QStringLiteral("cmd2"), QStringLiteral("Command3"), QStringLiteral("cmd5")});
        shooter.shoot(inspectionKeypad, QStringLiteral("frmKey2_jaju"));
        frmKey2_EnglishandNum keyboard(KeyEcho::Plain);
        press(keyboard, {QStringLiteral("cmde"), QStringLiteral("cmd1"), QStringLiteral("cmd0"), QStringLiteral("cmd0"),
                         QStringLiteral("cmd2")});
        shooter.shoot(keyboard, QStringLiteral("frmKey2_EnglishandNum"));
        frmKey2_English letters(KeyEcho::Masked);
        press(letters, {QStringLiteral("cmda"), QStringLiteral("cmdb")});
        shooter.shoot(letters, QStringLiteral("frmKey2_English"));
        frmKey2_Initials initials;
        press(initials, {QStringLiteral("cmdInitial1"), QStringLiteral("cmdInitial10"), QStringLiteral("cmdInitial7")});
        shooter.shoot(initials, QStringLiteral("frmKey2_Initials"));
    }
    {
        frm_MSG_001 information;
        information.setMessage(QStringLiteral("작업취소가 완료되었습니다."));
        shooter.shoot(information, QStringLiteral("frm_MSG_001"));
        frm_MSG_002 exitConfirmation;
        shooter.shoot(exitConfirmation, QStringLiteral("frm_MSG_002"));
        frm_MSG_004 deleteConfirmation;
        shooter.shoot(deleteConfirmation, QStringLiteral("frm_MSG_004"));
        frm_MSG_Start autoStart;
        shooter.shoot(autoStart, QStringLiteral("frm_MSG_Start"));
        frm_MSG_End autoEnd;
        shooter.shoot(autoEnd, QStringLiteral("frm_MSG_End"));
    }
    {
        const auto box = makeMessageBox(
            QStringLiteral("연결오류"),
            QStringLiteral("이미지 연결중에 오류가 발생하였습니다.\n이미지 로더 화면을 다시 켜주시기 바랍니다."),
            Notifier::Icon::Error, QMessageBox::Ok);
        shooter.shoot(*box, QStringLiteral("msg_ImgSHow_One_error"));
        const auto reconnect =
            makeMessageBox(kProgramTitle, QStringLiteral("데이터베이스와의 접속이 끊여졌습니다.\n재시도 하시겠습니까?"),
                           Notifier::Icon::Question, QMessageBox::Retry | QMessageBox::Cancel);
        shooter.shoot(*reconnect, QStringLiteral("msg_PromptReconnect"));
    }
    shootOperatorTerminal(shooter, db, notifier, clock);
    return shooter.failed() ? 1 : 0;
}
