#include "input/HeaderBar.h"

#include "data/Clock.h"
#include "data/DateText.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {

// Wide enough for a six-letter caption: five tabs, "분석", the clock and "종료" fit a 1280 pixel
// screen.
TouchButton* tab(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new TouchButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumWidth(140);
    return button;
}

QLabel* clockLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 21.75, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, touchstyle::kHeaderText);
    label->setPalette(palette);
    return label;
}

} // namespace

HeaderBar::HeaderBar(const Clock& clock, QWidget* parent) : QWidget(parent), m_clock(clock)
{
    setObjectName(QStringLiteral("HeaderBar"));
    QPalette band = palette();
    band.setColor(QPalette::Window, touchstyle::kHeaderBand);
    setPalette(band);
    setAutoFillBackground(true);

    m_btnJakupJisi = tab(QStringLiteral("btnJakupJisi"), QStringLiteral("작업지시목록"), this);
    m_btnDayReport = tab(QStringLiteral("btnDayReport"), QStringLiteral("생산작업현황"), this);
    m_btnBadList = tab(QStringLiteral("btnBadList"), QStringLiteral("불량내역"), this);
    m_btnBigadongList = tab(QStringLiteral("btnBigadongList"), QStringLiteral("비가동내역"), this);
    m_btnJakupList = tab(QStringLiteral("btnJakupList"), QStringLiteral("실적내역"), this);
    m_btnAnalysis = tab(QStringLiteral("btnAnalysis"), QStringLiteral("분석"), this);
    m_btnAnalysis->setMinimumWidth(90);
    m_btnExit = tab(QStringLiteral("btnExit"), QStringLiteral("종료"), this);
    m_btnExit->setMinimumWidth(110);
    for (TouchButton* report : {m_btnBadList, m_btnBigadongList, m_btnJakupList, m_btnAnalysis})
        report->hide();
    m_lblDate = clockLabel(QStringLiteral("lblDate"), this);
    m_lblTime = clockLabel(QStringLiteral("lblTime"), this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(6);
    for (TouchButton* button :
         {m_btnJakupJisi, m_btnDayReport, m_btnBadList, m_btnBigadongList, m_btnJakupList, m_btnAnalysis})
        layout->addWidget(button);
    layout->addStretch(1);
    layout->addWidget(m_lblDate);
    layout->addSpacing(12);
    layout->addWidget(m_lblTime);
    layout->addSpacing(12);
    layout->addWidget(m_btnExit);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &HeaderBar::onClockTick);
    m_timer->start();
    onClockTick();
}

void HeaderBar::showReportButtons()
{
    for (TouchButton* report : {m_btnBadList, m_btnBigadongList, m_btnJakupList, m_btnAnalysis})
        report->show();
}

void HeaderBar::onClockTick()
{
    const QDateTime now = m_clock.now();
    m_lblDate->setText(datetext::date(now.date()));
    m_lblTime->setText(datetext::clock(now.time()));
    Q_EMIT ticked();
}
