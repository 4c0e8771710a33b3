#include "quality/frm_S_jajutest.h"

#include "data/DateText.h"
#include "data/Schema.h"
#include "data/SchemaDefinition.h"
#include "data/SharedFunctions.h"
#include "grid/SpreadView.h"
#include "input/CaptionValueBox.h"
#include "input/SaveOutcome.h"
#include "input/TouchButton.h"
#include "input/TouchLabel.h"
#include "input/TouchStyle.h"
#include "input/TouchWindow.h"
#include "input/frmImgShow.h"
#include "input/frmKey2_EnglishandNum.h"
#include "input/frm_MSG_001.h"
#include "input/frm_MSG_004.h"
#include "quality/InspectionJudgement.h"
#include "quality/InspectionQueries.h"
#include "quality/StandardsShareConnection.h"
#include "quality/frmKey2_jaju.h"
#include "quality/frm_S_jaju_employee.h"
#include "quality/frm_S_test.h"
#include "terminal/TerminalServices.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

namespace col = inspectioncolumn;

const QString kCaption = QStringLiteral("자주검사등록");
const QColor kTitleBand{71, 121, 252};
// Placed 120 twips from the top left corner of the screen.
constexpr int kOffset = touchstyle::fromTwips(120);
// The standard's picture: 3885 x 3240 twips.
const QSize kPictureSize{touchstyle::fromTwips(3885), touchstyle::fromTwips(3240)};

const GridColumn kColumns[] = {
    {.id = col::kItemNo, .width = 20, .hidden = true},
    {.id = col::kTypeName, .width = 12},
    {.id = col::kTestCode, .width = 10, .halign = 2, .hidden = true},
    {.id = col::kTestName, .width = 15},
    {.id = col::kStandard, .width = 23, .multiLine = true},
    {.id = col::kMin, .width = 7, .halign = 2},
    {.id = col::kMax, .width = 7, .halign = 2},
    {.id = col::kUnit, .width = 7, .halign = 2},
    {.id = col::kGauge, .width = 6, .halign = 2, .hidden = true},
    {.id = col::kSampleCount, .width = 8, .halign = 2},
    {.id = col::kSamples[0], .header = QStringLiteral("1회"), .width = 15, .halign = 2, .locked = false},
    {.id = col::kSamples[1], .header = QStringLiteral("2회"), .width = 15, .halign = 2, .locked = false},
    {.id = col::kSamples[2], .header = QStringLiteral("3회"), .width = 15, .halign = 2, .locked = false},
    {.id = col::kSamples[3], .header = QStringLiteral("1회"), .width = 7, .halign = 2, .hidden = true, .locked = false},
    {.id = col::kSamples[4], .header = QStringLiteral("2회"), .width = 7, .halign = 2, .hidden = true, .locked = false},
    {.id = col::kSamples[5], .header = QStringLiteral("3회"), .width = 7, .halign = 2, .hidden = true, .locked = false},
    {.id = col::kSamples[6], .header = QStringLiteral("1회"), .width = 7, .halign = 2, .hidden = true, .locked = false},
    {.id = col::kSamples[7], .header = QStringLiteral("2회"), .width = 7, .halign = 2, .hidden = true, .locked = false},
    {.id = col::kSamples[8], .header = QStringLiteral("3회"), .width = 7, .halign = 2, .hidden = true, .locked = false},
    {.id = col::kCheck, .width = 15, .halign = 2, .hidden = true, .locked = false},
    {.id = col::kVerdict, .width = 8, .halign = 2},
    // Shown: the remark of an item is typed on the on-screen keyboard.
    {.id = col::kRemark, .header = QStringLiteral("비고"), .width = 13, .halign = 2, .locked = false},
    {.id = col::kInspectorNo, .width = 13, .halign = 2, .hidden = true, .locked = false},
    {.id = col::kComplete, .width = 13, .halign = 2, .hidden = true, .locked = false},
    {.id = col::kInspector, .width = 13, .halign = 2, .hidden = true, .locked = false},
};

// Grid column (from 1) of an identifier of kColumns.
int columnOf(const QString& id)
{
    for (int i = 0; i < int(std::size(kColumns)); ++i) {
        if (kColumns[i].id == id)
            return i + 1;
    }
    return 0;
}

