#include "production/frm_S_dayReport.h"

#include "data/ConnectionNote.h"
#include "data/SharedFunctions.h"
#include "grid/SpreadView.h"
#include "input/CaptionValueBox.h"
#include "input/HeaderBar.h"
#include "input/SaveOutcome.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"
#include "input/frmKey2.h"
#include "input/frm_MSG_001.h"
#include "input/frm_MSG_004.h"
#include "production/DayReportQueries.h"
#include "production/DowntimeEntry.h"
#include "production/JobChanges.h"
#include "production/JobCounts.h"
#include "production/JobPressLink.h"
#include "production/JobSave.h"
#include "production/LotAllocation.h"
#include "production/LotQueries.h"
#include "production/MouldCheck.h"
#include "production/MouldForecast.h"
#include "production/MouldLife.h"
#include "production/RunningJob.h"
#include "production/frm_S_badqty.h"
#include "production/frm_S_bigadong2.h"
#include "production/frm_S_employee.h"
#include "production/frm_S_endtime.h"
#include "production/frm_S_lot_select.h"
#include "production/frm_S_operation_sheet.h"
#include "production/frm_S_starttime.h"
#include "quality/InspectionHandOver.h"
#include "quality/InspectionQueries.h"
#include "quality/frm_S_jajutest.h"
#include "quality/frm_S_test.h"
#include "reports/ReportTabs.h"
#include "terminal/JobHandOver.h"
#include "terminal/TerminalNavigator.h"
#include "terminal/TerminalServices.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

const QString kLocation = QStringLiteral("frm_S_dayReport");

const QColor kTitleBand{71, 121, 252};
const QColor kLotBand{0, 128, 64};
const QColor kOverLimit{255, 0, 0};
// A mould nearing its check: amber from 80 % of its limit, orange from 90 %.
const QColor kNearLimit{255, 200, 0};
const QColor kCloseToLimit{255, 140, 0};
const QColor kLinked{0, 0, 255};
const QColor kNotLinked{255, 0, 0};

struct ShownField {
    const char* caption;
    const char* name;
    int stretch;
    bool clickable;
};

// The shown fields in three bands of caption over value.
const std::vector<std::vector<ShownField>> kShownFields = {
    {{"지시 일자", "lblJakupdate", 3, false},
     {"주간 / 야간", "lbl_juya", 2, false},
     {"작업자", "lblEmployee_name", 3, true},
     {"작업 인원", "lblJakupsu", 2, true},
     {"시작일자", "lblStDate", 3, false},
     {"시작시간", "lblStTime", 2, true},
     {"종료시간", "lblEdTime", 2, true}},
    {{"작업번호", "lbl_jakupjisi_num", 4, false},
     {"품번", "lblpumbun", 4, false},
     {"품명", "lblproduct_name", 6, false},
     {"차종", "lblcar_name", 3, false},
     {"규격", "lblstandard", 5, false}},
    {{"지시 수량", "lblJisi_Cnt", 1, false},
     {"생산 수량", "lblJakup_Cnt", 1, false},
     {"양품 수량", "lblOk_Cnt", 1, true},
     {"불량 수량", "lblBad_Cnt", 1, true},
     {"경과시간", "lblMin", 1, false},
     {"점검기준", "lblMold_chk", 1, false},
     {"점검타수", "lblMold_cnt", 1, false},
     {"점검 예상", "lblMold_forecast", 2, false}},
};

// Fields of the job that are never shown.
const char* const kHiddenFields[] = {
    "lblseq",          "lblOp_seq_sub",    "lblWC_code",           "lblProcess_code", "lblEquipment_code",
    "lblProduct_code", "lblProduct_Gubun", "lblProduct_type_code", "lblemployee_no",  "lblOk_Cnt2",
    "lblBad_Cnt2",     "lbl_okcnt2",       "lbl_badcnt2",          "lblMold_No",      "lblLotno",
    "lblProgress",     "lblCar_code",
};

// The materials the job consumes, one row per component (and lot). "usage" is wider and 품명
// narrower than the original's 7 and 35, so that the header shows whole on a 1280 pixel screen.
const GridColumn kLotColumns[] = {
    {.id = lotcolumn::kProductCode, .width = 6, .hidden = true},
    {.id = lotcolumn::kCarName, .width = 12},
    {.id = lotcolumn::kKind, .width = 8},
    {.id = lotcolumn::kPartNo, .width = 26},
    {.id = lotcolumn::kRevision, .width = 8, .hidden = true},
    {.id = lotcolumn::kProductName, .header = QStringLiteral("품명"), .width = 28},
    {.id = lotcolumn::kUsage, .width = 9},
    // Lot numbers run to their column's 50 characters ("선진행재고-PP261121-01-REWORK").
    {.id = lotcolumn::kLotNo, .width = 36},
    {.id = lotcolumn::kLotStock,
     .header = QStringLiteral("LOT\r\n재고"),
     .width = 12,
     .type = gridcell::Number,
     .halign = 1},
    {.id = lotcolumn::kQuantity, .width = 12, .type = gridcell::Number, .halign = 1, .locked = false},
    {.id = lotcolumn::kUnit, .width = 6, .halign = 2},
};

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// Counts are whole numbers; a sum shows without decimals.
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

void paintBand(QWidget& band, const QColor& back)
{
    QPalette palette = band.palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, Qt::white);
    band.setPalette(palette);
    band.setAutoFillBackground(true);
}

