/*
 * Draws a sheet in the style of a technical drawing and saves it as a PNG: a front view, a wall
 * section, their dimensions, then the frame and title block. The steps share one painter whose pen
 * and brush carry over from step to step, so a step that follows a dimension sets its own pen
 * again. The dimension texts are fixed; only the part number and name come from the caller.
 */
#include "data/DemoStandardDrawing.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kPaper{252, 252, 246};
const QColor kLine{20, 40, 90};
const QColor kDimension{180, 30, 30};

// A dimension line from `from` to `to` with arrow heads and its text beside the middle.
void dimension(QPainter& painter, QPointF from, QPointF to, const QString& text, bool withText)
{
    painter.setPen(QPen(kDimension, 2));
    painter.drawLine(from, to);
    const QLineF line(from, to);
    // Each tip is paired with the direction its arrow points, away from the middle. For a line
    // from left to right the angle is 0, so the right tip points to 0 and the left one to 180
    // degrees.
    for (const auto& [tip, direction] : {std::pair{from, line.angle() + 180}, std::pair{to, line.angle()}}) {
        // The wings lie 150 degrees either side of the pointing direction, so they run back along
        // the line, 30 degrees off it.
        QLineF wing1 = QLineF::fromPolar(14, direction + 150).translated(tip);
        QLineF wing2 = QLineF::fromPolar(14, direction - 150).translated(tip);
        painter.drawLine(wing1);
        painter.drawLine(wing2);
    }
    // The text box is 240 by 28 and centred on the line's middle. For the width dimension the
    // middle is (480, 460), so the box spans 426 to 454 vertically and ends 6 pixels above the
    // line.
    if (withText)
        painter.drawText(QRectF(line.center() - QPointF(120, 34), QSizeF(240, 28)), Qt::AlignCenter, text);
}

} // namespace

bool drawStandardPicture(const QString& file, const QString& partNo, const QString& partName)
{
    const bool withText = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    QImage picture(960, 800, QImage::Format_RGB32);
    picture.fill(kPaper);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        if (withText)
            painter.setFont(QFont(QStringLiteral("NanumGothic"), 16, QFont::Bold));

        // Front view: a bumper-like shell with its grille opening.
        QPainterPath shell;
        shell.moveTo(80, 300);
        shell.cubicTo(120, 150, 840, 150, 880, 300);
        shell.lineTo(860, 380);
        shell.cubicTo(700, 430, 260, 430, 100, 380);
        shell.closeSubpath();
        painter.setPen(QPen(kLine, 4));
        painter.setBrush(QColor(215, 222, 235));
        painter.drawPath(shell);
        painter.setBrush(QColor(60, 70, 90));
        painter.drawRoundedRect(QRectF(330, 270, 300, 70), 24, 24);
        // Without this the frame and title block rectangles below would be filled with the grille
        // colour and cover the drawing.
        painter.setBrush(Qt::NoBrush);
        dimension(painter, {80, 460}, {880, 460}, QStringLiteral("1,820 ± 2.0"), withText);

        // Side view: the wall section with its thickness.
        painter.setPen(QPen(kLine, 4));
        painter.drawRect(QRectF(140, 540, 420, 24));
        // The line spans the 24 pixels of the section's height. Its label is drawn separately to
        // the right, because the helper would centre it above the middle, across the short line.
        dimension(painter, {600, 540}, {600, 564}, {}, false);
        if (withText) {
            painter.setPen(kDimension);
            painter.drawText(QRectF(615, 536, 160, 32), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("t 3.0 ± 0.2"));
        }

        // Title block.
        painter.setPen(QPen(kLine, 3));
        painter.drawRect(QRectF(20, 20, 920, 760));
        painter.drawRect(QRectF(20, 640, 920, 140));
        painter.drawLine(QLineF(360, 640, 360, 780));
        if (withText) {
            painter.drawText(QRectF(40, 650, 300, 60), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("초중종 검사기준서"));
            painter.drawText(QRectF(40, 710, 300, 60), Qt::AlignLeft | Qt::AlignVCenter, partNo);
            painter.drawText(QRectF(380, 650, 540, 120), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, partName);
        }
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    return picture.save(file, "PNG");
}
