#include "data/SharedFunctions.h"
#include "fixtures/ModalAnswer.h"
#include "grid/GridCell.h"
#include "grid/SpreadView.h"
#include "production/DayReportFixture.h"
#include "quality/InspectionJudgement.h"
#include "quality/InspectionSave.h"
#include "quality/frm_S_jajutest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QTest>

namespace {

using Answer = ModalAnswer;

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// The grid's layout is fixed: MIN and MAX in columns 6 and 7, the first, middle and last piece in
// 11 to 13, the item's verdict in 21 (column 0 is the row header).
constexpr int kFirstPiece = 11;
constexpr int kVerdict = 21;
constexpr quint32 kRed = 255;
constexpr quint32 kBlack = 0;

// Types `value` on the inspection keypad ("OK" and "NG" by their keys) and confirms; empty cancels.
Answer sampleKeypad(const QString& value)
{
    return [value](QWidget& keys) {
        EXPECT_EQ(keys.objectName(), QStringLiteral("frmKey2_jaju"));
        QStringList names;
        if (value == QStringLiteral("OK") || value == QStringLiteral("NG")) {
            names << (value == QStringLiteral("OK") ? QStringLiteral("cmdOK") : QStringLiteral("cmd_NG"));
        } else {
            for (const QChar c : value)
                names << (c == u'.' ? QStringLiteral("Command3") : QStringLiteral("cmd") + c);
        }
        names << (value.isEmpty() ? QStringLiteral("Command14") : QStringLiteral("Command13"));
        clickButtons(keys, names);
    };
}

class InspectionScreenTest : public DayReportTest {
protected:
    // The inspection button of the day report, for the job handed over.
    frm_S_jajutest& openInspection(const HandOver& job)
    {
        handOver(job);
        screen->show();
        QTest::mouseClick(screen->findChild<QAbstractButton*>(QStringLiteral("btnProcess_test")), Qt::LeftButton);
        inspection = screen->findChild<frm_S_jajutest*>();
        EXPECT_NE(inspection, nullptr);
        EXPECT_TRUE(inspection && inspection->isVisible());
        grid = inspection ? inspection->findChild<SpreadView*>(QStringLiteral("ss")) : nullptr;
        return *inspection;
    }
    QString field(const char* name) const { return inspection->findChild<QLabel*>(u(name))->text(); }
    bool selected(const char* option) const { return inspection->findChild<QRadioButton*>(u(option))->isChecked(); }
    QString cell(int row, int column) const { return grid->item(row - 1, column).text(); }
    quint32 textColour(int row, int column) const { return gridcell::foreground(grid->item(row - 1, column)); }

    // Touches a cell of the inspection grid and answers the keypad that opens.
    void enter(int row, int column, const QString& value)
    {
        ModalAnswers keypad({sampleKeypad(value)});
        touch(row, column);
    }
    void touch(int row, int column)
    {
        const SpreadItem item = grid->item(row - 1, column);
        grid->scrollTo(item.index());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
    }
    void click(const char* button, std::vector<Answer> answers)
    {
        ModalAnswers modals(std::move(answers));
        // The delete button is hidden: it is pressed as the program would.
        inspection->findChild<QAbstractButton*>(u(button))->click();
    }
    int count(const char* sql) { return value(u(sql)).toInt(); }