TouchButton* commandButton(const char* name, const char* caption, QWidget* parent)
{
    auto* button = new TouchButton(u(caption), parent);
    button->setObjectName(u(name));
    button->setMinimumHeight(touchstyle::kMinTouchTarget + 8);
    return button;
}

} // namespace

frm_S_dayReport::frm_S_dayReport(TerminalServices& services, TerminalNavigator& navigator, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_services(services), m_navigator(navigator),
      m_lotGrid(services.db)
{
    setObjectName(kLocation);
    setWindowTitle(QStringLiteral("작업지시목록"));
    touchstyle::coverPrimaryScreen(*this);

    buildLayout();
    addHiddenFields();
    m_lotGrid.setSpr(ss);
    lsGridInit();
    lsEquipmentButtons();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(5000);
    connect(Timer2, &QTimer::timeout, this, [this] { refreshWorkOrderTotals(true); });
    m_pressLink = new JobPressLink(services, kLocation, this);
    connect(m_pressLink, &JobPressLink::unitsChanged, this, &frm_S_dayReport::onPressUnits);
    connect(m_pressLink, &JobPressLink::statusChanged, this, &frm_S_dayReport::drawLinkState);
    connect(m_pressLink, &JobPressLink::stopOpened, this, &frm_S_dayReport::onPressStopOpened);
    connect(m_pressLink, &JobPressLink::stopEnded, this, [this] { showMachineStopped(false); });
    setProducedLeads(true);
}

frm_S_dayReport::~frm_S_dayReport() = default;

void frm_S_dayReport::buildLayout()
{
    auto* header = new HeaderBar(m_services.clock, this);
    header->btnDayReport()->setChosen(true);
    connect(header->btnJakupJisi(), &QPushButton::clicked, this, [this] { m_navigator.showWorkOrderList(); });
    connect(header->btnExit(), &QPushButton::clicked, this, [this] { m_navigator.confirmExit(); });
    connectReportTabs(*header, m_navigator);
    connect(header, &HeaderBar::ticked, this, &frm_S_dayReport::onClockTick);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(4);
    root->addWidget(header);
    root->addWidget(buildTitleBand());
    root->addWidget(buildMainPanel());
    root->addWidget(buildLotBand());
    ss = new SpreadView(this);
    ss->setObjectName(QStringLiteral("ss"));
    root->addWidget(ss, 1);
    root->addWidget(buildCommandBand());
    root->addWidget(buildEquipmentBand());
}

QWidget* frm_S_dayReport::buildTitleBand()
{
    auto* band = new QWidget(this);
    paintBand(*band, kTitleBand);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 8, 0);
    auto* title = new QLabel(band);
    title->setObjectName(QStringLiteral("lblWC_name"));
    title->setFont(touchstyle::font(QStringLiteral("HY견고딕"), 24, true));
    title->setAlignment(Qt::AlignCenter);
    title->setMinimumHeight(56);
    paintBand(*title, kTitleBand);
    m_fields.insert(title->objectName(), title);
    row->addWidget(title, 1);
    // The connection's state while the totals cannot be refreshed.
    lblStale = new QLabel(band);
    lblStale->setObjectName(QStringLiteral("lblStale"));
    lblStale->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 14, true));
    lblStale->setStyleSheet(QStringLiteral("color: #FFFFFF; background: #B00000; padding: 4px 10px;"));
    lblStale->hide();
    row->addWidget(lblStale);
    return band;
}

QWidget* frm_S_dayReport::buildMainPanel()
{
    auto* panel = new QWidget(this);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(6, 0, 6, 0);
    rows->setSpacing(4);
    for (const std::vector<ShownField>& band : kShownFields) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        for (const ShownField& f : band) {
            auto* box = new CaptionValueBox(u(f.caption), u(f.name), panel, Qt::Vertical);
            box->caption()->setMinimumHeight(36);
            box->setClickable(f.clickable);
            row->addWidget(box, f.stretch);
            m_fields.insert(u(f.name), box->value());
        }
        rows->addLayout(row);
    }
    connect(qobject_cast<TouchLabel*>(field(QStringLiteral("lblEmployee_name"))), &TouchLabel::clicked, this,
            &frm_S_dayReport::onWorkerClicked);
    for (const auto& [name, handler] : {std::pair{"lblOk_Cnt", &frm_S_dayReport::onGoodCountClicked},
                                        std::pair{"lblBad_Cnt", &frm_S_dayReport::onDefectCountClicked},
                                        std::pair{"lblJakupsu", &frm_S_dayReport::onCrewClicked},
                                        std::pair{"lblStTime", &frm_S_dayReport::onStartTimeClicked},
                                        std::pair{"lblEdTime", &frm_S_dayReport::onEndTimeClicked}})
        connect(qobject_cast<TouchLabel*>(field(u(name))), &TouchLabel::clicked, this, handler);
    return panel;
}

