#include "boards/BoardPieces.h"

#include "data/Clock.h"
#include "data/DateText.h"
#include "data/Notifier.h"
#include "input/TouchStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace boardpiece {

QFont bandFont()
{
    return touchstyle::font(QStringLiteral("맑은 고딕"), 21.75, true);
}

void addClock(QWidget& board, QHBoxLayout& band, const Clock& clock)
{
    auto* date = new QLabel(QStringLiteral("0000-00-00"), &board);
    auto* time = new QLabel(QStringLiteral("00:00:00"), &board);
    date->setObjectName(QStringLiteral("lblDate"));
    time->setObjectName(QStringLiteral("lblTime"));
    for (QLabel* label : {date, time}) {
        label->setFont(bandFont());
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::ToolTipBase);
        label->setForegroundRole(QPalette::ToolTipText);
        label->setMargin(4);
        band.addWidget(label, 0, Qt::AlignTop);
    }
    auto* timer = new QTimer(&board);
    timer->setObjectName(QStringLiteral("Timer2"));
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, date, [date, time, &clock] {
        const QDateTime now = clock.now();
        date->setText(datetext::date(now.date()));
        time->setText(datetext::clock(now.time()));
    });
    timer->start();
}

} // namespace boardpiece

BoardRefreshCycle::BoardRefreshCycle(QWidget& board, std::function<void()> refresh)
    : QObject(&board), m_refresh(std::move(refresh))
{
    m_bar = new QProgressBar(&board);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setMaximum(100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(24);
    m_normalPalette = m_bar->palette();

    m_timer = new QTimer(&board);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &BoardRefreshCycle::tick);
    m_timer->start();
}

void BoardRefreshCycle::tick()
{
    m_bar->setValue(m_bar->value() + 1);
    if (m_bar->value() < m_bar->maximum())
        return;
    m_refresh();
    m_bar->setValue(0);
}

void BoardRefreshCycle::showFreshness(bool fresh)
{
    QPalette palette = m_normalPalette;
    if (!fresh)
        palette.setColor(QPalette::Highlight, QColor(255, 0, 0));
    m_bar->setPalette(palette);
}

void BoardErrorBox::show()
{
    if (m_open)
        return;
    m_open = true;
    m_notifier.message(
        QStringLiteral("연결오류"),
        QStringLiteral("이미지 연결중에 오류가 발생하였습니다.\n이미지 로더 화면을 다시 켜주시기 바랍니다."),
        Notifier::Icon::Error);
    m_open = false;
}
