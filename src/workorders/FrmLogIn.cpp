/*
 * Builds the full-screen sign-in form and turns its confirm button and the Return key into sign-in
 * attempts. The texts of the two boxes go to m_signIn, whose outcome onOk() translates into
 * signals; the form itself neither opens the next screen nor ends the program. The small builders
 * at the top give the boxes, captions and buttons a common look, and the backdrop is painted
 * beneath them.
 */
#include "workorders/FrmLogIn.h"

#include "input/ImeMode.h"
#include "input/KeyboardField.h"
#include "input/TouchStyle.h"
#include "terminal/ExitCodes.h"
#include "terminal/TerminalServices.h"
#include "workorders/SignInBackdrop.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral(" 로그인");
constexpr int kFieldHeight = 84;

QLineEdit* memberBox(const QString& name, int maxLength, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 28, true));
    box->setFixedHeight(kFieldHeight);
    box->setMinimumWidth(420);
    return box;
}

QLabel* fieldCaption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 20, true));
    label->setStyleSheet(QStringLiteral("color: rgb(20, 40, 80);"));
    return label;
}

QPushButton* panelButton(const QString& name, const QString& text, const QColor& face, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 22, true));
    button->setFixedHeight(kFieldHeight);
    // Tapping a button leaves the focus in the box being typed in, and Return cannot land on a
    // button.
    button->setFocusPolicy(Qt::NoFocus);
    touchstyle::setFace(*button, face);
    return button;
}

} // namespace

FrmLogIn::FrmLogIn(const TerminalServices& services, const QString& maintenanceCode, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      m_signIn(services.db, services.signIn, maintenanceCode, kCaption)
{
    setObjectName(QStringLiteral("FrmLogIn"));
    setWindowTitle(kCaption);
    touchstyle::coverPrimaryScreen(*this);

    auto* title = new QLabel(kProgramTitle, this);
    title->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 40, true));
    title->setStyleSheet(QStringLiteral("color: white;"));
    title->setAlignment(Qt::AlignCenter);

    auto* panel = new QFrame(this);
    // The style sheet below finds the frame by this name; without it the panel loses its
    // background, while the boxes keep their style.
    panel->setObjectName(QStringLiteral("panel"));
    // The boxes' look lives here: a password character set on a box of a styled panel is not used.
    panel->setStyleSheet(QStringLiteral("#panel { background: rgba(255, 255, 255, 225); border-radius: 18px; }"
                                        " QLineEdit { background: rgb(208, 208, 208); color: black;"
                                        " border: 2px solid rgb(120, 130, 150); border-radius: 6px;"
                                        " lineedit-password-character: 42; }"));

    auto* heading = new QLabel(QStringLiteral("작업자 로그인"), panel);
    heading->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 24, true));
    heading->setStyleSheet(QStringLiteral("color: rgb(12, 30, 66);"));
    heading->setAlignment(Qt::AlignCenter);

    // The lengths cap what can be typed or pasted: 10 characters for the number, 8 for the
    // password.
    txt_member_code = memberBox(QStringLiteral("txt_member_code"), 10, panel);
    txt_member_pass = memberBox(QStringLiteral("txt_member_pass"), 8, panel);
    txt_member_pass->setEchoMode(QLineEdit::Password);
    SetImeAlpha(txt_member_code);
    openKeyboardOnTouch(*txt_member_code);
    openKeyboardOnTouch(*txt_member_pass, KeyEcho::Masked);

    btn_ok = panelButton(QStringLiteral("btn_ok"), QStringLiteral("확 인"), touchstyle::kConfirmFace, panel);
    btn_exit = panelButton(QStringLiteral("btn_exit"), QStringLiteral("종 료"), touchstyle::kCancelFace, panel);
    connect(btn_ok, &QPushButton::clicked, this, &FrmLogIn::onOk);
    connect(btn_exit, &QPushButton::clicked, this, [this] { Q_EMIT programEndRequested(kExitNormal); });

    auto* fields = new QGridLayout(panel);
    fields->setContentsMargins(48, 36, 48, 40);
    fields->setHorizontalSpacing(24);
    fields->setVerticalSpacing(20);
    fields->addWidget(heading, 0, 0, 1, 2);
    fields->addWidget(fieldCaption(QStringLiteral("사원번호"), panel), 1, 0);
    fields->addWidget(txt_member_code, 1, 1);
    fields->addWidget(fieldCaption(QStringLiteral("비밀번호"), panel), 2, 0);
    fields->addWidget(txt_member_pass, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addWidget(btn_ok);
    buttons->addWidget(btn_exit);
    fields->addLayout(buttons, 3, 0, 1, 2);

    auto* root = new QVBoxLayout(this);
    // Free height is split 3 to 4, so the form sits a little above the middle: of 700 spare pixels
    // 300 go above and 400 below.
    root->addStretch(3);
    root->addWidget(title);
    root->addSpacing(32);
    root->addWidget(panel, 0, Qt::AlignHCenter);
    root->addStretch(4);

    // The window is not shown yet; Qt remembers the box and gives it the focus once the window is
    // active.
    txt_member_code->setFocus();
}

void FrmLogIn::onOk()
{
    switch (m_signIn.attempt(txt_member_code->text(), txt_member_pass->text())) {
    case SignIn::Outcome::SignedIn:
        // Sent before close(), so that a directly connected slot can put up the next screen while
        // this one still covers the display.
        Q_EMIT signedIn();
        close();
        break;
    // The form stays open for another try on the same m_signIn, with both texts left as they were.
    case SignIn::Outcome::Failed:
        break;
    case SignIn::Outcome::EndProgram:
        Q_EMIT programEndRequested(kExitSignInRefused);
        break;
    }
}

void FrmLogIn::keyPressEvent(QKeyEvent* event)
{
    // Return in either box arrives here because a line edit passes it on to its parent; Key_Enter
    // is the one on the number pad.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        onOk();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmLogIn::paintEvent(QPaintEvent*)
{
    // Child widgets are drawn after this, and the panel's alpha of 225 out of 255 lets a little of
    // the backdrop through.
    QPainter painter(this);
    paintSignInBackdrop(painter, rect());
}
