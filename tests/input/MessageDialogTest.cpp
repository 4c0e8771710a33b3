#include "input/MessageBoxNotifier.h"
#include "input/frm_MSG_001.h"
#include "input/frm_MSG_002.h"
#include "input/frm_MSG_004.h"
#include "input/frm_MSG_End.h"
#include "input/frm_MSG_Start.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

void click(QWidget& window, const char* name)
{
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(button) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

QString secondsShown(const QWidget& window)
{
    return window.findChild<QLabel*>(QStringLiteral("Lb_Sec"))->text();
}

void tick(QWidget& window)
{
    QMetaObject::invokeMethod(window.findChild<QTimer*>(QStringLiteral("Timer2")), "timeout");
}

struct DialogKind {
    const char* name;
    std::function<std::unique_ptr<TouchDialog>(const QWidget*)> open;
    QString message;
    QSize size;
    double placement;
};

void PrintTo(const DialogKind& kind, std::ostream* os)
{
    *os << kind.name;
}

const DialogKind kDialogs[] = {
    {"Information", [](const QWidget* ref) { return std::make_unique<frm_MSG_001>(ref); },
     QStringLiteral("======================"), QSize(514, 131), 1.0 / 3},
    {"ExitConfirmation", [](const QWidget* ref) { return std::make_unique<frm_MSG_002>(ref); },
     QStringLiteral("정말로 종료하시겠습니까?"), QSize(397, 188), 0.35},
    {"DeleteConfirmation", [](const QWidget* ref) { return std::make_unique<frm_MSG_004>(ref); },
     QStringLiteral("초중종검사를 삭제하시겠습니까?"), QSize(397, 188), 0.35},
    {"StartCountdown", [](const QWidget* ref) { return std::make_unique<frm_MSG_Start>(ref); },
     QStringLiteral("선택한 작업이   초 후에 자동 시작됩니다.\n작업 시작을 원치 않으시면\n[취소]를 눌러주세요."),
     QSize(730, 148), 0.25},
    {"EndCountdown", [](const QWidget* ref) { return std::make_unique<frm_MSG_End>(ref); },
     QStringLiteral("선택한 작업이   초 후에 자동 종료됩니다.\n작업 종료를 원치 않으시면\n[취소]를 눌러주세요."),
     QSize(730, 148), 0.25},
};

class MessageDialog : public ::testing::TestWithParam<DialogKind> {};

TEST_P(MessageDialog, OpensWithItsTextSizeAndPlaceOnTopWithLargeButtons)
{
    const DialogKind& kind = GetParam();
    QWidget workOrderList;
    workOrderList.setGeometry(0, 0, 1200, 900);
    const auto dialog = kind.open(&workOrderList);
    dialog->show();

    EXPECT_EQ(dialog->message(), kind.message);
    EXPECT_EQ(dialog->size(), kind.size);
    EXPECT_EQ(dialog->pos(), QPoint(int(1200 * kind.placement), int(900 * kind.placement)));
    EXPECT_TRUE(dialog->windowFlags().testFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::Tool));
    for (const QPushButton* button : dialog->findChildren<QPushButton*>())
        EXPECT_GE(button->height(), 64) << qPrintable(button->objectName());
    dialog->reject();

    const auto alone = kind.open(nullptr);
    EXPECT_EQ(alone->frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center())
        << "without the work order list the dialog is centred";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, MessageDialog, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InformationDialog, OkClosesAndTheNextDialogShowsTheDefaultTextAgain)
{
    {
        frm_MSG_001 info;
        info.setMessage(QStringLiteral("저장 실패"));
        QTimer::singleShot(0, &info, [&] { click(info, "Command14"); });
        info.exec();
        EXPECT_FALSE(info.isVisible());
    }
    EXPECT_EQ(frm_MSG_001().message(), "======================");
}

// The program's notices (the sign-in's greeting among them) come in the touch dialog's look; a
// warning keeps its message box and icon, with Korean buttons.
TEST(ProgramNotifier, NoticesComeAsTheTouchDialogAndWarningsAsBoxes)
{
    MessageBoxNotifier notifier;
    QString seen;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        seen = modal->objectName() + u'|' + modal->findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
        click(*modal, "Command14");
    });
    notifier.message(QStringLiteral("알림"), QStringLiteral("김철수님 확인되었습니다."), Notifier::Icon::Information);
    EXPECT_EQ(seen, QStringLiteral("frm_MSG_001|김철수님 확인되었습니다."));

    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = box->button(QMessageBox::Ok)->text();
        box->accept();
    });
    notifier.message(QStringLiteral("에러"), QStringLiteral("서버에 접속할 수 없습니다."), Notifier::Icon::Error);
    EXPECT_EQ(seen, QStringLiteral("확인"));
}

