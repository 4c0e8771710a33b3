/*
 * Checks the touch widgets by what a user would meet: colours taken from rendered pixels, signals
 * caused by simulated clicks, and visible texts and widths. The header bar gets its time from the
 * clock handed to it, so its test moves a fixed clock and then fires the bar's timer by hand.
 * Nothing depends on the real date or on waiting a second.
 */
#include "data/Clock.h"
#include "input/CaptionValueBox.h"
#include "input/HeaderBar.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// grab() renders the widget into a pixmap, so this also works on one that was never shown. The
// widget must be more than 5 pixels high.
QColor faceColour(QWidget& widget)
{
    // Just inside the border, clear of the centred caption.
    return widget.grab().toImage().pixelColor(widget.width() / 2, 5);
}

TEST(TouchButton, ChosenIsOrangeAndUnchosenNearWhite)
{
    TouchButton button(QStringLiteral("사출"));
    button.resize(160, 70);
    EXPECT_FALSE(button.isChosen());
    EXPECT_EQ(faceColour(button), touchstyle::kUnchosen);

    button.setChosen(true);
    EXPECT_TRUE(button.isChosen());
    EXPECT_EQ(faceColour(button), QColor(255, 128, 0));

    // Going back is checked too, so a colour that sticks after the first choice is caught.
    // Together with the first check, the literal here pins the value of kUnchosen.
    button.setChosen(false);
    EXPECT_EQ(faceColour(button), QColor(250, 250, 252));
    EXPECT_GE(button.minimumHeight(), 64);
}

TEST(CaptionValueBox, ValueIsTheNamedFieldAndReportsTouchesOnlyWhenClickable)
{
    CaptionValueBox box(QStringLiteral("양품 수량"), QStringLiteral("lblOk_Cnt"));
    box.resize(300, 70);
    box.show();
    auto* field = box.findChild<QLabel*>(QStringLiteral("lblOk_Cnt"));
    // The label found by name must be the very object value() returns, since the clicks go to one
    // and the spy watches the other.
    ASSERT_EQ(field, box.value());
    QSignalSpy touched(box.value(), &TouchLabel::clicked);

    QTest::mouseClick(field, Qt::LeftButton);
    // A click on a box that was not made clickable must pass without a signal.
    EXPECT_EQ(touched.count(), 0);

    box.setClickable(true);
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_EQ(touched.count(), 1);
    EXPECT_EQ(field->palette().color(QPalette::Window), touchstyle::kClickableValueBack);
    EXPECT_EQ(box.caption()->text(), "양품 수량");
}

TEST(HeaderBar, ShowsTheClockEverySecondAndKeepsTheReportTabsHiddenUntilAsked)
{
    FixedClock clock(QDateTime(QDate(2026, 12, 15), QTime(9, 30, 0)));
    HeaderBar bar(clock);
    bar.show();
    EXPECT_EQ(bar.lblDate()->text(), "2026-12-15");
    EXPECT_EQ(bar.lblTime()->text(), "09:30:00");

    QSignalSpy ticked(&bar, &HeaderBar::ticked);
    auto* timer = bar.findChild<QTimer*>(QStringLiteral("Timer1"));
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
    // The sum is 52200 seconds, or 14 h 30 min; added to 09:30:00 it lands exactly on 00:00:00 of
    // the next day, so date and time must both change.
    clock.advanceSeconds(14 * 3600 + 29 * 60 + 59 + 1); // past midnight
    // Fires the private timeout signal by name; the bar reads the clock again and emits ticked
    // once.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(bar.lblDate()->text(), "2026-12-16");
    EXPECT_EQ(bar.lblTime()->text(), "00:00:00");
    EXPECT_EQ(ticked.count(), 1);

    const std::pair<const char*, const char*> tabs[] = {
        {"btnJakupJisi", "작업지시목록"}, {"btnDayReport", "생산작업현황"},  {"btnExit", "종료"},
        {"btnBadList", "불량내역"},       {"btnBigadongList", "비가동내역"}, {"btnJakupList", "실적내역"},
    };
    for (const auto& [name, caption] : tabs) {
        auto* button = bar.findChild<TouchButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    }
    const QList<TouchButton*> reports{bar.btnBadList(), bar.btnBigadongList(), bar.btnJakupList()};
    // The bar itself is shown, so a false isVisible() comes from the button's own hidden state and
    // not from its parent.
    for (TouchButton* report : reports)
        EXPECT_FALSE(report->isVisible()) << qPrintable(report->objectName());
    EXPECT_TRUE(bar.btnExit()->isVisible());
    bar.showReportButtons();
    for (TouchButton* report : reports)
        EXPECT_TRUE(report->isVisible()) << qPrintable(report->objectName());
}

// With all five tabs on the narrowest screen, the date, the time and every caption show whole.
TEST(HeaderBar, FitsAllTabsAndTheClockOnTheNarrowestScreen)
{
    FixedClock clock(QDateTime(QDate(2026, 12, 15), QTime(9, 30, 0)));
    HeaderBar bar(clock);
    bar.showReportButtons();
    bar.resize(1280, 80);
    bar.show();
    // Lets pending layout and resize events run, so the widths measured below are the final ones.
    QApplication::processEvents();
    for (QLabel* label : {bar.lblDate(), bar.lblTime()})
        EXPECT_GE(label->width(), label->sizeHint().width()) << qPrintable(label->text());
    for (TouchButton* tab : bar.findChildren<TouchButton*>()) {
        // Asks for 8 pixels more than the caption's own width, so the text does not touch the
        // edges.
        EXPECT_GE(tab->contentsRect().width(), tab->fontMetrics().horizontalAdvance(tab->text()) + 8)
            << qPrintable(tab->text());
        EXPECT_LE(tab->geometry().right(), 1280) << qPrintable(tab->text());
    }
}

} // namespace