QWidget* frm_S_dayReport::buildLotBand()
{
    auto* band = new QWidget(this);
    paintBand(*band, kLotBand);
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(8, 2, 8, 2);
    auto* caption = new QLabel(QStringLiteral("투입 LOT 선택"), band);
    caption->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 16, true));
    caption->setMinimumHeight(40);
    layout->addWidget(caption);
    // White on the band's green: what the press link tells.
    const auto linkLabel = [band](const char* name, int points) {
        auto* label = new QLabel(band);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), points, true));
        label->setStyleSheet(QStringLiteral("color: white;"));
        return label;
    };
    lblCycleTime = linkLabel("lblCycleTime", 14);
    layout->addSpacing(16);
    layout->addWidget(lblCycleTime);
    lblLinkNotice = linkLabel("lblLinkNotice", 13);
    lblLinkNotice->setWordWrap(true);
    lblLinkNotice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(lblLinkNotice, 1);

    // Controls of the lot and link handling that this terminal keeps hidden.
    for (const auto& [name, text] :
         {std::pair{"CmdChange", "작업전환"}, std::pair{"CmdCN", "연결하기"}, std::pair{"CmdST", "연결끊기"},
          std::pair{"cmdRowCopy", "LOT 추가"}, std::pair{"CmdCancel", "추가 취소"}}) {
        TouchButton* button = commandButton(name, text, band);
        button->setMinimumWidth(140);
        button->hide();
        layout->addWidget(button);
        connectCommand(button);
    }
    auto* automatic = new QRadioButton(QStringLiteral("자동투입"), band);
    automatic->setObjectName(QStringLiteral("optAuto_0"));
    automatic->setChecked(true);
    auto* manual = new QRadioButton(QStringLiteral("수동투입"), band);
    manual->setObjectName(QStringLiteral("optAuto_1"));
    Shape4 = new QFrame(band);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->setFixedSize(24, 24);
    Shape4->setAutoFillBackground(true);
    lblLinkState = linkLabel("lblLinkState", 14);
    for (QWidget* hidden : std::initializer_list<QWidget*>{automatic, manual, Shape4, lblLinkState}) {
        hidden->hide();
        layout->addWidget(hidden);
    }
    return band;
}

QWidget* frm_S_dayReport::buildCommandBand()
{
    auto* band = new QWidget(this);
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(8);
    TouchButton* btnProcess_test = commandButton("btnProcess_test", "초중종검사 등록", band);
    layout->addWidget(btnProcess_test);
    // Every job's moulding conditions, whether or not its product has an inspection standard.
    TouchButton* btnMoldTest = commandButton("btnMoldTest", "성형조건 등록", band);
    layout->addWidget(btnMoldTest);
    connect(btnMoldTest, &QPushButton::clicked, this, &frm_S_dayReport::onMouldConditionsClicked);
    for (const auto& [name, text] : {std::pair{"btnCancel", "작업취소"}, std::pair{"btnBigadong", "비가동 등록"},
                                     std::pair{"btnEnd", "작업종료"}}) {
        TouchButton* button = commandButton(name, text, band);
        layout->addWidget(button);
        connectCommand(button);
    }
    for (const auto& [name, text] : {std::pair{"btnMiddle", "중간작업종료"}, std::pair{"bnt_compulsion", "종     료"},
                                     std::pair{"btnBigadong_s", "설비정지"}, std::pair{"btnBigadong_e", "설비가동"}}) {
        TouchButton* button = commandButton(name, text, band);
        button->hide();
        layout->addWidget(button);
        connectCommand(button);
    }
    connect(btnProcess_test, &QPushButton::clicked, this, &frm_S_dayReport::onProcessTestClicked);
    TouchButton* btnOperationSheet = commandButton("btnOperationSheet", "공정이동표 발행", band);
    layout->addWidget(btnOperationSheet);
    connect(btnOperationSheet, &QPushButton::clicked, this, &frm_S_dayReport::onOperationSheetClicked);
    return band;
}

QWidget* frm_S_dayReport::buildEquipmentBand()
{
    constexpr int kPerRow = 7;
    auto* band = new QWidget(this);
    auto* layout = new QGridLayout(band);
    layout->setContentsMargins(6, 0, 6, 6);
    layout->setSpacing(6);
    for (int i = 0; i < int(m_equipmentButtons.size()); ++i) {
        auto* button = new TouchButton(QStringLiteral("설비명2"), band);
        button->setObjectName(QStringLiteral("btnEquipment2_%1").arg(i));
        button->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 13, true));
        // Every button keeps its place while hidden, so that the filled ones do not stretch.
        QSizePolicy policy = button->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        button->hide();
        layout->addWidget(button, i / kPerRow, i % kPerRow);
        connect(button, &QPushButton::clicked, this, [this, i] { onEquipmentClicked(i); });
        m_equipmentButtons[i] = button;
    }
    for (int column = 0; column < kPerRow; ++column)
        layout->setColumnStretch(column, 1);
    return band;
}

void frm_S_dayReport::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_lotGrid.fitColumnsToWidth();
}

void frm_S_dayReport::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_lotGrid.fitColumnsToWidth();
}

void frm_S_dayReport::addHiddenFields()
{
    for (const char* name : kHiddenFields) {
        auto* label = new QLabel(this);
        label->setObjectName(u(name));
        label->hide();
        m_fields.insert(label->objectName(), label);
    }
}

void frm_S_dayReport::lsGridInit()
{
    m_lotGrid.SetInit(0, int(std::size(kLotColumns)), 35, 0, 12, true, true, false, QStringLiteral("1"), true);
    // Smaller than the styled default, so that the narrow columns show their whole header.
    m_lotGrid.SetHeadInit(0, 14, true, 50);
    m_lotGrid.setColumns(kLotColumns);
    m_lotGrid.gsSprPopup(lotcolumn::kLotNo, -1, true);
    connect(ss, &SpreadView::cellClicked, this, &frm_S_dayReport::onLotCellClicked);
}

void frm_S_dayReport::load(const JobHandOver& job)
{
    keepTypedCount();
    lvSerchSQL = job.processCode;
    lvEquipment_code = job.equipmentCode;
    m_job.seq = job.seq;
    m_job.moldNo = job.moldNo;
    if (!job.opSeqSub.isEmpty())
        m_job.opSeqSub = job.opSeqSub;
    m_job.processCode = job.processCode;
    lsQuery();
}

