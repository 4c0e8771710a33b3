#include "workorders/frm_MSG_003.h"

#include "fixtures/ModalAnswer.h"
#include "input/ConfirmDialog.h"
#include "workorders/WorkListFixture.h"

#include <QLabel>
#include <QTest>

namespace {

class ContinueInputTest : public PlantTest {
protected:
    // Shows the dialog for the order `seq` and presses confirm; the information text it showed, if any.
    QString confirm(frm_MSG_003& dialog, const QString& seq, bool expectMessage)
    {
        dialog.setSeq(seq);
        dialog.show();
        QString text;
        if (expectMessage) {
            answerNextModal([&](QWidget& modal) {
                text = modal.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
                clickButtons(modal, {QStringLiteral("Command14")});
            });
        }
        clickButtons(dialog, {QStringLiteral("Command14")});
        return text;
    }
};

TEST_P(ContinueInputTest, ConfirmStartsTheOrdersJobAndCloses)
{
    frm_MSG_003::AA = QStringLiteral("unchanged");
    frm_MSG_003 dialog(services);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text(), QStringLiteral("계속 입력을 하시겠습니까?"));
    confirm(dialog, QStringLiteral("20261215006001"), false);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(frm_MSG_003::AA, QStringLiteral("unchanged"));
    EXPECT_EQ(orderState(QStringLiteral("20261215006001")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT Equipment_Code FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = '20261215005001'"))
                  .toString(),
              QStringLiteral("R004"));
}

// The dialog exists to go on with an order: a running order gets a further production row, a
// finished one is reopened, and a busy machine does not stand in the way. Each job is numbered
// after the jobs of its order's date.
TEST_P(ContinueInputTest, ConfirmStartsTheNextJobOfARunningOrFinishedOrder)
{
    const struct {
        const char* seq;
        const char* state;
        const char* machine;
        const char* nextJob;
    } cases[] = {
        {"20261215002001", "2", "R002", "20261215005001"}, // running on a one-job machine
        {"20261215003001", "2", "R008", "20261215006001"}, // running on the multi-job paint line
        {"20261215001001", "3", "R001", "20261215007001"}, // finished
        {"20261214001001", "3", "R001", "20261214004001"}, // finished yesterday: numbered from its date
    };
    for (const auto& c : cases) {
        const QString seq = QString::fromUtf8(c.seq);
        SCOPED_TRACE(c.seq);
        ASSERT_EQ(orderState(seq), QString::fromUtf8(c.state));
        const int jobsOfTheOrder =
            value(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER WHERE Seq = ?"), {seq}).toInt();

        frm_MSG_003 dialog(services);
        confirm(dialog, seq, false);

        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(orderState(seq), QStringLiteral("2"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER WHERE Seq = ?"), {seq}).toInt(),
                  jobsOfTheOrder + 1);
        EXPECT_EQ(value(QStringLiteral("SELECT Equipment_Code FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = ? AND Seq = ?"),
                        {QString::fromUtf8(c.nextJob), seq})
                      .toString(),
                  QString::fromUtf8(c.machine));
    }
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// What cannot be numbered or written is refused: the dialog says why, stays open and writes nothing.
TEST_P(ContinueInputTest, StaysOpenWhenTheOrderIsMissingOrHasNoOrderDate)
{
    exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET jisi_date = NULL WHERE seq = '20261215007001'"));
    const struct {
        const char* seq;
        const char* message;
    } cases[] = {
        {"20261299999001", "작업지시를 찾을 수 없습니다."},
        {"", "작업지시를 찾을 수 없습니다."},
        {"20261215007001", "지시일자가 올바르지 않아 작업번호를 만들 수 없습니다."},
    };
    const int jobs = jobCount();
    for (const auto& c : cases) {
        frm_MSG_003 dialog(services);
        EXPECT_EQ(confirm(dialog, QString::fromUtf8(c.seq), true), QString::fromUtf8(c.message)) << c.seq;
        EXPECT_TRUE(dialog.isVisible()) << c.seq;
    }
    EXPECT_EQ(jobCount(), jobs);
    EXPECT_EQ(orderState(QStringLiteral("20261215007001")), QStringLiteral("1"));
}

// The dialog and its message are placed by the work order list; the message does not hide it.
TEST_P(ContinueInputTest, TheMessageIsPlacedByTheListAndLeavesTheDialogVisible)
{
    for (const QSize size : {QSize(1280, 1024), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        QWidget list(nullptr, Qt::FramelessWindowHint);
        list.setGeometry(QRect(QPoint(0, 0), size));
        list.show();
        frm_MSG_003 dialog(services, &list);
        dialog.setSeq(QStringLiteral("20261299999001"));
        dialog.show();
        EXPECT_EQ(dialog.pos(), QPoint(int(size.width() * 0.35), int(size.height() * 0.35)));

        QRect info;
        answerNextModal([&](QWidget& box) {
            info = box.frameGeometry();
            clickButtons(box, {QStringLiteral("Command14")});
        });
        clickButtons(dialog, {QStringLiteral("Command14")});
        EXPECT_EQ(info.left(), size.width() / 3);
        EXPECT_FALSE(info.intersects(dialog.frameGeometry()));
        EXPECT_TRUE(list.geometry().contains(info));
    }
}

TEST_P(ContinueInputTest, CancelAnswersCancelAndStartsNothing)
{
    frm_MSG_003::AA.clear();
    frm_MSG_003 dialog(services);
    dialog.setSeq(QStringLiteral("20261215006001"));
    dialog.show();
    clickButtons(dialog, {QStringLiteral("Command1")});
    EXPECT_EQ(frm_MSG_003::AA, ConfirmDialog::kCancelled);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(orderState(QStringLiteral("20261215006001")), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ContinueInputTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
