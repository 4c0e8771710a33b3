#include "input/KeyEntryDialog.h"

#include "input/TouchStyle.h"
#include "input/TouchWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

KeyEntryDialog::KeyEntryDialog(QString& answer, KeyEntry::StaleAnswer staleAnswer, KeyEcho echo, QSize sizeInTwips,
                               const QColor& background, QWidget* parent)
    : QDialog(parent), m_entry(answer, staleAnswer, echo)
{
    frameTouchWindow(*this, sizeInTwips, background);

    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setFrame(false);
    Text2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text2->setFont(touchstyle::font(QStringLiteral("굴림"), 36, true));
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->setFixedHeight(touchstyle::fromTwips(975));
    Text2->setTextMargins(8, 0, 12, 0);
}

std::optional<QString> KeyEntryDialog::ask()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_entry.text();
}

void KeyEntryDialog::reject()
{
    m_entry.cancel();
    QDialog::reject();
}

QPushButton* KeyEntryDialog::key(const QString& name, const QString& caption, const QColor& face, QSize sizeInTwips,
                                 const QFont& font, std::function<void()> press)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setFixedSize(touchstyle::fromTwips(sizeInTwips.width()), touchstyle::fromTwips(sizeInTwips.height()));
    button->setFont(font);
    // Keys never take the focus or act as the default button: Enter must not confirm by accident.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    touchstyle::setFace(*button, face);
    if (press)
        connect(button, &QPushButton::clicked, this, std::move(press));
    return button;
}

QPushButton* KeyEntryDialog::characterKey(const QString& name, QChar character, const QColor& face, QSize sizeInTwips,
                                          const QFont& font)
{
    return key(name, QString(character), face, sizeInTwips, font, [this, character] {
        m_entry.type(character);
        refreshDisplay();
    });
}

QPushButton* KeyEntryDialog::backspaceKey(QSize sizeInTwips, const QFont& font)
{
    return key(QStringLiteral("cmdBackSpace"), QStringLiteral("←"), touchstyle::kFunctionFace, sizeInTwips, font,
               [this] {
                   m_entry.backspace();
                   refreshDisplay();
               });
}

QPushButton* KeyEntryDialog::clearKey(QSize sizeInTwips, const QFont& font)
{
    return key(QStringLiteral("cmdCrea"), QStringLiteral("지움"), touchstyle::kFunctionFace, sizeInTwips, font, [this] {
        m_entry.clear();
        refreshDisplay();
    });
}

QPushButton* KeyEntryDialog::decimalPointKey(QSize sizeInTwips, const QFont& font)
{
    return key(QStringLiteral("Command3"), QStringLiteral("."), touchstyle::kUnchosen, sizeInTwips, font, [this] {
        m_entry.decimalPoint();
        refreshDisplay();
    });
}

QPushButton* KeyEntryDialog::confirmKey(QSize sizeInTwips, const QFont& font)
{
    return key(QStringLiteral("Command13"), QStringLiteral("확인"), touchstyle::kConfirmFace, sizeInTwips, font,
               [this] {
                   if (m_entry.confirm())
                       accept();
               });
}

QPushButton* KeyEntryDialog::cancelKey(QSize sizeInTwips, const QFont& font)
{
    return key(QStringLiteral("Command14"), QStringLiteral("취소"), touchstyle::kCancelFace, sizeInTwips, font,
               [this] { reject(); });
}

QPushButton* KeyEntryDialog::eraseKey(QSize sizeInTwips, const QFont& font)
{
    return key(QStringLiteral("cmdErase"), QStringLiteral("지움"), touchstyle::kFunctionFace, sizeInTwips, font, [this] {
        m_entry.erase();
        accept();
    });
}

QPushButton* KeyEntryDialog::blankKey(const QString& name, QSize sizeInTwips)
{
    return key(name, QString(), touchstyle::fromBgr(touchstyle::kTouchWindowBgr).lighter(120), sizeInTwips, font());
}

void KeyEntryDialog::retype(const QString& text)
{
    m_entry.replace(text);
    refreshDisplay();
}

void KeyEntryDialog::refreshDisplay()
{
    Text2->setText(m_entry.shown());
}

void KeyEntryDialog::layOutUnderDisplay(QLayout* keys, int margin, int displayTwips)
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(margin, margin, margin, margin);
    display()->setFixedWidth(touchstyle::fromTwips(displayTwips));
    root->addWidget(display(), 0, Qt::AlignHCenter);
    root->addStretch(1);
    root->addLayout(keys);
    root->addStretch(1);
}
