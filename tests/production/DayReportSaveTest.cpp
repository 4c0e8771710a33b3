/*
 * Drives the end and middle save of the day report through its real buttons, then checks the
 * messages shown, the navigation and the rows left in the database. The dialogs are modal, so each
 * test arms its answers first and clicks afterwards; the click returns once the armed answers have
 * closed the boxes. An end moves the order's end_yn to 3 and closes the day report, whereas a
 * middle save leaves it at 2 and keeps the screen open without a job.
 */
#include "fixtures/ModalAnswer.h"
#include "input/TouchButton.h"
#include "production/DayReportFixture.h"

#include <QTest>

namespace {

class DayReportSave : public DayReportTest {
protected:
    void SetUp() override
    {
        DayReportTest::SetUp();
        screen->show();
    }

    // Answers the information boxes the next click opens, in turn, and keeps their texts.
    void readInformation(int count)
    {
        // The next answer is armed before this box is confirmed, because confirming it lets the
        // save go on to the next box. With a count of 2 the first box arms the second and the
        // second arms nothing. The count is captured by value since the handler runs after this
        // call has returned.
        answerNextModal([this, count](QWidget& box) {
            shown << box.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
            if (count > 1)
                readInformation(count - 1);
            clickButtons(box, {QStringLiteral("Command14")});
        });
    }

    void typeGoodCount(const QString& digits)
    {
        // Turns the digits into key names, so "150" presses cmd1, cmd5, cmd0 and then Command13 to
        // accept. Capturing by reference holds because the keypad opens and closes within the
        // mouse click below.
        answerNextModal([&](QWidget& keys) {
            QStringList names;
            for (const QChar digit : digits)
                names << QStringLiteral("cmd") + digit;
            clickButtons(keys, names << QStringLiteral("Command13"));
        });
        QTest::mouseClick(label("lblOk_Cnt"), Qt::LeftButton);
    }

    void press(const char* name) { screen->findChild<TouchButton*>(QString::fromUtf8(name))->click(); }

    QString orderState(const char* seq)
    {
        return value(QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE seq = ?"), {QString::fromUtf8(seq)})
            .toString();
    }

    QStringList shown;
};

TEST_P(DayReportSave, AnEndSavesAndGoesBackToTheList)
{
    handOver(demojob::kToday002);
    typeGoodCount(QStringLiteral("150"));
    readInformation(1);
    press("btnEnd");
    EXPECT_EQ(shown, QStringList{QStringLiteral("저장이 완료되었습니다.")});
    EXPECT_EQ(navigator.closed, 1) << "the day report goes and the list comes back";
    EXPECT_EQ(orderState(demojob::kToday002.seq), QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("SELECT qty FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"),
                    {QString::fromUtf8(demojob::kToday002.opSeqSub)})
                  .toInt(),
              150);
}

TEST_P(DayReportSave, AnEndOnAMouldPastItsLimitWarnsFirstAndStillSaves)
{
    handOver(demojob::kYesterday003);
    readInformation(2);
    press("btnEnd");
    // The order of the texts matters: the mould stands at 50400 shots of 50000, and its warning
    // comes before the save is confirmed.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("금형점검이 필요합니다.\n 금형타수를 확인하세요."),
                                  QStringLiteral("저장이 완료되었습니다.")}));
    EXPECT_EQ(orderState(demojob::kYesterday003.seq), QStringLiteral("3"));
}

// A middle save keeps the order running and empties the screen; a finished product cannot be
// middle-saved.
TEST_P(DayReportSave, AMiddleSaveKeepsTheOrderRunningButNotForAFinishedProduct)
{
    handOver(demojob::kToday003);
    readInformation(1);
    press("btnMiddle");
    EXPECT_EQ(shown, QStringList{QStringLiteral("완제품 중간저장불가.")});
    EXPECT_TRUE(screen->hasJob());

    // readInformation appends to the list, so the refusal's text has to go before the second half
    // compares it.
    shown.clear();
    handOver(demojob::kToday002);
    typeGoodCount(QStringLiteral("130"));
    readInformation(1);
    press("btnMiddle");
    EXPECT_EQ(shown, QStringList{QStringLiteral("저장이 완료되었습니다.")});
    EXPECT_FALSE(screen->hasJob());
    EXPECT_EQ(text("lblOk_Cnt"), QStringLiteral("0"));
    EXPECT_EQ(navigator.closed, 0);
    EXPECT_EQ(orderState(demojob::kToday002.seq), QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DayReportSave, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