// The columns a touch enters a value into: the samples and the check mark.
bool takesEntry(const QString& id)
{
    return col::kSamples.contains(id) || id == col::kCheck;
}

// The most characters the item row's column of a value entered in grid column `id` holds.
int inspectionEntryLength(const QString& id)
{
    namespace T = schema::Q_CHOJUNGJONGTEST_RESULT_SUB;
    const QString column = id == col::kCheck ? T::process_check : T::sampleColumn(int(col::kSamples.indexOf(id)) + 1);
    return textColumnLength(T::table, column);
}

QLabel* hiddenField(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

QDateEdit* datePicker(const QString& name, QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    picker->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 16, true));
    picker->setMinimumHeight(touchstyle::kMinTouchTarget);
    picker->setAlignment(Qt::AlignCenter);
    picker->setButtonSymbols(QAbstractSpinBox::NoButtons);
    picker->setEnabled(false);
    // Disabled, yet read from a distance like the other fields.
    QPalette palette = picker->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Base, touchstyle::kValueBack);
    picker->setPalette(palette);
    return picker;
}

QRadioButton* option(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    button->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 16, true));
    button->setMinimumHeight(touchstyle::kMinTouchTarget - 16);
    button->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 26px; height: 26px; }"));
    return button;
}

QLabel* clockLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 18, true));
    return label;
}

TouchButton* barButton(const QString& name, const QString& text, const QColor& face, QWidget* parent)
{
    TouchButton* button = faceButton(name, text, face, parent);
    button->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 16, true));
    button->setMinimumSize(190, touchstyle::kMinTouchTarget + 8);
    return button;
}

} // namespace