QLabel* frm_S_dayReport::field(const QString& name) const
{
    return m_fields.value(name);
}

bool frm_S_dayReport::hasJob() const
{
    return m_job.isLoaded();
}

void frm_S_dayReport::setText(const QString& name, const QString& text)
{
    m_fields.value(name)->setText(text);
}

void frm_S_dayReport::lsEquipmentButtons()
{
    Rows machines;
    m_services.db.OpenRows(equipmentButtonsQuery(m_services.localIp()), kLocation, machines);
    // Machines beyond the fourteenth have no button; the list reaches them.
    for (int i = 0; i < int(m_equipmentButtons.size()); ++i) {
        TouchButton* button = m_equipmentButtons[i];
        const bool filled = i < machines.size();
        button->setTag(filled ? CleanText(machines.rows[i].value(0)) : QString());
        button->setText(filled ? CleanText(machines.rows[i].value(1)) : QStringLiteral("설비명2"));
        button->setVisible(filled);
    }
}

void frm_S_dayReport::chooseEquipmentButton()
{
    m_equipmentName.clear();
    for (TouchButton* button : m_equipmentButtons) {
        const bool chosen = !button->tag().isEmpty() && button->tag() == lvEquipment_code;
        button->setChosen(chosen);
        if (chosen)
            m_equipmentName = button->text();
    }
}

void frm_S_dayReport::lsQuery()
{
    lsEquipmentButtons();
    chooseEquipmentButton();

    const QString lotNo = m_job.lotNo;
    m_job = loadRunningJob(m_services.db,
                           {m_job.processCode, lvEquipment_code, m_job.seq, m_job.moldNo, m_job.opSeqSub}, kLocation);
    // The output lot of the last save stays with the job it was given to.
    if (m_job.isLoaded())
        m_job.lotNo = lotNo;
    m_mouldForecast.reset();
    if (!m_job.moldNo.isEmpty()) {
        const QDate today = m_services.clock.today();
        if (const std::optional<MouldLife> life =
                loadMouldLife(m_services.db, m_job.moldNo, m_job.productCode, today, kLocation))
            m_mouldForecast = forecastMould(life->limit, life->shots, life->shotsLastWeek, today);
    }
    // The clock works the elapsed minutes out at once rather than a second later.
    tickJobClock(m_job, m_services.clock.now());
    drawJob();
    m_pressLink->attach(m_job);
    setProducedLeads(m_job.isLoaded());
    restoreTypedCount();
    lsBottomQuery();
    lsTuip_Sum();
    showTitle();
}

void frm_S_dayReport::keepTypedCount()
{
    if (m_job.isLoaded() && !m_job.producedLeads && m_job.good != m_job.savedGood)
        m_typedCounts.insert(m_job.opSeqSub, {m_job.savedGood, m_job.good});
}

void frm_S_dayReport::restoreTypedCount()
{
    const auto typed = m_typedCounts.constFind(m_job.opSeqSub);
    if (typed == m_typedCounts.cend())
        return;
    const TypedCount kept = *typed;
    m_typedCounts.erase(typed);
    // Only onto the count it was typed over: a save since (here or elsewhere) booked what it booked.
    if (!m_job.isLoaded() || kept.savedGood != m_job.savedGood)
        return;
    enterGoodCount(m_job, kept.good);
    applyLink();
    drawCounts();
}

void frm_S_dayReport::drawJob()
{
    const RunningJob& j = m_job;
    const std::pair<const char*, QString> texts[] = {
        {"lblJakupdate", j.orderDate},
        {"lbl_juya", j.shift},
        {"lblEmployee_name", j.worker.name},
        {"lblemployee_no", j.worker.employeeNo},
        {"lblJakupsu", j.crew},
        {"lbl_jakupjisi_num", j.seq},
        {"lblseq", j.seq},
        {"lblOp_seq_sub", j.opSeqSub},
        {"lblWC_code", j.workCenterCode},
        {"lblProcess_code", j.processCode},
        {"lblEquipment_code", j.equipmentCode},
        {"lblProduct_code", j.productCode},
        {"lblpumbun", j.partNo},
        {"lblproduct_name", j.productName},
        {"lblcar_name", j.carName},
        {"lblstandard", j.standard},
        {"lblProduct_Gubun", j.productKind},
        {"lblProduct_type_code", j.productTypeCode},
        {"lblStDate", j.startDate},
        {"lblStTime", j.startTime},
        {"lblEdTime", j.endTime},
        {"lblMold_No", j.moldNo},
        {"lblLotno", j.lotNo},
        {"lblJisi_Cnt", numberText(j.remaining)},
        {"lblOk_Cnt2", numberText(j.savedGood)},
        {"lblBad_Cnt2", numberText(j.savedBad)},
    };
    for (const auto& [name, text] : texts)
        setText(u(name), text);
    drawOrderTotals();
    drawCounts();
    setText(QStringLiteral("lblCar_code"), QString());
    if (j.mould)
        drawMould(*j.mould);
    drawMouldForecast();
}

void frm_S_dayReport::drawOrderTotals()
{
    setText(QStringLiteral("lbl_okcnt2"), numberText(m_job.orderGood));
    setText(QStringLiteral("lbl_badcnt2"), numberText(m_job.orderBad));
}

