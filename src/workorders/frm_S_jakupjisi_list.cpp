#include "workorders/frm_S_jakupjisi_list.h"

#include "data/SharedFunctions.h"
#include "grid/SpreadView.h"
#include "input/HeaderBar.h"
#include "input/SaveOutcome.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"
#include "input/frm_MSG_001.h"
#include "production/frm_S_dayReport.h"
#include "reports/ReportTabs.h"
#include "terminal/JobHandOver.h"
#include "terminal/TerminalNavigator.h"
#include "terminal/TerminalServices.h"
#include "workorders/JobStart.h"
#include "workorders/frm_S_Jakup.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("frm_S_jakupjisi_list");
const QString kCaption = QStringLiteral("작업지시목록");
constexpr int kButtonsPerRow = 7;
// The bytes run blue, green, red from the high end: 0x8080FF is red 255 with green and blue 128,
// and 0x00C000 is green 192. Read as RGB, the first would come out light blue.
constexpr quint32 kFinishedRowBgr = 0x8080FF; // light red
constexpr quint32 kRunningRowBgr = 0x00C000;  // green
constexpr quint32 kColouredRowTextBgr = 0x000000;
const QColor kTitleBand{71, 121, 252};

namespace col = listcolumn;

// A two-line header is its two words with a line feed between them (the crew header too, so that it
// shows whole in its narrow column). 설비명 and the crew are wider and 품명 narrower than the
// original's 20, 5 and 40, so that a machine name such as "사출기 2호기 (450T)" and the crew header
// show whole on a 1280 pixel screen.
const GridColumn kColumns[] = {
    {.id = col::kProdNo, .width = 13, .halign = 2, .hidden = true},
    {.id = col::kSeq, .header = QStringLiteral("작업번호"), .width = 12, .hidden = true},
    {.id = col::kShift, .width = 8, .halign = 2},
    {.id = col::kProcessCode, .width = 6, .hidden = true},
    {.id = col::kProcessName, .width = 12, .halign = 2},
    {.id = col::kProductCode, .width = 6, .hidden = true},
    {.id = col::kEquipmentName, .width = 24},
    {.id = col::kCarCode, .width = 8, .hidden = true},
    {.id = col::kCarName, .width = 15},
    {.id = col::kPartNo, .width = 30},
    {.id = col::kRevision, .width = 8, .hidden = true},
    {.id = col::kProductName, .width = 35},
    {.id = col::kStandard, .width = 14, .hidden = true},
    {.id = col::kOrderQty, .header = QStringLiteral("지시\n수량"), .width = 8, .type = gridcell::Number, .halign = 1},
    {.id = col::kProducedQty,
     .header = QStringLiteral("생산\n수량"),
     .width = 8,
     .type = gridcell::Number,
     .halign = 1},
    {.id = col::kCrew, .header = QStringLiteral("작업\n인원"), .width = 6, .type = gridcell::Number, .halign = 2},
    {.id = col::kWorker, .width = 10},
    {.id = col::kWorkerNo, .width = 10, .hidden = true},
    {.id = col::kStatus, .header = QStringLiteral("완료\n여부"), .width = 7, .halign = 2},
    {.id = col::kOrderDate, .width = 10, .hidden = true},
    {.id = col::kEquipmentCode, .width = 10, .hidden = true},
    {.id = col::kMoldNo, .width = 8, .halign = 2, .hidden = true},
};
// Derived from the table, so a column added there is also set up in lsGridInit() and coloured in
// colourRows().
constexpr int kColumnCount = int(std::size(kColumns));

TouchButton* choiceButton(const QString& name, QWidget* parent)
{
    auto* button = new TouchButton(QString(), parent);
    button->setObjectName(name);
    button->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 13, true));
    // Seven to a row on the narrowest screen: the layout decides the width, not the caption.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    button->setFixedHeight(touchstyle::kMinTouchTarget);
    // Stays hidden until a query gives the button a text and a tag.
    button->hide();
    return button;
}

