#include "input/frmImgShow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kWindowTwips = 10000;
constexpr int kOffsetTwips = 1000;

constexpr int pixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

} // namespace

frmImgShow::frmImgShow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("이미지보기"));

    picImage = new QLabel(this);
    picImage->setScaledContents(true);
    picImage->setMinimumSize(1, 1); // never let the picture's own size hold the window open
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picImage);

    const QRect available = screen()->availableGeometry();
    setFixedSize(QSize(pixels(kWindowTwips), pixels(kWindowTwips)).boundedTo(available.size()));
    move(available.topLeft() + QPoint(pixels(kOffsetTwips), pixels(kOffsetTwips)));
}

void frmImgShow::setPicture(const QPixmap& picture)
{
    picImage->setPixmap(picture);
}

void frmImgShow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_dragFrom = event->globalPosition().toPoint();
}

void frmImgShow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const QPoint at = event->globalPosition().toPoint();
    move(pos() + (at - m_dragFrom));
    m_dragFrom = at;
}

void frmImgShow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void frmImgShow::mouseDoubleClickEvent(QMouseEvent*)
{
    close();
}

void ShowImage(const QPixmap& picture)
{
    // One viewer, like the form it stands for: touching another picture reuses it.
    static QPointer<frmImgShow> viewer;
    if (!viewer) {
        viewer = new frmImgShow;
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    viewer->setPicture(picture);
    viewer->show();
    viewer->raise();
}
