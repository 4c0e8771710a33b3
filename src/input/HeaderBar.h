#pragma once

#include <QWidget>

class Clock;
class QLabel;
class QTimer;
class TouchButton;

// The header band of the operator screens: the screen tabs "작업지시목록", "생산작업현황" and the
// three report tabs and "분석" (hidden until showReportButtons()), the date and the clock in large yellow
// text, and "종료" at the right end. The clock timer `Timer1` writes the date "yyyy-MM-dd" and the
// time "HH:mm:ss" every second and then emits ticked(), for screens that do more on the same beat.
// The bar only shows the buttons; each screen connects them and marks its own tab chosen.
class HeaderBar final : public QWidget {
    Q_OBJECT
public:
    explicit HeaderBar(const Clock& clock, QWidget* parent = nullptr);

    TouchButton* btnExit() const { return m_btnExit; }
    TouchButton* btnJakupJisi() const { return m_btnJakupJisi; }
    TouchButton* btnDayReport() const { return m_btnDayReport; }
    TouchButton* btnBadList() const { return m_btnBadList; }
    TouchButton* btnBigadongList() const { return m_btnBigadongList; }
    TouchButton* btnJakupList() const { return m_btnJakupList; }
    TouchButton* btnAnalysis() const { return m_btnAnalysis; }
    QLabel* lblDate() const { return m_lblDate; }
    QLabel* lblTime() const { return m_lblTime; }

    // Shows the report tabs and "분석", for a screen that connects them.
    void showReportButtons();

Q_SIGNALS:
    void ticked();

private:
    void onClockTick();

    const Clock& m_clock;
    TouchButton* m_btnExit = nullptr;
    TouchButton* m_btnJakupJisi = nullptr;
    TouchButton* m_btnDayReport = nullptr;
    TouchButton* m_btnBadList = nullptr;
    TouchButton* m_btnBigadongList = nullptr;
    TouchButton* m_btnJakupList = nullptr;
    TouchButton* m_btnAnalysis = nullptr;
    QLabel* m_lblDate = nullptr;
    QLabel* m_lblTime = nullptr;
    QTimer* m_timer = nullptr;
};