// Resets the chosen mark as well as the text. chosenProcess() and chosenMachine() look at hidden
// buttons too, so a mark left on an unused button would still count as a choice. The empty tag
// marks the button as unused for onRowClicked().
void clearButton(TouchButton& button)
{
    button.setText(QString());
    button.setTag(QString());
    button.setChosen(false);
    button.hide();
}

QGridLayout* buttonGrid(QWidget* band)
{
    auto* layout = new QGridLayout(band);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Equal stretch gives the seven columns equal shares of the width; the buttons ask for no
    // width of their own, see choiceButton().
    for (int column = 0; column < kButtonsPerRow; ++column)
        layout->setColumnStretch(column, 1);
    return layout;
}

} // namespace

frm_S_jakupjisi_list::frm_S_jakupjisi_list(TerminalServices& services, TerminalNavigator& navigator, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_services(services), m_navigator(navigator),
      m_grid(services.db)
{
    setObjectName(kName);
    setWindowTitle(kCaption);
    touchstyle::coverPrimaryScreen(*this);
    move(0, 0);

    auto* header = new HeaderBar(services.clock, this);
    header->btnJakupJisi()->setChosen(true);
    connect(header->btnJakupJisi(), &QPushButton::clicked, this, [this] {
        raise();
        activateWindow();
    });
    connect(header->btnDayReport(), &QPushButton::clicked, this, &frm_S_jakupjisi_list::onDayReport);
    connect(header->btnExit(), &QPushButton::clicked, this, [this] { m_navigator.confirmExit(); });
    connectReportTabs(*header, m_navigator);

    lblWC_name = new QLabel(this);
    lblWC_name->setObjectName(QStringLiteral("lblWC_name"));
    lblWC_name->setFont(touchstyle::font(QStringLiteral("HY견고딕"), 22, true));
    lblWC_name->setAlignment(Qt::AlignCenter);
    lblWC_name->setMinimumHeight(52);
    lblWC_name->setAutoFillBackground(true);
    QPalette band = lblWC_name->palette();
    band.setColor(QPalette::Window, kTitleBand);
    band.setColor(QPalette::WindowText, Qt::white);
    lblWC_name->setPalette(band);

    ss = new SpreadView(this);
    ss->setObjectName(QStringLiteral("ss"));
    ss->viewport()->installEventFilter(this);
    connect(ss, &SpreadView::cellClicked, this, [this](int row, int) { onRowClicked(row + 1); });

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 6, 8, 8);
    body->setSpacing(6);
    body->addWidget(lblWC_name);
    body->addWidget(buildProcessButtons());
    body->addWidget(ss, 1);
    body->addWidget(buildMachineButtons());
    body->addWidget(buildCommandBar());

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(header);
    root->addLayout(body, 1);

    m_grid.setSpr(ss);
    lsGridInit();
    showFullList();
}

QWidget* frm_S_jakupjisi_list::buildProcessButtons()
{
    auto* band = new QWidget(this);
    QGridLayout* layout = buttonGrid(band);
    for (int i = 0; i < kProcessButtonCount; ++i) {
        btnEquipment[i] = choiceButton(QStringLiteral("btnEquipment_%1").arg(i), band);
        // Fills the rows left to right: button 9 goes to row 9 / 7 = 1, column 9 % 7 = 2.
        layout->addWidget(btnEquipment[i], i / kButtonsPerRow, i % kButtonsPerRow);
        connect(btnEquipment[i], &QPushButton::clicked, this, [this, i] { onProcessClicked(i); });
    }
    return band;
}

QWidget* frm_S_jakupjisi_list::buildMachineButtons()
{
    auto* band = new QWidget(this);
    QGridLayout* layout = buttonGrid(band);
    for (int i = 0; i < kMachineButtonCount; ++i) {
        btnEquipment2[i] = choiceButton(QStringLiteral("btnEquipment2_%1").arg(i), band);
        layout->addWidget(btnEquipment2[i], i / kButtonsPerRow, i % kButtonsPerRow);
        // The index is captured by value and stays valid as the buttons themselves are kept; only
        // their text, tag and visibility change with each fill.
        connect(btnEquipment2[i], &QPushButton::clicked, this, [this, i] { onMachineClicked(i); });
    }
    return band;
}

