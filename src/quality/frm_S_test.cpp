#include "quality/frm_S_test.h"

#include "data/DateText.h"
#include "data/SharedFunctions.h"
#include "input/CaptionValueBox.h"
#include "input/SaveOutcome.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"
#include "input/TouchWindow.h"
#include "input/frm_MSG_001.h"
#include "quality/InspectionJudgement.h"
#include "quality/frmKey2_jaju.h"
#include "terminal/TerminalServices.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("frm_S_test");
const QString kCaption = QStringLiteral("성형검사 등록");
// Within a 1280 x 1024 touch screen, from its top left corner.
const QSize kWindowTwips(18900, 15000);
const QColor kTitleBand(0, 96, 64);
const int kLabelHeight = 40;

QLabel* band(const QString& text, int pointSize, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), pointSize, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kTitleBand);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

TouchButton* commandButton(const QString& name, const QString& text, const QColor& face, QWidget* parent)
{
    TouchButton* button = faceButton(name, text, face, parent);
    button->setMinimumSize(220, touchstyle::kMinTouchTarget + 8);
    button->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 20, true));
    return button;
}

} // namespace

frm_S_test::frm_S_test(TerminalServices& services, const RunningJob& job, QWidget* parent)
    : QDialog(parent), m_services(services), m_job(job), m_testDate(datetext::date(services.clock.today()))
{
    setObjectName(kName);
    setWindowTitle(kCaption);
    frameTouchWindow(*this, kWindowTwips, touchstyle::fromBgr(touchstyle::kTouchWindowBgr), Qt::WindowStaysOnTopHint);
    move(0, 0);

    auto* values = new QHBoxLayout;
    values->setSpacing(16);
    const MouldConditionLayout& sheet = mouldConditionLayout();
    for (const auto& [groups, share] : {std::pair{&sheet.settings, 3}, std::pair{&sheet.shifts, 2}}) {
        auto* column = new QVBoxLayout;
        column->setSpacing(10);
        for (const MouldConditionGroup& g : *groups)
            column->addWidget(group(g));
        column->addStretch(1);
        values->addLayout(column, share);
    }

    TouchButton* btnSave =
        commandButton(QStringLiteral("btnSave"), QStringLiteral("등     록"), touchstyle::kConfirmFace, this);
    TouchButton* btnCancel =
        commandButton(QStringLiteral("btnCancel"), QStringLiteral("취      소"), touchstyle::kCancelFace, this);
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(btnSave);
    commands->addWidget(btnCancel);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(10);
    QLabel* title = band(kCaption, 22, this);
    title->setMinimumHeight(52);
    root->addWidget(title);
    root->addWidget(header());
    root->addLayout(values, 1);
    root->addLayout(commands);

    connect(btnSave, &QPushButton::clicked, this, &frm_S_test::onSave);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    lsQuery();
}

QWidget* frm_S_test::header()
{
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    const struct {
        const char* caption;
        const char* name;
        QString text;
        int row, col, span;
    } shown[] = {
        {"작업번호", "lblOp_seq_sub", m_job.opSeqSub, 0, 0, 1},
        {"품목코드", "lblProduct_code", m_job.productCode, 0, 1, 1},
        {"검사일자", "lblDate", m_testDate, 0, 2, 1},
        {"품번", "lblpumbun", m_job.partNo, 1, 0, 1},
        {"품명", "lblproduct_name", m_job.productName, 1, 1, 2},
    };
    for (const auto& field : shown) {
        auto* box = new CaptionValueBox(QString::fromUtf8(field.caption), QString::fromUtf8(field.name), area);
        box->caption()->setFixedWidth(150);
        box->value()->setText(field.text);
        grid->addWidget(box, field.row, field.col, 1, field.span);
    }
    // Carried with the job, not shown.
    for (const auto& [name, text] :
         {std::pair{"lblcar_name", m_job.carName}, std::pair{"lblstandard", m_job.standard}}) {
        auto* label = new QLabel(text, area);
        label->setObjectName(QString::fromUtf8(name));
        label->hide();
    }
    return area;
}

QWidget* frm_S_test::group(const MouldConditionGroup& group)
{
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    if (!group.heading.isEmpty()) {
        QLabel* heading = band(group.heading, 16, area);
        heading->setMinimumHeight(kLabelHeight);
        layout->addWidget(heading);
    }
    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    layout->addLayout(columns);
    for (const MouldConditionColumn& column : group.columns) {
        auto* place = new QWidget(area);
        place->setVisible(!column.hidden);
        auto* fields = new QVBoxLayout(place);
        fields->setContentsMargins(0, 0, 0, 0);
        fields->setSpacing(4);
        if (!column.caption.isEmpty()) {
            QLabel* caption = touchstyle::captionBox(column.caption, place, 0);
            caption->setMinimumHeight(kLabelHeight);
            fields->addWidget(caption);
        }
        // A single field has its caption above it; fields one under the other have theirs beside them.
        const Qt::Orientation orientation = column.fields.size() == 1 ? Qt::Vertical : Qt::Horizontal;
        for (const MouldConditionField& field : column.fields) {
            auto* box = new CaptionValueBox(field.label, field.name, place, orientation);
            box->caption()->setMinimumHeight(kLabelHeight);
            box->setClickable(true);
            TouchLabel* value = box->value();
            connect(value, &TouchLabel::clicked, this, [this, value] { enterValue(*value); });
            m_fields.insert(field.column, value);
            fields->addWidget(box);
        }
        columns->addWidget(place, 1);
    }
    return area;
}

void frm_S_test::lsQuery()
{
    const MouldConditionValues stored = loadMouldConditions(m_services.db, m_job.opSeqSub, kCaption);
    for (auto field = m_fields.cbegin(); field != m_fields.cend(); ++field)
        field.value()->setText(stored.value(field.key()));
}

void frm_S_test::enterValue(QLabel& field)
{
    // A cancelled keypad empties the field; an empty field leaves a stored value as it is.
    const QString typed = frmKey2_jaju(this, frmKey2_jaju::Values::NumbersOnly).ask().value_or(QString());
    if (const std::optional<double> number = inspectionNumber(typed); number && !fitsDecimalColumn(*number))
        return frm_MSG_001::inform(this, this, kNumberTooLarge);
    field.setText(typed);
}

MouldConditionRecord frm_S_test::record() const
{
    MouldConditionRecord record{m_job.opSeqSub, m_job.productCode, m_testDate, {}};
    for (auto field = m_fields.cbegin(); field != m_fields.cend(); ++field)
        record.values.insert(field.key(), field.value()->text());
    return record;
}

void frm_S_test::onSave()
{
    const TxResult saved = saveMouldConditions(m_services.db, record(), kCaption);
    if (!reportUncommitted(saved, SaveFailure::InformationBox, m_services.notifier, parentWidget(), this))
        return;
    frm_MSG_001::inform(parentWidget(), this, QStringLiteral("저장이 완료되었습니다."));
    accept();
}

void frm_S_test::ask()
{
    exec();
}
