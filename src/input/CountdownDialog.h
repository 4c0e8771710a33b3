#pragma once

#include "input/TouchDialog.h"

class QLabel;
class QTimer;

// A three-line notice that counts five seconds down in the red `Lb_Sec` (5, 4, 3, 2, 1, 0, one
// step per tick of `Timer2`) and then confirms by itself; cancel (`Command14`) stops it first.
// `lvStartPop()` tells which happened: true when the count ran out, false on cancel.
class CountdownDialog : public TouchDialog {
    Q_OBJECT
public:
    bool lvStartPop() const { return m_lvStartPop; }

    void done(int result) override;

protected:
    // `firstLine` holds a gap of three blanks where the seconds stand.
    CountdownDialog(const QString& firstLine, const QString& secondLine, const QWidget* reference, QWidget* parent);

    void showEvent(QShowEvent* event) override;

private:
    void onTick();

    QLabel* Lb_Sec = nullptr;
    QTimer* Timer2 = nullptr;
    int m_counter = 4;
    bool m_lvStartPop = false;
};