QWidget* frm_S_jakupjisi_list::buildCommandBar()
{
    // Makes one command button with the common font and size. The colour and the handler are given
    // below, as they differ from button to button.
    const auto command = [this](const QString& name, const QString& text) {
        auto* button = new TouchButton(text, this);
        button->setObjectName(name);
        button->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 18, true));
        button->setMinimumSize(200, touchstyle::kMinTouchTarget + 8);
        return button;
    };
    btnFind = command(QStringLiteral("btnFind"), QStringLiteral("작업 전체조회"));
    btnJakup = command(QStringLiteral("btnJakup"), QStringLiteral("작업등록"));
    btnCancel = command(QStringLiteral("btnCancel"), QStringLiteral("작업취소"));
    btnStart = command(QStringLiteral("btnStart"), QStringLiteral("작업시작"));
    touchstyle::setFace(*btnJakup, touchstyle::kFunctionFace);
    touchstyle::setFace(*btnCancel, touchstyle::kCancelFace);
    touchstyle::setFace(*btnStart, touchstyle::kConfirmFace);
    connect(btnFind, &QPushButton::clicked, this, &frm_S_jakupjisi_list::showFullList);
    connect(btnJakup, &QPushButton::clicked, this, &frm_S_jakupjisi_list::onNewWorkOrder);
    connect(btnCancel, &QPushButton::clicked, this, &frm_S_jakupjisi_list::onCancel);
    connect(btnStart, &QPushButton::clicked, this, &frm_S_jakupjisi_list::onStart);

    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(btnFind);
    layout->addStretch(1);
    layout->addWidget(btnJakup);
    layout->addWidget(btnCancel);
    layout->addWidget(btnStart);
    return bar;
}

// Runs once, from the constructor. Later queries bind their rows to the columns set up here,
// matched by the identifiers in kColumns.
void frm_S_jakupjisi_list::lsGridInit()
{
    m_grid.SetInit(0, kColumnCount, 35, 0, 12, true, true, false, QStringLiteral("1"), true);
    // Smaller than the styled default, so that the narrow number columns show their whole header.
    m_grid.SetHeadInit(0, 14, true, 50);
    m_grid.setColumns(kColumns);
}

bool frm_S_jakupjisi_list::eventFilter(QObject* watched, QEvent* event)
{
    // The grid learns its width from the layout, after this window's own resize.
    if (watched == ss->viewport() && event->type() == QEvent::Resize)
        m_grid.fitColumnsToWidth();
    return QWidget::eventFilter(watched, event);
}

// Goes back to the state after opening: no filter, no chosen process, no machine buttons. Also
// runs after a cancelled order, so a filter set before is dropped then.
void frm_S_jakupjisi_list::showFullList()
{
    lvFilter = {};
    lsListQuery();
    btnFind->setChosen(true);
    lsProcessButtons();
    // lsProcessButtons() leaves the chosen mark of a button it fills untouched. Without this loop
    // a process would still count as chosen while the full list is shown, and onStart() and
    // onNewWorkOrder() would accept it.
    for (TouchButton* button : btnEquipment)
        button->setChosen(false);
    for (TouchButton* button : btnEquipment2)
        clearButton(*button);
    lblWC_name->setText(btnFind->text());
}

void frm_S_jakupjisi_list::lsListQuery()
{
    m_grid.SetbindRS(
        workOrderListQuery(m_services.db.dialect(), lvFilter, m_services.localIp(), m_services.clock.today()), kName);
    colourRows();
    ss->setCurrentIndex(QModelIndex());
    ss->clearSelection();
}

void frm_S_jakupjisi_list::colourRows()
{
    for (int row = 1; row <= m_grid.MaxRows(); ++row) {
        const QString status = rowText(col::kStatus, row);
        // Orders not started keep the grid's normal colours, as would a row with an unknown status
        // text.
        if (status != liststatus::finished && status != liststatus::running)
            continue;
        // The two calls order their arguments differently: SetColor takes both columns and then
        // both rows, SetForeColor2 takes column and row of one corner and then of the other.
        m_grid.SetColor(1, kColumnCount, row, row, status == liststatus::finished ? kFinishedRowBgr : kRunningRowBgr);
        // The grey of read-only text is hard to read on the strong green and red.
        m_grid.SetForeColor2(1, row, kColumnCount, row, kColouredRowTextBgr);
    }
}

