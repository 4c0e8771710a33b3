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
        dialog.findChild<QLabel*>(QStringLiteral("lblseq"))->setText(seq);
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

// The dialog stays open and writes nothing when there is no order or the start is refused.
TEST_P(ContinueInputTest, StaysOpenWhenTheOrderIsMissingOrCannotStart)
{
    const struct {
        const char* seq;
        const char* message;
    } cases[] = {
        {"20261299999001", "작업지시를 찾을 수 없습니다."},
        {"20261215003001", "이미 진행중인 작업입니다."}, // running on the multi-job paint line
        {"20261215002001", "이미 가동중인 설비입니다."}, // running on R002, a one-job machine
    };
    const int jobs = jobCount();
    for (const auto& c : cases) {
        frm_MSG_003 dialog(services);
        EXPECT_EQ(confirm(dialog, QString::fromUtf8(c.seq), true), QString::fromUtf8(c.message)) << c.seq;
        EXPECT_TRUE(dialog.isVisible()) << c.seq;
    }
    EXPECT_EQ(jobCount(), jobs);
}

TEST_P(ContinueInputTest, CancelAnswersCancelAndStartsNothing)
{
    frm_MSG_003::AA.clear();
    frm_MSG_003 dialog(services);
    dialog.findChild<QLabel*>(QStringLiteral("lblseq"))->setText(QStringLiteral("20261215006001"));
    dialog.show();
    clickButtons(dialog, {QStringLiteral("Command1")});
    EXPECT_EQ(frm_MSG_003::AA, ConfirmDialog::kCancelled);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(orderState(QStringLiteral("20261215006001")), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ContinueInputTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
