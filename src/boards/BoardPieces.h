#pragma once

#include <QObject>
#include <QPalette>

#include <functional>

class Clock;
class Notifier;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QTimer;
class QWidget;

// What the wall boards share: the clock of the top band, the refresh cycle with its progress bar,
// and the connection error box.
namespace boardpiece {

// The font of a board's top band ("맑은 고딕" 21.75 points, bold).
QFont bandFont();

// Adds the date label "lblDate" and the time label "lblTime" (design texts until the first tick) to
// the band, and starts "Timer2", which sets them from `clock` every second.
void addClock(QWidget& board, QHBoxLayout& band, const Clock& clock);

} // namespace boardpiece

// "ProgressBar1" and "Timer1" of a wall board: every 100 ms the bar grows by one; when it reaches its
// maximum (100) `refresh` runs and the bar returns to 0. While the board's data are stale the bar
// is red.
class BoardRefreshCycle final : public QObject {
    Q_OBJECT
public:
    BoardRefreshCycle(QWidget& board, std::function<void()> refresh);

    QProgressBar* bar() const { return m_bar; }
    void tick();
    void showFreshness(bool fresh);

private:
    std::function<void()> m_refresh;
    QProgressBar* m_bar = nullptr;
    QTimer* m_timer = nullptr;
    QPalette m_normalPalette;
};

// The box a wall board shows when a refresh fails: "연결오류". The refreshes go on while it is open,
// and a failing one then shows no second box over it.
class BoardErrorBox final {
public:
    explicit BoardErrorBox(Notifier& notifier) : m_notifier(notifier) {}
    void show();

private:
    Notifier& m_notifier;
    bool m_open = false;
};
