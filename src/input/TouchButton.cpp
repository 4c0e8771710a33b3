#include "input/TouchButton.h"

#include "input/TouchStyle.h"

TouchButton::TouchButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 16, true));
    setMinimumHeight(touchstyle::kMinTouchTarget);
    setFocusPolicy(Qt::NoFocus);
    setChosen(false);
}

void TouchButton::setChosen(bool chosen)
{
    m_chosen = chosen;
    touchstyle::setFace(*this, chosen ? touchstyle::kChosen : touchstyle::kUnchosen);
}

TouchButton* faceButton(const QString& name, const QString& text, const QColor& face, QWidget* parent)
{
    auto* button = new TouchButton(text, parent);
    button->setObjectName(name);
    button->setMinimumWidth(150);
    touchstyle::setFace(*button, face);
    return button;
}