struct Answer {
    const char* name;
    std::function<QString&()> aa;
    std::function<std::unique_ptr<ConfirmDialog>()> open;
    std::function<void(QWidget&)> act;
    QString expected;
};

void PrintTo(const Answer& answer, std::ostream* os)
{
    *os << answer.name;
}

class ConfirmationAnswer : public ::testing::TestWithParam<Answer> {};

TEST_P(ConfirmationAnswer, IsReturnedAndLeftInAA)
{
    const Answer& a = GetParam();
    a.aa() = QStringLiteral("unset");
    const auto dialog = a.open();
    QTimer::singleShot(0, dialog.get(), [&] { a.act(*dialog); });
    EXPECT_EQ(dialog->ask(), a.expected == ConfirmDialog::kConfirmed);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(a.aa(), a.expected);
}

const auto kConfirm = [](QWidget& w) { click(w, "Command14"); };
const auto kCancel = [](QWidget& w) { click(w, "Command1"); };
const auto kEscape = [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); };
QString& exitAA()
{
    return frm_MSG_002::AA;
}
QString& deleteAA()
{
    return frm_MSG_004::AA;
}
std::unique_ptr<ConfirmDialog> openExit()
{
    return std::make_unique<frm_MSG_002>();
}
std::unique_ptr<ConfirmDialog> openDelete()
{
    return std::make_unique<frm_MSG_004>();
}

INSTANTIATE_TEST_SUITE_P(Buttons, ConfirmationAnswer,
                         ::testing::Values(Answer{"ExitConfirmed", exitAA, openExit, kConfirm, "Exit"},
                                           Answer{"ExitCancelled", exitAA, openExit, kCancel, "Cancel"},
                                           Answer{"ExitEscaped", exitAA, openExit, kEscape, "Cancel"},
                                           Answer{"DeleteConfirmed", deleteAA, openDelete, kConfirm, "Exit"},
                                           Answer{"DeleteCancelled", deleteAA, openDelete, kCancel, "Cancel"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeleteConfirmation, CallersQuestionIsNotCarriedToTheNextUse)
{
    {
        frm_MSG_004 cancelJob;
        cancelJob.setMessage(QStringLiteral("진행중인 작업을 취소합니다"));
        QTimer::singleShot(0, &cancelJob, [&] {
            EXPECT_EQ(cancelJob.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text(), "진행중인 작업을 취소합니다");
            click(cancelJob, "Command14");
        });
        cancelJob.exec();
    }
    EXPECT_EQ(frm_MSG_004::AA, "Exit") << "the answer outlasts the dialog";
    EXPECT_EQ(frm_MSG_004().message(), "초중종검사를 삭제하시겠습니까?");
}

struct Countdown {
    const char* name;
    std::function<std::unique_ptr<CountdownDialog>()> open;
};

void PrintTo(const Countdown& countdown, std::ostream* os)
{
    *os << countdown.name;
}

class CountdownDialogs : public ::testing::TestWithParam<Countdown> {};

TEST_P(CountdownDialogs, CountFiveToZeroThenConfirmOnTheFifthTick)
{
    const auto dialog = GetParam().open();
    dialog->show();
    auto* timer = dialog->findChild<QTimer*>(QStringLiteral("Timer2"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);

    QStringList shown{secondsShown(*dialog)};
    for (int i = 1; i <= 4; ++i) {
        tick(*dialog);
        shown << secondsShown(*dialog);
        EXPECT_TRUE(dialog->isVisible()) << "after tick " << i;
    }
    tick(*dialog);
    shown << secondsShown(*dialog);
    EXPECT_EQ(shown, QStringList({"5", "4", "3", "2", "1", "0"}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->lvStartPop());
    EXPECT_FALSE(timer->isActive());
}

TEST_P(CountdownDialogs, CancelAtTheLastSecondLeavesItFalse)
{
    const auto dialog = GetParam().open();
    dialog->show();
    for (int i = 0; i < 4; ++i)
        tick(*dialog);
    ASSERT_EQ(secondsShown(*dialog), "1");
    click(*dialog, "Command14");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->lvStartPop());
    EXPECT_FALSE(dialog->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive())
        << "a cancelled countdown must not confirm later";
}

INSTANTIATE_TEST_SUITE_P(Kinds, CountdownDialogs,
                         ::testing::Values(Countdown{"Start", [] { return std::make_unique<frm_MSG_Start>(); }},
                                           Countdown{"End", [] { return std::make_unique<frm_MSG_End>(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