// Fills the buttons in the order of the query. With 3 processes buttons 0 to 2 are filled and the
// rest are cleared and hidden. The tag keeps the code that filters and row matching use, the text
// is only the name.
void frm_S_jakupjisi_list::lsProcessButtons()
{
    Rows processes;
    m_services.db.OpenRows(processButtonsQuery(m_services.db.dialect(), m_services.localIp()), kName, processes);
    // Room for 35 processes: a terminal with more shows the first 35 by code.
    for (int i = 0; i < kProcessButtonCount; ++i) {
        TouchButton& button = *btnEquipment[i];
        if (i >= processes.size()) {
            clearButton(button);
            continue;
        }
        button.setText(CleanText(processes.value(i, QStringLiteral("process_name"))));
        button.setTag(CleanText(processes.value(i, QStringLiteral("process_code"))));
        button.show();
    }
}

// Shows the given machines on the machine buttons, for a touched process or a touched row. No
// machine is chosen afterwards; the caller sets the mark if it wants one.
void frm_S_jakupjisi_list::fillMachineButtons(const Rows& machines)
{
    // A first row without a machine code counts as no machine at all, and the buttons then stay
    // hidden.
    const bool none = machines.isEmpty() || CleanText(machines.value(0, col::kEquipmentCode)).isEmpty();
    // Machines beyond the number of buttons are left out.
    const qsizetype filled = none ? 0 : qMin<qsizetype>(machines.size(), kMachineButtonCount);
    for (int i = 0; i < kMachineButtonCount; ++i) {
        TouchButton& button = *btnEquipment2[i];
        // Cleared before it is filled, so that a button reused for another machine does not keep
        // the chosen mark of the former one.
        clearButton(button);
        if (i < filled) {
            button.setText(CleanText(machines.value(i, col::kEquipmentName)));
            button.setTag(CleanText(machines.value(i, col::kEquipmentCode)));
            button.show();
        }
    }
}

// Narrows the list to one process and offers its machines.
void frm_S_jakupjisi_list::onProcessClicked(int index)
{
    TouchButton& pressed = *btnEquipment[index];
    for (TouchButton* button : btnEquipment)
        button->setChosen(false);
    btnFind->setChosen(false);
    // Comes after the loop, which has also taken the mark from the pressed button.
    pressed.setChosen(true);

    lblWC_name->setText(pressed.text());
    // Only the process half is set for filter and new order. A machine code from before may remain
    // in lvJakup_equipcode, but it is not used: filling the buttons below drops the chosen
    // machine, and onNewWorkOrder() insists on one.
    lvFilter = {pressed.tag(), {}};
    lvJakup_procode = pressed.tag();
    lvJakup_proname = pressed.text();

    Rows machines;
    m_services.db.OpenRows(processMachinesQuery(m_services.db.dialect(), m_services.localIp(), pressed.tag()), kName,
                           machines);
    fillMachineButtons(machines);
    lsListQuery();
}

// Narrows the list to one machine of the process. The machine buttons are filled only after a
// process or a row was touched, and those handlers also set the process half of the new order's
// target.
void frm_S_jakupjisi_list::onMachineClicked(int index)
{
    TouchButton& pressed = *btnEquipment2[index];
    for (TouchButton* button : btnEquipment2)
        button->setChosen(false);
    btnFind->setChosen(false);
    pressed.setChosen(true);

    const TouchButton* process = chosenProcess();
    if (!process)
        process = btnEquipment[0];
    // Code pair for the query; a machine is not used without its process, as ListFilter requires.
    lvFilter = {process->tag(), pressed.tag()};
    // Process "A" and machine "B" give the title "A (B)".
    lblWC_name->setText(process->text() + QStringLiteral(" (") + pressed.text() + u')');
    lvJakup_equipcode = pressed.tag();
    lvJakup_equipname = pressed.text();
    lsListQuery();
}