frm_S_jajutest::frm_S_jajutest(TerminalServices& services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_services(services), m_grid(services.db)
{
    setObjectName(QStringLiteral("frm_S_jajutest"));
    setWindowTitle(kCaption);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        setGeometry(area.adjusted(kOffset, kOffset, -kOffset, -kOffset));
    }
    setAutoFillBackground(true);

    ss = new SpreadView(this);
    ss->setObjectName(QStringLiteral("ss"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(6);
    root->addWidget(buildTitle());
    root->addWidget(buildFields());
    root->addWidget(ss, 1);
    root->addWidget(buildBottomBar());
    lblemployee_no = hiddenField(QStringLiteral("lblemployee_no"), this);
    lblProduct_code = hiddenField(QStringLiteral("lblProduct_code"), this);
    lblipha_su = hiddenField(QStringLiteral("lblipha_su"), this);
    lblJisi_Cnt = hiddenField(QStringLiteral("lblJisi_Cnt"), this);
    lblcar_name = hiddenField(QStringLiteral("lblcar_name"), this);
    lblstandard = hiddenField(QStringLiteral("lblstandard"), this);
    lbldelete_type = hiddenField(QStringLiteral("lbldelete_type"), this);

    m_grid.setSpr(ss);
    connect(ss, &SpreadView::cellClicked, this, &frm_S_jajutest::onCellClicked);
    // A value typed into a cell directly is judged like one from the keypad.
    connect(ss, &SpreadView::cellChanged, this, [this](int row, int column) { judgeCell(column, row + 1); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frm_S_jajutest::onClockTick);
    Timer1->start();
    setUp();
}

frm_S_jajutest::~frm_S_jajutest() = default;

QWidget* frm_S_jajutest::buildTitle()
{
    auto* title = new QLabel(kCaption, this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setFont(touchstyle::font(QStringLiteral("HY견고딕"), 22, true));
    title->setAlignment(Qt::AlignCenter);
    title->setMinimumHeight(50);
    QPalette palette = title->palette();
    palette.setColor(QPalette::Window, kTitleBand);
    palette.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(palette);
    title->setAutoFillBackground(true);
    return title;
}

QWidget* frm_S_jajutest::buildFields()
{
    auto* panel = new QWidget(this);
    auto* fields = new QGridLayout;
    fields->setSpacing(4);
    // Captions keep their whole text: the columns share what is left.
    const auto fitCaption = [](QLabel& caption) { caption.setMinimumWidth(caption.sizeHint().width() + 12); };
    const auto field = [&](const char* caption, const char* name, int row, int column, int span = 1) {
        auto* box = new CaptionValueBox(QString::fromUtf8(caption), QString::fromUtf8(name), panel);
        fitCaption(*box->caption());
        fields->addWidget(box, row, column, 1, span);
        return box;
    };
    const auto dateField = [&](const char* caption, const char* name, int row, int column) {
        auto* box = new QWidget(panel);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        QDateEdit* picker = datePicker(QString::fromUtf8(name), box);
        QLabel* captionLabel = touchstyle::captionBox(QString::fromUtf8(caption), box, 0);
        fitCaption(*captionLabel);
        layout->addWidget(captionLabel, 2);
        layout->addWidget(picker, 3);
        fields->addWidget(box, row, column);
        return picker;
    };
    dtpSt_date = dateField("작업일자", "dtpSt_date", 0, 0);
    lbl_seq = field("작업번호", "lbl_seq", 0, 1)->value();
    lbljuya = field("주/야", "lbljuya", 0, 2)->value();
    lblpumbun = field("품    번", "lblpumbun", 1, 0)->value();
    lblproduct_name = field("품    명", "lblproduct_name", 1, 1, 2)->value();
    lbl_jaju_num = field("초중종검사번호", "lbl_jaju_num", 2, 0)->value();
    lbltest_num = field("기준서번호", "lbltest_num", 2, 1)->value();
    dtptest_date = dateField("검사일", "dtptest_date", 2, 2);
    CaptionValueBox* inspector = field("검사자", "lbl_employee", 3, 0);
    inspector->setClickable(true);
    lbl_employee = inspector->value();
    connect(lbl_employee, &TouchLabel::clicked, this, &frm_S_jajutest::onInspectorClicked);

    auto* verdict = new QGroupBox(QStringLiteral("판정"), panel);
    verdict->setObjectName(QStringLiteral("fraVerdict"));
    verdict->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 13, true));
    optPass = option(QStringLiteral("optPass"), QStringLiteral(" 합  격"), verdict);
    optNotpass = option(QStringLiteral("optNotpass"), QStringLiteral(" 불 합 격"), verdict);
    auto* verdictLayout = new QHBoxLayout(verdict);
    verdictLayout->setContentsMargins(12, 0, 12, 0);
    verdictLayout->addWidget(optPass);
    verdictLayout->addWidget(optNotpass);
    fields->addWidget(verdict, 3, 1);
    // Apart from the verdict options, and cleared by a load of an inspection that is not complete.
    optCheck = option(QStringLiteral("optCheck"), QStringLiteral("입력완료"), panel);
    optCheck->setAutoExclusive(false);
    // Complete is what the samples say: a touch neither completes an entry nor empties one.
    connect(optCheck, &QAbstractButton::clicked, this,
            [this] { optCheck->setChecked(samplesComplete(gridSamples())); });
    fields->addWidget(optCheck, 3, 2, Qt::AlignCenter);
    for (int column = 0; column < 3; ++column)
        fields->setColumnStretch(column, 1);

    imgProduct = new TouchLabel(panel);
    imgProduct->setObjectName(QStringLiteral("imgProduct"));
    imgProduct->setFixedSize(kPictureSize);
    imgProduct->setScaledContents(true);
    imgProduct->setFrameShape(QFrame::Box);
    imgProduct->setClickable(true);
    connect(imgProduct, &TouchLabel::clicked, this, &frm_S_jajutest::onPictureClicked);

    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addLayout(fields, 1);
    layout->addWidget(imgProduct, 0, Qt::AlignTop);
    return panel;
}

QWidget* frm_S_jajutest::buildBottomBar()
{
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    lblDate = clockLabel(QStringLiteral("lblDate"), bar);
    lblTime = clockLabel(QStringLiteral("lblTime"), bar);
    layout->addWidget(lblDate);
    layout->addWidget(lblTime);
    layout->addStretch(1);

    TouchButton* erase =
        barButton(QStringLiteral("btn_deletejaju"), QStringLiteral("초중종검사삭제"), touchstyle::kFunctionFace, bar);
    erase->hide();
    TouchButton* save =
        barButton(QStringLiteral("btn_Savejaju"), QStringLiteral("등     록"), touchstyle::kConfirmFace, bar);
    TouchButton* mould =
        barButton(QStringLiteral("btn_moldtest"), QStringLiteral("성형조건"), touchstyle::kFunctionFace, bar);
    TouchButton* exit =
        barButton(QStringLiteral("btnExit"), QStringLiteral("취      소"), touchstyle::kCancelFace, bar);
    for (TouchButton* button : {erase, save, mould, exit})
        layout->addWidget(button);
    connect(erase, &QPushButton::clicked, this, &frm_S_jajutest::onDelete);
    connect(save, &QPushButton::clicked, this, &frm_S_jajutest::onSave);
    connect(mould, &QPushButton::clicked, this, &frm_S_jajutest::onMouldConditions);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    return bar;
}

void frm_S_jajutest::setUp()
{
    const QDate today = m_services.clock.today();
    dtpSt_date->setDate(today);
    dtptest_date->setDate(today);
    connectStandardsShare(m_services.standardsShare);
    lsGridInit();
    onClockTick();
}

void frm_S_jajutest::lsGridInit()
{
    m_grid.SetInit(0, int(std::size(kColumns)), 40, 0, 15, false, true, false, QStringLiteral("2"), true);
    m_grid.SetHeadInit(0, 15, true, 40);
    m_grid.setColumns(kColumns, 1);
    m_grid.SPCellSpan(0, 1, QString(), -1000, 2);
    m_grid.SPCellSpan(columnOf(col::kTypeName), 3, QStringLiteral("검사항목"), -1000, 1);
    m_grid.SPCellSpan(columnOf(col::kStandard), 4, QStringLiteral("SPEC"), -1000, 1);
    const std::pair<QString, QString> ownColumns[] = {
        {col::kSamples[0], QStringLiteral("초물")}, {col::kSamples[1], QStringLiteral("중물")},
        {col::kSamples[2], QStringLiteral("종물")}, {col::kCheck, QStringLiteral("검사확인")},
        {col::kGauge, QStringLiteral("검사구")},    {col::kSampleCount, QStringLiteral("시료수")},
        {col::kVerdict, QStringLiteral("판정")},    {col::kRemark, QStringLiteral("비고")},
    };
    for (const auto& [id, text] : ownColumns)
        m_grid.SPCellSpan(columnOf(id), 1, text, -1000, 2);
    // Verdicts are black (not the grey of other locked cells) until a judgement colours them.
    m_grid.SetForeColor(columnOf(col::kVerdict), -1, ItemJudgement::kBlack);
    m_grid.fitColumnsToWidth();
}

void frm_S_jajutest::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_grid.fitColumnsToWidth();
}

void frm_S_jajutest::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_grid.fitColumnsToWidth();
}

