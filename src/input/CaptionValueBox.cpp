#include "input/CaptionValueBox.h"

#include "input/TouchLabel.h"
#include "input/TouchStyle.h"

#include <QBoxLayout>

namespace {

void paint(QLabel& label, const QColor& back, const QColor& text)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
}

} // namespace

CaptionValueBox::CaptionValueBox(const QString& caption, const QString& valueName, QWidget* parent,
                                 Qt::Orientation orientation)
    : QWidget(parent)
{
    const QFont font = touchstyle::font(QStringLiteral("맑은 고딕"), 16, true);

    m_caption = new QLabel(caption, this);
    m_caption->setFont(font);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setMinimumHeight(touchstyle::kMinTouchTarget);
    paint(*m_caption, touchstyle::kCaptionBack, touchstyle::kCaptionText);

    m_value = new TouchLabel(this);
    m_value->setObjectName(valueName);
    m_value->setFont(font);
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setMinimumHeight(touchstyle::kMinTouchTarget);
    m_value->setFrameShape(QFrame::Box);
    paint(*m_value, touchstyle::kValueBack, Qt::black);

    auto* layout =
        new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_caption, 2);
    layout->addWidget(m_value, 3);
}

void CaptionValueBox::setClickable(bool clickable)
{
    m_value->setClickable(clickable);
    paint(*m_value, clickable ? touchstyle::kClickableValueBack : touchstyle::kValueBack, Qt::black);
}