    frm_S_jajutest* inspection = nullptr;
    SpreadView* grid = nullptr;
};

// Today's order 003 on the paint line (FG1001, 380 to make, day shift) has no inspection yet; its
// standard's third item is a film thickness of at least 25.
TEST_P(InspectionScreenTest, OpenedFromTheDayReportEnteredJudgedAndSaved)
{
    openInspection(demojob::kToday003);
    EXPECT_EQ(inspection->windowTitle(), u("자주검사등록"));
    const std::pair<const char*, const char*> opened[] = {
        {"lbl_seq", "20261215003001"}, {"lbltest_num", "QS-FG1001"}, {"lbl_jaju_num", ""},
        {"lblProduct_code", "FG1001"}, {"lblpumbun", "86511-AA010"}, {"lbljuya", "주간"},
        {"lblipha_su", "380"},         {"lblJisi_Cnt", "380"},       {"lblDate", "2026-12-15"},
    };
    for (const auto& [name, text] : opened)
        EXPECT_EQ(field(name), u(text)) << name;
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_TRUE(selected("optPass"));
    EXPECT_FALSE(selected("optCheck"));

    enter(3, kFirstPiece, u("24"));
    EXPECT_EQ(cell(3, kVerdict), u("불합격"));
    EXPECT_EQ(textColour(3, kVerdict), kRed);
    EXPECT_EQ(textColour(3, kFirstPiece), kRed) << "one limit: the failing sample is red too";
    EXPECT_EQ(grid->item(2, 0).text(), u("√"));
    EXPECT_TRUE(selected("optNotpass"));
    enter(3, kFirstPiece + 1, u("26.5"));
    EXPECT_EQ(cell(3, kVerdict), u("합격")) << "the last number decides";
    EXPECT_TRUE(selected("optPass"));
    enter(1, kFirstPiece, u("OK"));
    enter(1, kFirstPiece + 1, u("")); // cancelled: nothing changes
    EXPECT_EQ(cell(1, kFirstPiece + 1), QString());
    {
        QString shown;
        ModalAnswers answers({sampleKeypad(u("123456789012345678901")), readInformation(shown)});
        touch(1, kFirstPiece + 1);
        QTRY_COMPARE(shown, u("입력한 값이 너무 깁니다.\n20자 이하로 입력하여 주십시오."));
    }
    EXPECT_EQ(cell(1, kFirstPiece + 1), QString()) << "a sample longer than its column holds is refused";

    // The inspector is chosen on the picker; its first employee by name is 강동원.
    {
        ModalAnswers picker({[](QWidget& modal) {
            EXPECT_EQ(modal.objectName(), QStringLiteral("frm_S_jaju_employee"));
            clickButtons(modal, {QStringLiteral("cmdSave")});
        }});
        QTest::mouseClick(inspection->findChild<QLabel*>(QStringLiteral("lbl_employee")), Qt::LeftButton);
    }
    EXPECT_EQ(field("lbl_employee"), u("강동원"));
    EXPECT_EQ(field("lblemployee_no"), u("E1006"));

    QString shown;
    click("btn_Savejaju", {readInformation(shown)});
    EXPECT_EQ(shown, u("저장이 완료되었습니다."));
    EXPECT_FALSE(inspection->isVisible());
    EXPECT_EQ(grid->rowCount(), 0) << "set up afresh, empty";
    EXPECT_EQ(field("lbl_seq"), QString());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT WHERE seq = '20261215003001' AND process_num ="
                    " '20261215002' AND process_tester_id = 'E1006' AND process_test_result = '1'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT_SUB WHERE seq = '20261215003001' AND x1 = '24'"
                    " AND x2 = '26.5' AND process_test_result_sub = '합격'"),
              1);

    // Opened again, it shows the saved inspection, its verdicts in black.
    openInspection(demojob::kToday003);
    EXPECT_EQ(field("lbl_jaju_num"), u("20261215002"));
    EXPECT_EQ(field("lbl_employee"), u("강동원"));
    EXPECT_EQ(cell(3, kFirstPiece), u("24"));
    EXPECT_EQ(cell(3, kVerdict), u("합격"));
    EXPECT_EQ(textColour(3, kVerdict), kBlack);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty()) << terminal.notifier.texts().join(u'|').toStdString();
}

