#include "production/TimeKeypad.h"

#include "data/Notifier.h"
#include "input/TouchStyle.h"
#include "input/TouchWindow.h"
#include "production/TimeEntry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kCaptionBand{0, 128, 64};
const QSize kKeyTwips(1500, 1200);

QPushButton* keypadKey(const QString& name, const QString& caption, const QColor& face, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumSize(touchstyle::fromTwips(kKeyTwips.width()), touchstyle::fromTwips(kKeyTwips.height()));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setFont(touchstyle::font(QStringLiteral("HY견고딕"), 28, true));
    // Keys never take the focus or act as the default button: Enter must not apply by accident.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    touchstyle::setFace(*button, face);
    return button;
}

QLabel* band(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lblCaption"));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 22, true));
    label->setMinimumHeight(56);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kCaptionBand);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

TimeKeypad::TimeKeypad(const Kind& kind, Notifier& notifier, const RunningJob& job, QWidget* parent)
    : QDialog(parent), m_notifier(notifier), m_wrongTime(kind.wrongTime)
{
    setObjectName(kind.name);
    setWindowTitle(kind.caption);
    // About half of a 1024 pixel high touch screen.
    frameTouchWindow(*this, QSize(9000, 7800), touchstyle::fromBgr(touchstyle::kTouchWindowBgr),
                     Qt::WindowStaysOnTopHint);
    placeTouchWindow(*this, nullptr, 0);

    m_entry = new QLabel(this);
    m_entry->setObjectName(kind.entryName);
    m_entry->setAlignment(Qt::AlignCenter);
    m_entry->setFont(touchstyle::font(QStringLiteral("HY견고딕"), 36, true));
    m_entry->setMinimumHeight(72);
    m_entry->setAutoFillBackground(true);
    QPalette entryPalette = m_entry->palette();
    entryPalette.setColor(QPalette::Window, touchstyle::kValueBack);
    entryPalette.setColor(QPalette::WindowText, Qt::black);
    m_entry->setPalette(entryPalette);

    auto* pad = new QGridLayout;
    pad->setSpacing(8);
    for (int digit = 1; digit <= 9; ++digit) {
        QPushButton* key =
            keypadKey(QStringLiteral("cmdNum_%1").arg(digit), QString::number(digit), touchstyle::kUnchosen, this);
        connect(key, &QPushButton::clicked, this, [this, digit] { typeDigit(digit); });
        pad->addWidget(key, (digit - 1) / 3, (digit - 1) % 3);
    }
    QPushButton* backspaceKey =
        keypadKey(QStringLiteral("cmdBackSpace"), QStringLiteral("←"), touchstyle::kFunctionFace, this);
    connect(backspaceKey, &QPushButton::clicked, this, &TimeKeypad::backspace);
    QPushButton* zero = keypadKey(QStringLiteral("cmdNum_0"), QStringLiteral("0"), touchstyle::kUnchosen, this);
    connect(zero, &QPushButton::clicked, this, [this] { typeDigit(0); });
    QPushButton* blank = keypadKey(QStringLiteral("cmdBlank"), QString(), touchstyle::kUnchosen, this);
    pad->addWidget(backspaceKey, 3, 0);
    pad->addWidget(zero, 3, 1);
    pad->addWidget(blank, 3, 2);

    QPushButton* save = keypadKey(QStringLiteral("cmdSave"), QStringLiteral("적용"), touchstyle::kConfirmFace, this);
    QPushButton* close = keypadKey(QStringLiteral("Command14"), QStringLiteral("닫기"), touchstyle::kCancelFace, this);
    for (QPushButton* command : {save, close})
        command->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 22, true));
    connect(save, &QPushButton::clicked, this, &TimeKeypad::onSave);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* commands = new QVBoxLayout;
    commands->setSpacing(8);
    commands->addWidget(save);
    commands->addWidget(close);

    auto* keys = new QHBoxLayout;
    keys->setSpacing(12);
    keys->addLayout(pad, 3);
    keys->addLayout(commands, 1);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(10);
    root->addWidget(band(kind.caption, this));
    root->addWidget(m_entry);
    root->addLayout(keys, 1);

    addHiddenFields(job);
}

void TimeKeypad::addHiddenFields(const RunningJob& job)
{
    // The job the keypad works for, and the keypad's own unused fields, as the day report keeps them.
    const std::pair<const char*, QString> fields[] = {
        {"lblProduct_code", job.productCode},
        {"lblOp_seq_sub", job.opSeqSub},
        {"lblProcess_code", job.workCenterCode},
        {"lblJakupdate", job.orderDate},
        {"lbl_juya", job.shift},
        {"lblMin", QString()},
        {"lblSdate", QString()},
        {"lblEdate", QString()},
        {"lblEtime", QString()},
    };
    for (const auto& [name, text] : fields) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromUtf8(name));
        label->hide();
    }
    (new QLabel(QStringLiteral("장출시간"), this))->hide();
}

void TimeKeypad::typeDigit(int digit)
{
    m_entry->setText(timeEntryAfterDigit(m_entry->text(), QChar(u'0' + digit)));
}

void TimeKeypad::backspace()
{
    m_entry->setText(timeEntryAfterBackspace(m_entry->text()));
}

void TimeKeypad::onSave()
{
    switch (lsTimeCheck(m_entry->text())) {
    case TimeCheck::Right:
        m_answer = m_entry->text();
        accept();
        return;
    case TimeCheck::Wrong:
        // The keypad stays with the entry as typed, so that the operator corrects it.
        m_notifier.message(QStringLiteral("입력오류"), m_wrongTime, Notifier::Icon::Error);
        return;
    case TimeCheck::Unreadable:
        reject();
        return;
    }
}

std::optional<QString> TimeKeypad::ask()
{
    m_answer.reset();
    exec();
    return m_answer;
}
