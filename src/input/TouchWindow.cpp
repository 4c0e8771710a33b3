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

void placeTouchWindow(QWidget& window, const QWidget* reference, double fraction)
{
    if (reference) {
        const QPoint origin = reference->mapToGlobal(QPoint(0, 0));
        window.move(origin + QPoint(int(reference->width() * fraction), int(reference->height() * fraction)));
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), window.size());
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}