// Today's order 002 (SF2001) has the demo's saved inspection: first and middle pieces, the middle
// piece's thickness (item 4, 2.8 to 3.2) at 3.26, saved as failed.
TEST_P(InspectionScreenTest, SavedFailuresShowBlackUntilJudgedAgainAndTheLastPiecesCompleteTheEntry)
{
    openInspection(demojob::kToday002);
    EXPECT_EQ(field("lbl_jaju_num"), u("20261215001"));
    EXPECT_EQ(field("lbl_employee"), u("박민수"));
    EXPECT_TRUE(selected("optNotpass"));
    ASSERT_EQ(grid->rowCount(), 7);
    EXPECT_EQ(cell(4, kVerdict), u("불합격"));
    EXPECT_EQ(textColour(4, kVerdict), kBlack);

    enter(4, kFirstPiece + 2, u("3.12"));
    EXPECT_EQ(textColour(4, kFirstPiece + 1), kRed) << "3.26 is over 3.2";
    EXPECT_EQ(textColour(4, kVerdict), kRed);
    EXPECT_EQ(textColour(4, kFirstPiece + 2), kBlack);
    const char* const lastPieces[] = {"OK", "OK", "1820.1", nullptr, "2348", "0.9", "171"};
    for (int row = 1; row <= 7; ++row) {
        EXPECT_FALSE(selected("optCheck")) << "row " << row;
        if (lastPieces[row - 1])
            enter(row, kFirstPiece + 2, u(lastPieces[row - 1]));
    }
    EXPECT_TRUE(selected("optCheck"));
    EXPECT_TRUE(selected("optNotpass"));
    // Correcting the middle piece passes the item and the whole inspection.
    enter(4, kFirstPiece + 1, u("3.16"));
    EXPECT_EQ(cell(4, kVerdict), u("합격"));
    EXPECT_TRUE(selected("optPass"));

    // Meanwhile the standard was renumbered: the saved inspection no longer matches and stays.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_RESULT SET process_test_num = 'QS-SF2001-R0'")));
    QString shown;
    click("btn_Savejaju", {readInformation(shown)});
    EXPECT_EQ(shown, kInspectionMismatch);
    EXPECT_TRUE(inspection->isVisible());
    EXPECT_EQ(cell(4, kFirstPiece + 1), u("3.16")) << "the entries stay on screen";
    ASSERT_TRUE(exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_RESULT SET process_test_num = 'QS-SF2001'")));
    click("btn_Savejaju", {readInformation(shown)});
    EXPECT_EQ(shown, u("저장이 완료되었습니다."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT WHERE seq = '20261215002001'"
                    " AND process_num = '20261215001' AND process_test_check = '1' AND process_test_result = '1'"
                    " AND process_pass_su = 400"),
              1);
}

// The saved verdict and completeness follow the items: a pass chosen over a failing item is refused, a
// touch on 입력완료 completes nothing; a save without an inspector asks for one on the picker, and
// nothing is saved until one is chosen.
TEST_P(InspectionScreenTest, TheVerdictFollowsTheItemsAndASaveAsksForTheInspector)
{
    const auto clickOption = [&](const char* name) {
        QTest::mouseClick(inspection->findChild<QRadioButton*>(u(name)), Qt::LeftButton);
    };
    const auto saved = [&] {
        return count("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT WHERE seq = '20261215003001'");
    };
    openInspection(demojob::kToday003);
    ASSERT_EQ(field("lblemployee_no"), QString()) << "no inspection saved: no inspector yet";
    enter(3, kFirstPiece, u("24"));
    ASSERT_TRUE(selected("optNotpass"));
    clickOption("optPass");
    EXPECT_TRUE(selected("optPass"));
    clickOption("optCheck");
    EXPECT_FALSE(selected("optCheck")) << "samples are missing";

    const Answer cancelPicker = [](QWidget& modal) {
        EXPECT_EQ(modal.objectName(), QStringLiteral("frm_S_jaju_employee"));
        clickButtons(modal, {QStringLiteral("Command14")});
    };
    const Answer firstOnPicker = [](QWidget& modal) { clickButtons(modal, {QStringLiteral("cmdSave")}); };
    QString shown;
    click("btn_Savejaju", {cancelPicker, readInformation(shown)});
    EXPECT_EQ(shown, kNoInspector);
    EXPECT_EQ(saved(), 0);

    click("btn_Savejaju", {firstOnPicker, readInformation(shown)});
    EXPECT_EQ(shown, kPassOverFailedItem);
    EXPECT_EQ(field("lblemployee_no"), u("E1006")) << "the inspector chosen stays";
    EXPECT_TRUE(selected("optNotpass"));
    EXPECT_EQ(saved(), 0);

    click("btn_Savejaju", {readInformation(shown)});
    EXPECT_EQ(shown, u("저장이 완료되었습니다."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT WHERE seq = '20261215003001'"
                    " AND process_tester_id = 'E1006' AND process_test_result = '0' AND process_test_check = '0'"),
              1);
}

// On a 1280x1024 screen the keypad opens whole on the screen and beside the touched row, first and
// last; "지움" takes a wrong sample back and the item is judged again.
TEST_P(InspectionScreenTest, TheKeypadOpensBesideTheRowAndTakesASampleBack)
{
    openInspection(demojob::kToday003);
    inspection->setFixedSize(1280, 1024);
    inspection->move(0, 0);
    for (const int row : {1, grid->rowCount()}) {
        QRect keypad;
        answerNextModal([&](QWidget& keys) {
            keypad = keys.frameGeometry();
            clickButtons(keys, {QStringLiteral("Command14")});
        });
        touch(row, kFirstPiece);
        const QRect cell = grid->visualItemRect(grid->item(row - 1, kFirstPiece));
        ASSERT_FALSE(keypad.isNull()) << row;
        EXPECT_FALSE(keypad.intersects(QRect(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size()))) << row;
        EXPECT_TRUE(QRect(inspection->mapToGlobal(QPoint(0, 0)), inspection->size()).contains(keypad)) << row;
    }
    enter(3, kFirstPiece, u("24"));
    ASSERT_EQ(cell(3, kVerdict), u("불합격"));
    {
        ModalAnswers erase({[](QWidget& keys) { clickButtons(keys, {QStringLiteral("cmdErase")}); }});
        touch(3, kFirstPiece);
    }
    EXPECT_EQ(cell(3, kFirstPiece), QString());
    EXPECT_EQ(cell(3, kVerdict), u("합격"));
    EXPECT_TRUE(selected("optPass"));
}

// An item's remark is typed on the on-screen keyboard and saved with the item.
TEST_P(InspectionScreenTest, AnItemsRemarkIsTypedAndSaved)
{
    openInspection(demojob::kToday003);
    const int remark = kVerdict + 1;
    ASSERT_FALSE(grid->isColumnHidden(remark));
    answerNextModal([](QWidget& keyboard) {
        EXPECT_EQ(keyboard.objectName(), QStringLiteral("frmKey2_EnglishandNum"));
        clickButtons(keyboard, {QStringLiteral("cmdr"), QStringLiteral("cmd2"), QStringLiteral("Command13")});
    });
    touch(2, remark);
    EXPECT_EQ(cell(2, remark), u("R2"));
    {
        ModalAnswers picker({[](QWidget& modal) { clickButtons(modal, {QStringLiteral("cmdSave")}); }});
        QTest::mouseClick(inspection->findChild<QLabel*>(QStringLiteral("lbl_employee")), Qt::LeftButton);
    }
    QString shown;
    click("btn_Savejaju", {readInformation(shown)});
    EXPECT_EQ(shown, u("저장이 완료되었습니다."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT_SUB WHERE seq = '20261215003001'"
                    " AND contents_sub = 'R2'"),
              1);
}

// Items that could not be read (the server went away) are not saved: 저장 says so and writes nothing.
TEST_P(InspectionScreenTest, ItemsThatCouldNotBeReadAreNotSaved)
{
    ASSERT_TRUE(exec(u("DROP TABLE Q_CHOJUNGJONGTEST_RESULT_SUB")));
    openInspection(demojob::kToday003);
    QString shown;
    click("btn_Savejaju", {readInformation(shown)});
    EXPECT_EQ(shown, kListNotRead);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT WHERE seq = '20261215003001'"), 0);
}

TEST_P(InspectionScreenTest, ThePictureOfTheStandardAndItsConnectionError)
{
    const QString file = database.folder() + QStringLiteral("/QS-FG1001.png");
    QImage drawing(320, 240, QImage::Format_RGB32);
    drawing.fill(Qt::darkBlue);
    ASSERT_TRUE(drawing.save(file));
    const auto openWithPath = [&](const QString& path) {
        EXPECT_TRUE(
            exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_STD SET path = ? WHERE product_code = 'FG1001'"), {path}));
        openInspection(demojob::kToday003);
        return inspection->findChild<QLabel*>(QStringLiteral("imgProduct"))->pixmap().cacheKey();
    };
    const qint64 shown = openWithPath(file);
    EXPECT_FALSE(inspection->findChild<QLabel*>(QStringLiteral("imgProduct"))->pixmap().isNull());
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());

    // A touch shows it in the image viewer.
    QTest::mouseClick(inspection->findChild<QLabel*>(QStringLiteral("imgProduct")), Qt::LeftButton);
    QWidget* viewer = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowTitle() == u("이미지보기") && window->isVisible())
            viewer = window;
    }
    ASSERT_NE(viewer, nullptr);
    viewer->close();

    // The file server unreachable: one message, and the picture shown before stays.
    EXPECT_EQ(openWithPath(QStringLiteral("\\\\192.168.0.10\\standard\\86511-AA010.jpg")), shown);
    ASSERT_EQ(terminal.notifier.shown.size(), 1);
    EXPECT_EQ(terminal.notifier.shown[0].title, u("연결오류"));
    EXPECT_EQ(terminal.notifier.shown[0].text,
              u("파일서버 연결중에 오류가 발생하였습니다.\n검사화면을 다시 켜주시기 바랍니다."));
    EXPECT_EQ(terminal.notifier.shown[0].icon, Notifier::Icon::Error);

    // No picture registered: cleared, without a message.
    openWithPath(QStringLiteral(""));
    EXPECT_TRUE(inspection->findChild<QLabel*>(QStringLiteral("imgProduct"))->pixmap().isNull());
    EXPECT_EQ(terminal.notifier.shown.size(), 1);
}