void frm_S_dayReport::drawMould(const MouldShots& mould)
{
    setText(QStringLiteral("lblMold_chk"), mould.limit);
    setText(QStringLiteral("lblMold_cnt"), mould.shots);
    QLabel* shots = field(QStringLiteral("lblMold_cnt"));
    QPalette palette = shots->palette();
    palette.setColor(QPalette::Window, mouldNeedsCheck(mould.limit, mould.shots) ? kOverLimit : touchstyle::kValueBack);
    shots->setPalette(palette);
}

void frm_S_dayReport::drawMouldForecast()
{
    QLabel* forecast = field(QStringLiteral("lblMold_forecast"));
    forecast->setText(m_mouldForecast ? mouldForecastText(*m_mouldForecast) : QString());
    using Level = MouldForecast::Level;
    const Level level = m_mouldForecast ? m_mouldForecast->level : Level::Fine;
    QPalette palette = forecast->palette();
    palette.setColor(QPalette::Window, level == Level::Over     ? kOverLimit
                                       : level == Level::Orange ? kCloseToLimit
                                       : level == Level::Amber  ? kNearLimit
                                                                : touchstyle::kValueBack);
    forecast->setPalette(palette);
}

void frm_S_dayReport::showTitle()
{
    const QString process = CleanText(m_services.db.QueryValue(
        equipmentProcessNameQuery(m_services.db.dialect(), lvEquipment_code, m_job.workCenterCode), kLocation));
    m_workCenterTitle = process + QStringLiteral(" (") + m_equipmentName + u')';
    setText(QStringLiteral("lblWC_name"), m_workCenterTitle);
}

void frm_S_dayReport::refreshWorkOrderTotals(bool byTimer)
{
    // Nobody answers a box a timer raised: its refresh fails quietly, and tries the connection
    // again at every tick while it is gone.
    Database& db = m_services.db;
    if (byTimer && !db.isOpen())
        db.reconnectQuietly();
    showConnection(refreshOrderTotals(db, m_job, kLocation, byTimer));
    drawOrderTotals();
}

void frm_S_dayReport::showConnection(bool fresh)
{
    if (fresh)
        m_lastGoodRefresh = m_services.clock.now();
    lblStale->setVisible(!fresh);
    if (!fresh)
        lblStale->setText(connectionLostNote(m_lastGoodRefresh, m_services.clock.today()));
}

void frm_S_dayReport::onEquipmentClicked(int index)
{
    for (TouchButton* button : m_equipmentButtons)
        button->setChosen(button == m_equipmentButtons[index]);
    lvEquipment_code = m_equipmentButtons[index]->tag();
    keepTypedCount();
    lsQuery();
}

void frm_S_dayReport::onWorkerClicked()
{
    if (!hasJob())
        return;
    frm_S_employee picker(m_services, m_job, *this, this);
    if (const std::optional<JobWorker> chosen = picker.ask()) {
        m_job.worker = *chosen;
        drawJob();
    }
}

void frm_S_dayReport::onOperationSheetClicked()
{
    if (!hasJob())
        return;
    frm_S_operation_sheet sheet(m_services, m_job, m_workCenterTitle, this);
    sheet.exec();
}

void frm_S_dayReport::onProcessTestClicked()
{
    if (m_job.seq.isEmpty())
        return;
    const std::optional<InspectionNumbers> numbers =
        findInspectionNumbers(m_services.db, m_job.productCode, m_job.seq, inspectionShiftCode(m_job.shift), kLocation);
    if (!numbers)
        return showInformation(QStringLiteral("기준서 등록이 되어있지 않는 품번입니다."));
    if (!m_inspection)
        m_inspection = new frm_S_jajutest(m_services, this);
    m_inspection->open(inspectionHandOver(m_services.db, m_job, *numbers, kLocation));
}

void frm_S_dayReport::onMouldConditionsClicked()
{
    if (!hasJob())
        return;
    frm_S_test(m_services, m_job, this).ask();
    // A sheet's C/V is the press link's cavities for the shots to come.
    m_pressLink->attach(m_job);
}

void frm_S_dayReport::onDowntimeClicked()
{
    if (!hasJob())
        return;
    openDowntimeDialog();
}

void frm_S_dayReport::openDowntimeDialog()
{
    const std::optional<QList<StopPeriod>> stops = loadUncodedStops(m_services.db, m_job.opSeqSub, kLocation);
    std::optional<StopPeriod> oldest;
    if (stops && !stops->isEmpty())
        oldest = stops->first();
    frm_S_bigadong2(m_services, m_job, this, oldest).ask();
}

void frm_S_dayReport::onPressStopOpened()
{
    showMachineStopped(true);
    if (!m_stopReasonDue) {
        m_stopReasonDue = true;
        qApp->installEventFilter(this);
    }
}

