#include "input/ImeMode.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include "input/ImeMode_win.h"

#include <QEvent>
#include <QTimer>

namespace {

// Switches the control's window to alphanumeric input once Qt has finished moving the focus (on
// the way it may detach and re-attach the window's input context), if the control still has it.
void switchWhenFocusSettles(QWidget* control)
{
    QTimer::singleShot(0, control, [control] {
        if (control->hasFocus())
            setWindowImeAlphanumeric(reinterpret_cast<void*>(control->effectiveWinId()));
    });
}

// The conversion mode belongs to the native window that all controls of a screen share, and
// another box may have switched it to Hangul since: the control switches it back whenever it takes
// the focus (also the first time, when its screen opens).
class AlphanumericOnFocus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            switchWhenFocusSettles(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace
#endif

void SetImeAlpha(QWidget* control)
{
    if (!control)
        return;
    // The hints ask any platform's input method for plain Latin input.
    control->setInputMethodHints(control->inputMethodHints() | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
#ifdef Q_OS_WIN
    control->installEventFilter(new AlphanumericOnFocus(control));
    switchWhenFocusSettles(control);
#endif
}
