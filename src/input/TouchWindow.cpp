#include "input/TouchWindow.h"

#include "input/TouchStyle.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void frameTouchWindow(QWidget& window, QSize sizeInTwips, const QColor& background, Qt::WindowFlags extra)
{
    window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | extra);
    window.setFixedSize(touchstyle::fromTwips(sizeInTwips.width()), touchstyle::fromTwips(sizeInTwips.height()));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

namespace {

// Moves `window` off `owner` to just above or just below it, whichever is the smaller move and
// stays inside `room`; where neither has room it stays.
void keepClearOf(QWidget& window, const QWidget& owner, const QRect& room)
{
    const QRect frame(window.pos(), window.size());
    const QRect ownerFrame(owner.mapToGlobal(QPoint(0, 0)), owner.size());
    if (!frame.intersects(ownerFrame))
        return;
    QRect above = frame;
    above.moveBottom(ownerFrame.top() - 1);
    QRect below = frame;
    below.moveTop(ownerFrame.bottom() + 1);
    const bool aboveFits = room.contains(above);
    const bool belowFits = room.contains(below);
    if (aboveFits && (!belowFits || frame.top() - above.top() <= below.top() - frame.top()))
        window.move(above.topLeft());
    else if (belowFits)
        window.move(below.topLeft());
}

} // namespace

void placeTouchWindow(QWidget& window, const QWidget* reference, double fraction, const QWidget* opener)
{
    QRect room;
    if (reference) {
        room = QRect(reference->mapToGlobal(QPoint(0, 0)), reference->size());
        window.move(room.topLeft() + QPoint(int(room.width() * fraction), int(room.height() * fraction)));
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        room = screen->availableGeometry();
        QRect frame(QPoint(0, 0), window.size());
        frame.moveCenter(room.center());
        window.move(frame.topLeft());
    }
    if (opener && opener->window() != reference)
        keepClearOf(window, *opener->window(), room);
}