bool frm_S_dayReport::eventFilter(QObject* watched, QEvent* event)
{
    if (m_stopReasonDue && event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == window() && isVisible()) {
            m_stopReasonDue = false;
            qApp->removeEventFilter(this);
            // The touch asks for the reason instead of pressing what it landed on.
            QTimer::singleShot(0, this, [this] {
                if (hasJob())
                    openDowntimeDialog();
            });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frm_S_dayReport::onDowntimeStartClicked()
{
    lvSerchSQL.clear();
    if (!hasJob())
        return;
    const TxResult started =
        startDowntime(m_services.db, m_job, m_services.signIn.gEmployeeNo, m_services.clock.now(), kLocation);
    if (!reportUncommitted(started, SaveFailure::InformationBox, m_services.notifier, this, this))
        return;
    showMachineStopped(true);
    m_navigator.showReport(ReportScreen::Downtime);
}

void frm_S_dayReport::onDowntimeStopClicked()
{
    lvSerchSQL.clear();
    if (!hasJob())
        return;
    const TxResult stopped = stopDowntime(m_services.db, m_job, kLocation);
    if (!reportUncommitted(stopped, SaveFailure::InformationBox, m_services.notifier, this, this))
        return;
    showMachineStopped(false);
}

void frm_S_dayReport::showMachineStopped(bool stopped)
{
    m_commands.value(QStringLiteral("btnBigadong_s"))->setEnabled(!stopped);
    m_commands.value(QStringLiteral("btnBigadong_e"))->setEnabled(stopped);
}

void frm_S_dayReport::showInformation(const QString& text)
{
    frm_MSG_001::inform(this, this, text);
}

void frm_S_dayReport::connectCommand(QPushButton* button)
{
    m_commands.insert(button->objectName(), button);
    const std::pair<const char*, std::function<void()>> handlers[] = {
        {"btnCancel", [this] { onCancelClicked(); }},
        {"bnt_compulsion", [this] { onForcedEndClicked(); }},
        {"CmdChange", [this] { onJobSwitchClicked(); }},
        {"CmdCN", [this] { setProducedLeads(true); }},
        {"CmdST", [this] { setProducedLeads(false); }},
        {"btnBigadong", [this] { onDowntimeClicked(); }},
        {"btnBigadong_s", [this] { onDowntimeStartClicked(); }},
        {"btnBigadong_e", [this] { onDowntimeStopClicked(); }},
        {"cmdRowCopy", [this] { onRowCopy(); }},
        {"btnEnd", [this] { saveRunningJob(true); }},
        {"btnMiddle", [this] { saveRunningJob(false); }},
        {"CmdCancel", [this] { onRowCancel(); }},
    };
    for (const auto& [name, handler] : handlers) {
        if (button->objectName() == u(name))
            connect(button, &QPushButton::clicked, this, handler);
    }
}

void frm_S_dayReport::drawCounts()
{
    setText(QStringLiteral("lblOk_Cnt"), numberText(m_job.good));
    setText(QStringLiteral("lblBad_Cnt"), numberText(m_job.bad));
    setText(QStringLiteral("lblJakup_Cnt"), numberText(m_job.produced));
    setText(QStringLiteral("lblMin"), elapsedText(m_job));
    setText(QStringLiteral("lblProgress"), progressText(m_job));
}

void frm_S_dayReport::setProducedLeads(bool leads)
{
    m_job.producedLeads = leads;
    applyLink();
}

void frm_S_dayReport::applyLink()
{
    if (!m_job.producedLeads)
        Timer2->stop();
    else if (!Timer2->isActive())
        Timer2->start();
    TALLYO_Chk();
    drawLinkState();
    onPressUnits();
}

void frm_S_dayReport::onPressUnits()
{
    lblCycleTime->setText(m_pressLink->cycleText());
    if (!hasJob() || !m_pressLink->isLinked() || !Timer2->isActive())
        return;
    m_job.produced = m_pressLink->producedUnits();
    onClockTick();
}

void frm_S_dayReport::drawLinkState()
{
    const bool linked = m_pressLink->isLinked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_commands.value(QStringLiteral("CmdCN")),
                                         m_commands.value(QStringLiteral("CmdST")), Shape4, lblLinkState})
        control->setVisible(linked);
    lblLinkState->setText(m_pressLink->statusText(Timer2->isActive()));
    lblLinkNotice->setText(m_pressLink->noticeText());
    lblCycleTime->setText(m_pressLink->cycleText());
}

void frm_S_dayReport::TALLYO_Chk()
{
    const bool linked = Timer2->isActive();
    QPalette palette = Shape4->palette();
    palette.setColor(QPalette::Window, linked ? kLinked : kNotLinked);
    Shape4->setPalette(palette);
    m_commands.value(QStringLiteral("CmdCN"))->setEnabled(!linked);
    m_commands.value(QStringLiteral("CmdST"))->setEnabled(linked);
}

void frm_S_dayReport::onClockTick()
{
    tickJobClock(m_job, m_services.clock.now());
    drawCounts();
}

void frm_S_dayReport::onDefectCountClicked()
{
    if (!hasJob())
        return;
    const std::optional<int> total = frm_S_badqty(m_services, m_job, this).ask();
    refreshWorkOrderTotals();
    enterDefectCount(m_job, total ? *total : m_job.bad);
    applyLink();
    drawCounts();
    lsBottomQuery();
    lsTuip_Sum();
}

void frm_S_dayReport::onGoodCountClicked()
{
    if (!hasJob())
        return;
    const std::optional<QString> typed = frmKey2(this).ask();
    refreshWorkOrderTotals();
    // Even a cancelled entry links the counts again.
    setProducedLeads(true);
    if (!typed || typed->isEmpty())
        return;
    const std::optional<int> count = storableCount(*typed);
    if (!count)
        return showInformation(kCountTooLarge);
    const double good = *count;
    if (countBelowSaved(m_job, good))
        return showInformation(kCountBelowSaved + QStringLiteral("\n(저장된 양품 ") + numberText(m_job.savedGood) +
                               u')');
    if (countBeyondOrder(m_job, good)) {
        frm_MSG_004 question(this, this);
        question.setMessage(QStringLiteral("지시수량을 초과합니다. 계속하시겠습니까?"));
        if (!question.ask())
            return;
    }
    enterGoodCount(m_job, good);
    lsBottomQuery();
    lsTuip_Sum();
    applyLink();
    drawCounts();
}

