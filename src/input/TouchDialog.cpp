#include "input/TouchDialog.h"

#include "input/TouchStyle.h"
#include "input/TouchWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TouchDialog::TouchDialog(QSize sizeInTwips, quint32 backgroundBgr, double placement, const QString& message,
                         const QWidget* reference, QWidget* parent)
    : QDialog(parent)
{
    frameTouchWindow(*this, sizeInTwips, touchstyle::fromBgr(backgroundBgr), Qt::WindowStaysOnTopHint);
    placeTouchWindow(*this, reference, placement, parent);

    Lb_msg = new QLabel(message, this);
    Lb_msg->setObjectName(QStringLiteral("Lb_msg"));
    Lb_msg->setFont(touchstyle::font(QStringLiteral("굴림"), 18, true));
}

void TouchDialog::setMessage(const QString& text)
{
    Lb_msg->setText(text);
}

QString TouchDialog::message() const
{
    return Lb_msg->text();
}

QPushButton* TouchDialog::confirmButton(const QString& name)
{
    return button(name, QStringLiteral("확인"), touchstyle::kConfirmFace);
}

QPushButton* TouchDialog::cancelButton(const QString& name)
{
    return button(name, QStringLiteral("취소"), touchstyle::kCancelFace);
}

QPushButton* TouchDialog::button(const QString& name, const QString& caption, const QColor& face)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setFont(touchstyle::font(QStringLiteral("굴림"), 20, true));
    button->setFixedSize(132, touchstyle::kMinTouchTarget + 4);
    button->setAutoDefault(false);
    touchstyle::setFace(*button, face);
    return button;
}

void TouchDialog::layOutMessageAndButtons(QPushButton* confirm, QPushButton* cancel)
{
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(24);
    buttons->addStretch(1);
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 16);
    root->addWidget(messageLabel(), 1);
    root->addLayout(buttons);
}
