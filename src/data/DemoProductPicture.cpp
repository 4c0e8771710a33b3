/*
 * Paints a synthetic product photo in memory and saves it as a JPEG. The layers go on from back to
 * front: light, shadow, part, openings, highlight, and last the captions, so the order of the
 * calls decides what covers what. The painter sits in an inner block so that it has finished with
 * the image before the image is saved.
 */
#include "data/DemoProductPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

bool drawProductPicture(const QString& file, const QString& partNo, const QString& partName)
{
    // The cast gives null without an application object and also under a plain QCoreApplication;
    // in both cases the picture is drawn without its captions.
    const bool withText = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    QImage picture(1024, 768, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QRadialGradient light(QPointF(512, 300), 620);
        light.setColorAt(0, QColor(250, 250, 252));
        light.setColorAt(1, QColor(188, 194, 204));
        painter.fillRect(picture.rect(), light);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 40));
        painter.drawEllipse(QRectF(140, 520, 744, 60)); // the shadow on the table

        // A moulded bumper cover: a curved shell with its grille opening and fog lamp pockets.
        QPainterPath shell;
        shell.moveTo(120, 400);
        shell.cubicTo(170, 170, 854, 170, 904, 400);
        shell.lineTo(880, 500);
        shell.cubicTo(700, 560, 324, 560, 144, 500);
        shell.closeSubpath();
        QLinearGradient paint(QPointF(0, 200), QPointF(0, 560));
        paint.setColorAt(0, QColor(96, 102, 112));
        paint.setColorAt(0.45, QColor(38, 42, 50));
        paint.setColorAt(1, QColor(18, 20, 24));
        painter.setBrush(paint);
        painter.drawPath(shell);
        painter.setBrush(QColor(10, 12, 16));
        painter.drawRoundedRect(QRectF(352, 380, 320, 90), 30, 30);
        painter.drawEllipse(QRectF(196, 420, 90, 50));
        painter.drawEllipse(QRectF(738, 420, 90, 50));
        painter.setPen(QPen(QColor(255, 255, 255, 90), 6));
        painter.setBrush(Qt::NoBrush);
        // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock:
        // this arc starts at 35 degrees and spans 110, ending at 145, so it is centred on the top.
        painter.drawArc(QRectF(200, 215, 624, 260), 35 * 16, 110 * 16); // the highlight on the paint

        if (withText) {
            painter.setPen(QColor(30, 34, 42));
            painter.setFont(QFont(QStringLiteral("NanumGothic"), 30, QFont::Bold));
            painter.drawText(QRectF(0, 600, 1024, 70), Qt::AlignCenter, partName);
            painter.setFont(QFont(QStringLiteral("NanumGothic"), 22));
            painter.drawText(QRectF(0, 670, 1024, 50), Qt::AlignCenter, partNo);
        }
    }
    // Saving does not create folders. A failure here shows up as the false that save returns.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return picture.save(file, "JPG", 90);
}