TEST_P(InspectionScreenTest, DeleteAsksFirstAndRemovesTheShiftsInspection)
{
    openInspection(demojob::kToday002);
    QString question;
    QString shown;
    const auto confirmation = [&](const char* button) {
        return [&question, button](QWidget& box) {
            EXPECT_EQ(box.objectName(), QStringLiteral("frm_MSG_004"));
            question = box.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
            clickButtons(box, {u(button)});
        };
    };
    click("btn_deletejaju", {confirmation("Command1"), readInformation(shown)});
    EXPECT_EQ(question, u("초중종검사를 삭제하시겠습니까?"));
    EXPECT_EQ(shown, u("삭제가 취소되었습니다."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT_SUB"), 7);

    click("btn_deletejaju", {confirmation("Command14"), readInformation(shown)});
    EXPECT_EQ(shown, u("초중종검사가 삭제되었습니다."));
    EXPECT_FALSE(inspection->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT_SUB"), 0);
}

TEST_P(InspectionScreenTest, MouldConditionsOpenForTheSameJobAndCancelCloses)
{
    openInspection(demojob::kToday002);
    {
        ModalAnswers sheet({[](QWidget& modal) {
            EXPECT_EQ(modal.objectName(), QStringLiteral("frm_S_test"));
            EXPECT_EQ(modal.findChild<QLabel*>(QStringLiteral("lblOp_seq_sub"))->text(), u("20261215002001"));
            clickButtons(modal, {QStringLiteral("btnCancel")});
        }});
        inspection->findChild<QAbstractButton*>(QStringLiteral("btn_moldtest"))->click();
    }
    EXPECT_TRUE(inspection->isVisible());
    QTest::mouseClick(inspection->findChild<QAbstractButton*>(QStringLiteral("btnExit")), Qt::LeftButton);
    EXPECT_FALSE(inspection->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT_SUB WHERE x3 <> ''"), 0) << "nothing saved";
}

INSTANTIATE_TEST_SUITE_P(Engines, InspectionScreenTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
