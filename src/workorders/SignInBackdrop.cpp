/*
 * Paints a vertical three-stop gradient over the area, then lays a translucent white band across
 * it, with every position derived from the area so that the picture scales.
 */
#include "workorders/SignInBackdrop.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

void paintSignInBackdrop(QPainter& painter, const QRect& area)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(12, 30, 66));
    sky.setColorAt(0.55, QColor(24, 64, 120));
    sky.setColorAt(1.0, QColor(46, 104, 168));
    painter.fillRect(area, sky);

    // A wide diagonal band of light from the lower left to the upper right.
    QPainterPath band;
    // With top 0 and height 1000, the band spans 780 to 999 on the left edge and 300 to 460 on the
    // right.
    band.moveTo(area.left(), area.top() + area.height() * 0.78);
    band.lineTo(area.right(), area.top() + area.height() * 0.30);
    band.lineTo(area.right(), area.top() + area.height() * 0.46);
    band.lineTo(area.left(), area.bottom());
    band.closeSubpath();
    QLinearGradient light(area.topLeft(), area.topRight());
    light.setColorAt(0.0, QColor(255, 255, 255, 10));
    light.setColorAt(0.6, QColor(255, 255, 255, 34));
    light.setColorAt(1.0, QColor(255, 255, 255, 8));
    // Saving and restoring keeps the antialiasing hint from leaking into the caller's later
    // drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(band, light);
    painter.restore();
}