void frm_S_jajutest::open(const InspectionHandOver& handOver)
{
    m_handOver = handOver;
    const RunningJob& job = handOver.job;
    const std::pair<QLabel*, QString> texts[] = {
        {lbl_seq, job.seq},
        {lblipha_su, QString::number(handOver.quantity, 'g', 15)},
        {lbltest_num, handOver.standardNumber},
        {lblProduct_code, job.productCode},
        {lblpumbun, job.partNo},
        {lblcar_name, job.carName},
        {lblproduct_name, job.productName},
        {lblstandard, job.standard},
        {lbl_employee, job.worker.name},
        {lblemployee_no, job.worker.employeeNo},
        {lblJisi_Cnt, QString::number(job.remaining, 'g', 15)},
        {lbljuya, job.shift},
        {lbl_jaju_num, handOver.inspectionNumber},
    };
    for (const auto& [label, text] : texts)
        label->setText(text);
    setVerdict(handOver.passed);
    lsQuery();
    show();
    raise();
    activateWindow();
}

void frm_S_jajutest::lsQuery()
{
    m_grid.SetbindRS(inspectionItemsQuery(m_services.db.dialect(), lblProduct_code->text(), lbl_seq->text(),
                                          inspectionShiftCode(lbljuya->text())),
                     kCaption);
    loadStandardPicture();
    // The saved inspection's inspector, or the work order's employee while nothing is saved.
    lbl_employee->setText(m_grid.TextWithColID(col::kInspector, 1));
    lblemployee_no->setText(m_grid.TextWithColID(col::kInspectorNo, 1));
    optCheck->setChecked(m_grid.TextWithColID(col::kComplete, 1) == QStringLiteral("1"));
}

