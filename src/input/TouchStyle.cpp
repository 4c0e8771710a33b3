#include "input/TouchStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace touchstyle {

namespace {

QStringList familiesFor(const QString& windowsName)
{
    const QStringList korean{QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic"),
                             QStringLiteral("Noto Sans CJK KR")};
    if (windowsName == QStringLiteral("HY견고딕"))
        return QStringList{QStringLiteral("NanumGothic ExtraBold"), QStringLiteral("NanumSquare")} + korean;
    if (windowsName.compare(QStringLiteral("arial"), Qt::CaseInsensitive) == 0)
        return QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")} +
               korean;
    return korean;
}

} // namespace

QFont font(const QString& windowsName, qreal pointSize, bool bold)
{
    QFont f;
    f.setFamilies(familiesFor(windowsName));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

void apply(QApplication& app)
{
    app.setFont(font(QStringLiteral("맑은 고딕"), 12));
}

void coverPrimaryScreen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
}

void enlargeDialogButtons(QMessageBox& box)
{
    box.setFont(font(QStringLiteral("맑은 고딕"), 14));
    // Wide enough that a two-line message keeps its own line breaks.
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: 460px; }"));
    for (QAbstractButton* button : box.buttons())
        button->setMinimumSize(140, kMinTouchTarget);
}

void setFace(QAbstractButton& button, const QColor& face)
{
    const QColor text = face.lightness() < 140 ? QColor(Qt::white) : QColor(Qt::black);
    button.setStyleSheet(QStringLiteral("QAbstractButton { background-color: %1; color: %2; border: 2px solid %3;"
                                        " border-radius: 8px; }"
                                        " QAbstractButton:pressed { background-color: %3; }")
                             .arg(face.name(), text.name(), face.darker(150).name()));
}

QColor fromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 toBgr(const QColor& color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

QLabel* captionBox(const QString& text, QWidget* parent, int minWidth)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font(QStringLiteral("맑은 고딕"), 16, true));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(minWidth, kMinTouchTarget);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kCaptionBack);
    palette.setColor(QPalette::WindowText, kCaptionText);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace touchstyle