void frm_S_dayReport::onCrewClicked()
{
    if (!hasJob())
        return;
    const std::optional<QString> typed = frmKey2(this).ask();
    if (!typed || typed->isEmpty())
        return;
    bool isNumber = false;
    const int crew = typed->toInt(&isNumber);
    if (!isNumber)
        return showInformation(QStringLiteral("작업 인원이 올바르지 않습니다."));
    m_job.crew = QString::number(crew);
    drawJob();
    if (!saveJobCrew(m_services.db, m_job, crew, kLocation))
        showInformation(QStringLiteral("저장 실패"));
}

void frm_S_dayReport::onStartTimeClicked()
{
    if (!hasJob())
        return;
    if (const std::optional<QString> time = frm_S_starttime(m_services.notifier, m_job, this).ask()) {
        m_job.startTime = *time;
        drawJob();
    }
}

void frm_S_dayReport::onEndTimeClicked()
{
    if (!hasJob())
        return;
    if (const std::optional<QString> time = frm_S_endtime(m_services.notifier, m_job, this).ask()) {
        m_job.endTime = *time;
        m_job.endTimeTyped = true;
        drawJob();
    }
}

void frm_S_dayReport::onCancelClicked()
{
    frm_MSG_004 question(this, this);
    question.setMessage(QStringLiteral("진행중인 작업을 취소합니다"));
    if (!question.ask())
        return;
    // A refusal (the job ended or was cancelled elsewhere) and a database error (already shown) alike.
    if (!cancelRunningJob(m_services.db, m_job, kLocation))
        return showInformation(kCancelFailed);
    m_pressLink->jobEnded();
    showInformation(QStringLiteral("작업취소가 완료되었습니다."));
    m_navigator.closeDayReport();
}

QList<ConsumedLot> frm_S_dayReport::consumedLots() const
{
    return consumedLotsOf(lotRows());
}

void frm_S_dayReport::saveRunningJob(bool end)
{
    const RunningJob& j = m_job;
    if (j.productName.isEmpty() && j.opSeqSub.isEmpty() && j.shift.isEmpty() && j.orderDate.isEmpty())
        return;
    if (!end && j.productKind == QStringLiteral("완제품"))
        return showInformation(QStringLiteral("완제품 중간저장불가."));
    if (j.produced == 0)
        return showInformation(QStringLiteral("생산수량이 0입니다."));
    if (end && j.mould && mouldNeedsCheck(j.mould->limit, j.mould->shots))
        showInformation(QStringLiteral("금형점검이 필요합니다.\n 금형타수를 확인하세요."));

    // A press counts on without a touch: the lots are allocated again for what it made since the
    // grid was last allocated, as a typed count would.
    if (m_pressLink->isLinked() && Timer2->isActive() && m_allocatedIncrement != productionIncrement(j)) {
        lsBottomQuery();
        lsTuip_Sum();
    }
    QPushButton* button = m_commands.value(end ? QStringLiteral("btnEnd") : QStringLiteral("btnMiddle"));
    button->setEnabled(false);
    const JobSaveRequest request{end,
                                 lvEquipment_code,
                                 consumedLots(),
                                 m_services.clock.now(),
                                 m_services.signIn.gEmployeeNo,
                                 m_pressLink->unsavedShots()};
    const JobSaveResult saved = saveJob(m_services.db, m_job, request, kLocation);
    button->setEnabled(true);
    if (!reportUncommitted(saved.result, SaveFailure::InformationBox, m_services.notifier, this, this))
        return;
    if (request.pressShots)
        m_pressLink->markSaved(*request.pressShots);
    showInformation(QStringLiteral("저장이 완료되었습니다."));
    Timer2->stop();
    if (end) {
        m_pressLink->jobEnded();
        return m_navigator.closeDayReport();
    }
    // The job goes from the screen; what was saved is the base of the next save once it is reloaded.
    RunningJob emptied = jobTakenAway(m_job);
    emptied.savedGood = m_job.savedGood;
    emptied.savedBad = m_job.savedBad;
    m_job = emptied;
    m_pressLink->attach(m_job);
    ss->setRowCount(0);
    drawJob();
    applyLink();
}

void frm_S_dayReport::onForcedEndClicked()
{
    if (m_job.seq.isEmpty())
        return;
    const bool ended = bool(forceEndRunningJob(m_services.db, m_job, kLocation));
    showInformation(ended ? QStringLiteral("강제종료가 완료되었습니다.") : kForcedEndFailed);
    // The screen lets the job go either way; the list shows what the database holds.
    if (ended)
        m_pressLink->jobEnded();
    m_job = jobTakenAway(m_job);
    m_pressLink->attach(m_job);
    ss->setRowCount(0);
    drawJob();
    applyLink();
}

void frm_S_dayReport::onJobSwitchClicked()
{
    if (m_job.workCenterCode != QStringLiteral("1000"))
        showInformation(QStringLiteral("작업전환은\n프레스작업만 가능합니다."));
}

void frm_S_dayReport::lsBottomQuery()
{
    m_allocatedIncrement.reset();
    BusyPointer busy(m_services.db.notifier());
    if (const std::optional<Rows> rows =
            readLotGridTable(m_services.db, m_job.productCode, m_job.opSeqSub, windowTitle()))
        m_lotGrid.fill(*rows);
}

