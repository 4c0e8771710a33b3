#include "input/TouchWindow.h"

#include "input/TouchStyle.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

QRect touchRoom(const QWidget* behind)
{
    if (behind)
        return {behind->mapToGlobal(QPoint(0, 0)), behind->size()};
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

QPoint besideCell(QSize size, const QRect& cell, const QRect& room, int preferredX)
{
    const auto inRoom = [&](int x, int y) {
        return QPoint(std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - size.width())),
                      std::clamp(y, room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    };
    const int below = cell.bottom() + 8;
    if (below + size.height() <= room.bottom() + 1)
        return inRoom(preferredX, below);
    const int above = cell.top() - 8 - size.height();
    if (above >= room.top())
        return inRoom(preferredX, above);
    // Too tall for either: beside the cell, right of it where it fits, else left of it.
    const int right = cell.right() + 8;
    const int x = right + size.width() <= room.right() + 1 ? right : cell.left() - 8 - size.width();
    return inRoom(x, cell.center().y() - size.height() / 2);
}