void frm_S_jajutest::loadStandardPicture()
{
    if (m_grid.MaxRows() == 0)
        return;
    Rows rows;
    const bool read = m_services.db.queryAt(standardPictureQuery(lbltest_num->text()), kCaption, rows);
    const QString path = read && !rows.isEmpty() ? CleanText(rows.rows.first().value(0)).trimmed() : QString();
    if (read && path.isEmpty()) {
        m_picture = QPixmap();
        imgProduct->clear();
        return;
    }
    const QPixmap picture = read ? m_pictures.load(path) : QPixmap();
    if (picture.isNull()) {
        m_services.notifier.message(
            QStringLiteral("연결오류"),
            QStringLiteral("파일서버 연결중에 오류가 발생하였습니다.\n검사화면을 다시 켜주시기 바랍니다."),
            Notifier::Icon::Error);
        return;
    }
    m_picture = picture;
    imgProduct->setPixmap(m_picture);
}

void frm_S_jajutest::onClockTick()
{
    const QDateTime now = m_services.clock.now();
    lblDate->setText(datetext::date(now.date()));
    lblTime->setText(datetext::clock(now.time()));
}

void frm_S_jajutest::onCellClicked(int gridRow, int column)
{
    const QString id = m_grid.GetColID(column);
    if (id == col::kRemark)
        return enterRemark(gridRow + 1);
    if (!takesEntry(id))
        return;
    frmKey2_jaju keypad(this);
    // Beside the touched row, at the screen's right: the cell being entered stays in sight.
    const QRect cell = ss->visualRect(ss->model()->index(gridRow, column));
    const QRect room = touchRoom(window());
    keypad.move(besideCell(keypad.size(), QRect(ss->viewport()->mapToGlobal(cell.topLeft()), cell.size()), room,
                           room.right() + 1 - keypad.width()));
    const std::optional<QString> value = keypad.ask();
    if (!value)
        return;
    const int length = inspectionEntryLength(id);
    if (value->size() > length)
        return inform(textTooLong(length));
    enterValue(gridRow + 1, id, *value);
}

void frm_S_jajutest::enterRemark(int row)
{
    const std::optional<QString> typed = frmKey2_EnglishandNum(KeyEcho::Plain, this).ask();
    if (!typed)
        return;
    namespace T = schema::Q_CHOJUNGJONGTEST_RESULT_SUB;
    const int length = textColumnLength(T::table, T::contents_sub);
    if (typed->size() > length)
        return inform(textTooLong(length));
    m_grid.setTextWithColID(col::kRemark, row, *typed);
    m_grid.KeyUpdateChk(0, row);
}

void frm_S_jajutest::enterValue(int row, const QString& columnId, const QString& text)
{
    m_grid.setTextWithColID(columnId, row, text);
    judgeCell(columnOf(columnId), row);
}

void frm_S_jajutest::judgeCell(int column, int row)
{
    if (!col::kSamples.contains(m_grid.GetColID(column)))
        return;
    const ItemJudgement judged = judgeItem(gridSamples().value(row - 1));
    m_grid.setTextWithColID(col::kVerdict, row, judged.verdictText());
    m_grid.SetForeColor(columnOf(col::kVerdict), row, judged.verdictColor());
    for (int i = 0; i < 3; ++i)
        m_grid.SetForeColor(columnOf(col::kSamples[i]), row, judged.sampleColor(i));
    // Filling the last empty sample completes the entry; nothing on screen empties a cell again.
    if (samplesComplete(gridSamples()))
        optCheck->setChecked(true);
    m_grid.KeyUpdateChk(0, row);
    setVerdict(inspectionPassed(itemVerdicts()));
}

QStringList frm_S_jajutest::itemVerdicts() const
{
    QStringList verdicts;
    for (int row = 1; row <= m_grid.MaxRows(); ++row)
        verdicts << m_grid.TextWithColID(col::kVerdict, row);
    return verdicts;
}

QList<ItemSamples> frm_S_jajutest::gridSamples() const
{
    QList<ItemSamples> items;
    for (int row = 1; row <= m_grid.MaxRows(); ++row) {
        ItemSamples item{m_grid.TextWithColID(col::kMin, row),
                         m_grid.TextWithColID(col::kMax, row),
                         {},
                         m_grid.TextWithColID(col::kSampleCount, row)};
        for (int i = 0; i < 3; ++i)
            item.samples[i] = m_grid.TextWithColID(col::kSamples[i], row);
        items << item;
    }
    return items;
}