// Makes the buttons and the title follow the touched order. It neither changes lvFilter nor
// queries again, since a new query would take away the row choice the operator has just made. The
// list can therefore show more than the chosen buttons suggest.
void frm_S_jakupjisi_list::onRowClicked(int row)
{
    const QString processCode = rowText(col::kProcessCode, row);
    const QString equipmentCode = rowText(col::kEquipmentCode, row);
    for (TouchButton* button : btnEquipment)
        button->setChosen(!button->tag().isEmpty() && button->tag() == processCode);
    const TouchButton* process = chosenProcess();

    Rows machines;
    m_services.db.OpenRows(rowMachinesQuery(m_services.db.dialect(), m_services.localIp(), processCode, equipmentCode,
                                            rowText(col::kOrderDate, row)),
                           kName, machines);
    fillMachineButtons(machines);
    for (TouchButton* button : btnEquipment2)
        button->setChosen(!button->tag().isEmpty() && button->tag() == equipmentCode);
    const TouchButton* machine = chosenMachine();

    // A part without a matching button stays empty, so the title is " ()" when neither is found.
    lblWC_name->setText((process ? process->text() : QString()) + QStringLiteral(" (") +
                        (machine ? machine->text() : QString()) + u')');
    btnFind->setChosen(false);
    // A new work order is for what the buttons now show as chosen.
    lvJakup_procode = process ? process->tag() : QString();
    lvJakup_proname = process ? process->text() : QString();
    lvJakup_equipcode = machine ? machine->tag() : QString();
    lvJakup_equipname = machine ? machine->text() : QString();
}

// Checks the choice, starts the job and opens the day report for it. Only an order that is neither
// running nor finished gets as far as the start. The messages come one at a time, in the order
// process, row, status, machine.
void frm_S_jakupjisi_list::onStart()
{
    if (!chosenProcess())
        return showMessage(QStringLiteral("공정을 먼저 선택하십시오."));
    const int row = chosenRow();
    if (row == 0)
        return;
    const QString status = rowText(col::kStatus, row);
    if (status == liststatus::running)
        return showMessage(QStringLiteral("이미 진행중인 작업입니다."));
    if (status == liststatus::finished)
        return showMessage(QStringLiteral("이미 완료된 작업입니다."));
    if (!chosenMachine())
        return showMessage(QStringLiteral("설비를 선택해주십시오."));

    // The request is read from the row, hidden columns included, and not from the chosen buttons.
    // These only have to be set, so the job belongs to the listed order's own process and machine.
    JobStartRequest request;
    request.prodNo = rowText(col::kProdNo, row);
    request.seq = rowText(col::kSeq, row);
    request.processCode = rowText(col::kProcessCode, row);
    request.productCode = rowText(col::kProductCode, row);
    request.equipmentCode = rowText(col::kEquipmentCode, row);
    request.orderQty = m_grid.ValueWithColID(col::kOrderQty, row).toInt();
    request.jisiDate = rowText(col::kOrderDate, row);
    request.employeeNo = rowText(col::kWorkerNo, row);
    request.employeeSu = m_grid.ValueWithColID(col::kCrew, row).toInt();

    const JobStartResult started = startJob(m_services.db, request, m_services.signIn, m_services.clock, kName);
    // Without a commit the screen stays as it is, and the day report is not opened for a job that
    // was not saved.
    if (!reportUncommitted(started.result, SaveFailure::ErrorBox, m_services.notifier, this, this))
        return;
    // The job number comes straight from the start just made, so no lookup is needed as in
    // onDayReport().
    m_navigator.showDayReport().load({request.processCode, request.equipmentCode, request.seq,
                                      rowText(col::kMoldNo, row), started.numbers.opSeqSub});
}

