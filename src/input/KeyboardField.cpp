#include "input/KeyboardField.h"

#include "input/frmKey2_EnglishandNum.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

class KeyboardOnTouch final : public QObject {
public:
    KeyboardOnTouch(QLineEdit& box, KeyEcho echo) : QObject(&box), m_box(box), m_echo(echo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_box && event->type() == QEvent::MouseButtonRelease) {
            const auto* release = static_cast<QMouseEvent*>(event);
            if (release->button() == Qt::LeftButton && m_box.rect().contains(release->position().toPoint()))
                askKeyboard();
        }
        return false;
    }

private:
    void askKeyboard()
    {
        if (const std::optional<QString> typed = frmKey2_EnglishandNum(m_echo, m_box.window()).ask())
            m_box.setText(*typed);
    }

    QLineEdit& m_box;
    KeyEcho m_echo;
};

} // namespace

void openKeyboardOnTouch(QLineEdit& box, KeyEcho echo)
{
    box.installEventFilter(new KeyboardOnTouch(box, echo));
}
