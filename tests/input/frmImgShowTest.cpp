/*
 * Opens the image viewer through ShowImage and checks its geometry, picture, dragging and closing
 * with simulated mouse input. The fixture looks the window up among the application's top-level
 * widgets and keeps it in a QPointer, because a closed viewer deletes itself. That deletion is
 * deferred, so the tests deliver the event themselves.
 */
#include "input/frmImgShow.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One solid colour, so any pixel identifies the picture however far it is stretched.
QPixmap picture(Qt::GlobalColor colour)
{
    QPixmap pixmap(40, 30);
    pixmap.fill(colour);
    return pixmap;
}

class ImageViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShowImage(picture(Qt::red));
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<frmImgShow*>(widget); found && found->isVisible())
                viewer = found;
        }
        ASSERT_TRUE(viewer);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
        label = viewer->findChild<QLabel*>();
        ASSERT_TRUE(label);
    }
    void TearDown() override
    {
        if (viewer)
            viewer->close();
        // No event loop runs between tests, so the deferred deletion is carried out here and the
        // closed viewer does not linger into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Turns null when the viewer is deleted, which is how the tests and TearDown notice that it is
    // gone.
    QPointer<frmImgShow> viewer;
    QLabel* label = nullptr;
};

TEST_F(ImageViewerTest, OpensNonModalFixedWithThePictureFillingTheWindow)
{
    const QRect available = viewer->screen()->availableGeometry();
    // The window shrinks to a smaller screen: with 600 pixels of available height it would be 667
    // by 600.
    const QSize size = QSize(667, 667).boundedTo(available.size());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("이미지보기"));
    EXPECT_EQ(viewer->size(), size);
    EXPECT_EQ(viewer->minimumSize(), size);
    EXPECT_EQ(viewer->maximumSize(), size);
    EXPECT_EQ(viewer->pos(), available.topLeft() + QPoint(67, 67));
    EXPECT_FALSE(viewer->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(viewer->windowModality(), Qt::NonModal);
    EXPECT_EQ(label->geometry(), viewer->rect());
    EXPECT_TRUE(label->hasScaledContents());
    EXPECT_EQ(label->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));

    // Another picture goes into the same viewer.
    ShowImage(picture(Qt::blue));
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(label->pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
}

// Mouse positions are relative to the label, which travels with the window. The first move shifts
// the window by (30, -20); the second is measured from the shifted window and adds (-5, 40), so
// the total is (25, 20). The right button must move nothing.
TEST_F(ImageViewerTest, LeftDragMovesTheWindowByThePointersDisplacement)
{
    const struct {
        Qt::MouseButton button;
        bool moves;
    } cases[] = {{Qt::LeftButton, true}, {Qt::RightButton, false}};
    for (const auto& c : cases) {
        const QPoint start = viewer->pos();
        const QPoint grip(100, 120);
        QTest::mousePress(label, c.button, {}, grip);
        QTest::mouseMove(label, grip + QPoint(30, -20));
        // The picture moved with the window: the same place on it is the pointer's old screen spot.
        QTest::mouseMove(label, grip + QPoint(-5, 40));
        QTest::mouseRelease(label, c.button, {}, grip + QPoint(-5, 40));
        const QPoint moved = viewer->pos() - start;
        EXPECT_EQ(moved, c.moves ? QPoint(25, 20) : QPoint()) << "button " << c.button;

        // Released: moving the pointer no longer drags.
        const QPoint after = viewer->pos();
        QTest::mouseMove(label, grip + QPoint(50, 50));
        EXPECT_EQ(viewer->pos(), after);
    }
}

TEST_F(ImageViewerTest, DoubleClickWhileDraggingCloses)
{
    const QPoint grip(200, 200);
    QTest::mousePress(label, Qt::LeftButton, {}, grip);
    QTest::mouseMove(label, grip + QPoint(10, 10));
    QTest::mouseDClick(label, Qt::LeftButton, {}, grip);
    // The viewer may already be deleted here, so the pointer is tested before it is used.
    EXPECT_FALSE(viewer && viewer->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(viewer) << "the closed viewer is released";
}

} // namespace