// Returns to the day report of an order that is already running. Unlike onStart() it asks for no
// chosen process or machine, because the keys come from the row alone.
void frm_S_jakupjisi_list::onDayReport()
{
    const int row = chosenRow();
    if (row == 0)
        return;
    const QString status = rowText(col::kStatus, row);
    if (status == liststatus::notStarted)
        return showMessage(QStringLiteral("미완료인 품번은 작업시작을 눌러주세요."));
    if (status == liststatus::finished)
        return showMessage(QStringLiteral("완료된 품번입니다."));

    const QString seq = rowText(col::kSeq, row);
    // The list has no column for the job number, so it is looked up by the order's sequence before
    // the report is loaded.
    const QString opSeqSub =
        CleanText(m_services.db.QueryValue(runningJobNumberQuery(m_services.db.dialect(), seq), kCaption));
    m_navigator.showDayReport().load({rowText(col::kProcessCode, row), rowText(col::kEquipmentCode, row), seq,
                                      rowText(col::kMoldNo, row), opSeqSub});
}

// Opens the entry screen for the chosen process and machine; no row needs to be chosen. The two
// checks also ensure that the lvJakup values handed over belong to a present choice and are not
// left from an earlier one.
void frm_S_jakupjisi_list::onNewWorkOrder()
{
    if (!chosenProcess())
        return showMessage(QStringLiteral("공정을 먼저 선택하십시오."));
    if (!chosenMachine())
        return showMessage(QStringLiteral("설비를 선택해주십시오."));
    // Created at the first use and then kept. As a child of this window it is deleted with it, and
    // it uses this window as the place for its messages.
    if (!m_newWorkOrder)
        m_newWorkOrder = new frm_S_Jakup(m_services, this);
    m_newWorkOrder->openFor(lvJakup_procode, lvJakup_proname, lvJakup_equipcode, lvJakup_equipname);
}

// Removes an order that has not been started, then shows the full list.
void frm_S_jakupjisi_list::onCancel()
{
    const int row = chosenRow();
    if (row == 0)
        return;
    if (rowText(col::kStatus, row) != liststatus::notStarted)
        return showMessage(QStringLiteral("이미 진행,완료 된 품번입니다."));
    // The status checked above dates from the last query, and the order may have been started
    // since. The statement therefore repeats the condition in the database, where such an order is
    // not deleted.
    const Statement cancel = cancelWorkOrderStatement(rowText(col::kProdNo, row), rowText(col::kSeq, row));
    // On failure the list, the filter and the chosen row stay as they were.
    if (!m_services.db.ExecSqlBatch({cancel}, kName, 1))
        return showMessage(QStringLiteral("취소 실패"));
    showMessage(QStringLiteral("작업취소가 완료되었습니다."));
    showFullList();
}

// Gives the chosen row from 1, or 0 after telling the operator why there is none, so callers just
// return on 0. An empty list gets its own message, since asking for a choice would make no sense
// there.
int frm_S_jakupjisi_list::chosenRow()
{
    if (m_grid.MaxRows() == 0) {
        showMessage(QStringLiteral("작업지시가 없습니다."));
        return 0;
    }
    // No current row is -1 and becomes 0; the third table row is 2 and becomes 3.
    const int row = ss->currentRow() + 1;
    if (row < 1 || row > m_grid.MaxRows()) {
        showMessage(QStringLiteral("작업지시를 선택해주십시오."));
        return 0;
    }
    return row;
}

// Reads by column identifier, so hidden columns work as well and the order of kColumns can change
// without touching the callers. The row counts from 1.
QString frm_S_jakupjisi_list::rowText(const QString& columnId, int row) const
{
    return m_grid.TextWithColID(columnId, row);
}

TouchButton* frm_S_jakupjisi_list::chosenProcess() const
{
    // The last chosen one counts, as the buttons are read left to right, top to bottom.
    TouchButton* chosen = nullptr;
    for (TouchButton* button : btnEquipment) {
        if (button->isChosen())
            chosen = button;
    }
    return chosen;
}

// Null when no machine is marked, which is so after the full list or a process is chosen. A mark
// comes from touching a machine button or from a row whose machine is among the buttons.
TouchButton* frm_S_jakupjisi_list::chosenMachine() const
{
    for (TouchButton* button : btnEquipment2) {
        if (button->isChosen())
            return button;
    }
    return nullptr;
}

void frm_S_jakupjisi_list::showMessage(const QString& text)
{
    // This window serves both as the place for the message and as its parent.
    frm_MSG_001::inform(this, this, text);
}