void frm_S_dayReport::lsTuip_Sum()
{
    const QList<LotGridRow> rows = lotRows();
    if (rows.isEmpty())
        return;
    const double increment = productionIncrement(m_job);
    m_allocatedIncrement = increment;
    const QString today = m_services.clock.today().toString(Qt::ISODate);
    const QList<LotGridRow> allocated =
        allocateLots(rows, increment, lotLookup(readLotStock(m_services.db, componentsOf(rows), today, kLocation)));
    m_lotGrid.fill(lotGridTable(allocated));
    for (int r = 1; r <= allocated.size(); ++r) {
        if (allocated[r - 1].split)
            m_lotGrid.SetText(0, r, clsSpread::kMarkNewWithData);
    }
    // Rows allocated from a production since the last save are what the next save books.
    if (increment != 0) {
        for (int r = 1; r <= allocated.size(); ++r)
            m_lotGrid.KeyUpdateChk(0, r);
    }
}

void frm_S_dayReport::lsDeleteTempDB()
{
    if (!deleteTempLots(m_services.db, m_job.opSeqSub, kLocation))
        showInformation(QStringLiteral("저장 실패"));
}

QList<LotGridRow> frm_S_dayReport::lotRows() const
{
    Rows table;
    for (int c = 1; c <= m_lotGrid.MaxCols(); ++c)
        table.columns << m_lotGrid.GetColID(c);
    for (int r = 1; r <= m_lotGrid.MaxRows(); ++r) {
        QVariantList row;
        for (int c = 1; c <= m_lotGrid.MaxCols(); ++c)
            row << m_lotGrid.GetText(c, r);
        table.rows << row;
    }
    QList<LotGridRow> rows = lotGridRows(table);
    for (int r = 1; r <= rows.size(); ++r)
        rows[r - 1].split = m_lotGrid.GetText(0, r) == clsSpread::kMarkNewWithData;
    return rows;
}

int frm_S_dayReport::lotColumn(const QString& id) const
{
    for (int c = 1; c <= m_lotGrid.MaxCols(); ++c) {
        if (m_lotGrid.GetColID(c) == id)
            return c;
    }
    return 0;
}

void frm_S_dayReport::onLotCellClicked(int gridRow, int column)
{
    const int row = gridRow + 1;
    if (row <= 0 || column <= 0)
        return;
    const QString id = m_lotGrid.GetColID(column);
    if (id == lotcolumn::kQuantity && (m_job.good != 0 || m_job.bad != 0)) {
        const std::optional<QString> typed = frmKey2(this).ask();
        if (!typed || typed->isEmpty())
            return;
        if (!fitsDecimalColumn(typed->toDouble()))
            return showInformation(kNumberTooLarge);
        m_lotGrid.setTextWithColID(lotcolumn::kQuantity, row, *typed);
    } else if (id == lotcolumn::kLotNo && hasJob()) {
        chooseLot(row);
    }
}

void frm_S_dayReport::chooseLot(int row)
{
    frm_S_lot_select dialog(m_services, m_job, this);
    dialog.lsProductCode(m_lotGrid.TextWithColID(lotcolumn::kProductCode, row),
                         m_lotGrid.TextWithColID(lotcolumn::kLotNo, row), m_job.opSeqSub, lvEquipment_code);
    const std::optional<ChosenLot> chosen = dialog.ask();
    if (!chosen)
        return;
    m_lotGrid.setTextWithColID(lotcolumn::kLotNo, row, chosen->lotNo);
    m_lotGrid.setTextWithColID(lotcolumn::kLotStock, row, numberText(chosen->stock));
}

void frm_S_dayReport::onRowCopy()
{
    const int row = ss->currentRow() + 1;
    if (m_lotGrid.MaxRows() == 0 || row < 1)
        return;
    const QList<LotGridRow> rows = lotRows();
    const LotGridRow& source = rows[row - 1];
    const HandSplit split = splitByHand(source.quantity.value_or(0), source.lotStock.value_or(0));
    m_lotGrid.CopyRow(row, lotColumn(lotcolumn::kLotNo));
    m_lotGrid.setTextWithColID(lotcolumn::kLotStock, row + 1, QStringLiteral("0"));
    m_lotGrid.setTextWithColID(lotcolumn::kQuantity, row + 1, numberText(split.copyQuantity));
    m_lotGrid.setTextWithColID(lotcolumn::kQuantity, row, numberText(split.sourceQuantity));
}

void frm_S_dayReport::onRowCancel()
{
    const int row = ss->currentRow() + 1;
    if (row < 1)
        return;
    if (m_lotGrid.GetText(0, row) != clsSpread::kMarkNewWithData)
        return m_lotGrid.CancelRow();
    const QString component = m_lotGrid.TextWithColID(lotcolumn::kProductCode, row);
    bool anotherRow = false;
    for (int r = 1; r <= m_lotGrid.MaxRows(); ++r)
        anotherRow = anotherRow || (r != row && m_lotGrid.TextWithColID(lotcolumn::kProductCode, r) == component);
    if (!anotherRow)
        return;
    const Statement remove =
        lotHistoryDelete(component, m_job.productCode, m_lotGrid.TextWithColID(lotcolumn::kLotNo, row));
    if (!m_services.db.ExecSqlList({remove}, kLocation))
        m_services.notifier.message(QStringLiteral("오류"),
                                    QStringLiteral("행취소가 잘못되었습니다. 다시 확인해주세요."),
                                    Notifier::Icon::Information);
    m_lotGrid.DeleteRow(row);
}