void frm_S_jajutest::setVerdict(bool passed)
{
    (passed ? optPass : optNotpass)->setChecked(true);
}

void frm_S_jajutest::onInspectorClicked()
{
    if (const std::optional<JobWorker> chosen = frm_S_jaju_employee(m_services, this).ask()) {
        lbl_employee->setText(chosen->name);
        lblemployee_no->setText(chosen->employeeNo);
    }
}

void frm_S_jajutest::onPictureClicked()
{
    if (!m_picture.isNull())
        ShowImage(m_picture);
}

InspectedJob frm_S_jajutest::inspectedJob() const
{
    return {lbl_seq->text(), lblProduct_code->text(), lbltest_num->text(), inspectionShiftCode(lbljuya->text())};
}

InspectionEntry frm_S_jajutest::entry() const
{
    InspectionEntry entry{inspectedJob(),
                          optPass->isChecked(),
                          samplesComplete(gridSamples()),
                          qRound(lblipha_su->text().toDouble()),
                          lblemployee_no->text(),
                          {}};
    for (int row = 1; row <= m_grid.MaxRows(); ++row) {
        InspectionItemEntry item{m_grid.TextWithColID(col::kItemNo, row),
                                 {},
                                 m_grid.TextWithColID(col::kCheck, row),
                                 m_grid.TextWithColID(col::kVerdict, row),
                                 m_grid.TextWithColID(col::kRemark, row)};
        for (int i = 0; i < col::kSamples.size(); ++i)
            item.samples[i] = m_grid.TextWithColID(col::kSamples[i], row);
        entry.items << item;
    }
    return entry;
}

void frm_S_jajutest::onSave()
{
    // Items that could not be read are not this job's: the grid still holds what it showed before.
    if (m_grid.lastFillFailed())
        return inform(kListNotRead);
    if (m_grid.MaxRows() == 0)
        return;
    if (lblemployee_no->text().trimmed().isEmpty())
        onInspectorClicked();
    if (lblemployee_no->text().trimmed().isEmpty())
        return inform(kNoInspector);
    InspectionEntry saving = entry();
    const std::optional<bool> passed = recordedVerdict(saving.passed, itemVerdicts());
    if (!passed) {
        setVerdict(false);
        return inform(kPassOverFailedItem);
    }
    saving.passed = *passed;
    const InspectionSaveResult saved =
        saveInspection(m_services.db, saving, m_services.signIn.gEmployeeNo, m_services.clock.now(), kCaption);
    if (!reportUncommitted(saved.result, SaveFailure::InformationBox, m_services.notifier, this, this))
        return;
    inform(QStringLiteral("저장이 완료되었습니다."));
    reload();
}

void frm_S_jajutest::reload()
{
    hide();
    for (QLabel* label :
         {lbl_seq, lblpumbun, lblproduct_name, lbl_jaju_num, lbltest_num, static_cast<QLabel*>(lbl_employee),
          lblemployee_no, lbljuya, lblProduct_code, lblipha_su, lblJisi_Cnt, lblcar_name, lblstandard, lbldelete_type})
        label->clear();
    m_handOver = {};
    m_picture = QPixmap();
    imgProduct->clear();
    optCheck->setChecked(false);
    setUp();
}

void frm_S_jajutest::onDelete()
{
    if (lbltest_num->text().isEmpty())
        return;
    frm_MSG_004 question(this, this);
    question.setMessage(QStringLiteral("초중종검사를 삭제하시겠습니까?"));
    lbldelete_type->setText(question.ask() ? QStringLiteral("OK") : QString());
    if (lbldelete_type->text() != QStringLiteral("OK"))
        return inform(QStringLiteral("삭제가 취소되었습니다."));
    if (!deleteInspection(m_services.db, inspectedJob(), kCaption))
        return;
    inform(QStringLiteral("초중종검사가 삭제되었습니다."));
    close();
}

void frm_S_jajutest::onMouldConditions()
{
    frm_S_test(m_services, m_handOver.job, this).ask();
}

void frm_S_jajutest::inform(const QString& text)
{
    frm_MSG_001::inform(this, this, text);
}
