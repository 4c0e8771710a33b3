#include "production/EmployeePicker.h"

#include "data/HangulInitials.h"
#include "data/SqlServerDialect.h"
#include "fixtures/ModalAnswer.h"
#include "fixtures/TsqlCheck.h"
#include "grid/SpreadView.h"
#include "input/TouchLabel.h"
#include "production/DayReportFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

TEST(EmployeePickerStatements, ParseAsTsql)
{
    const SqlServerDialect d;
    const Statement wildcards = employeeSearchQuery(d, QStringLiteral("김_"), QStringLiteral("10%["));
    EXPECT_EQ(wildcards.values, (QVariantList{QStringLiteral("%김!_%"), QStringLiteral("%10!%![%")}));
    EXPECT_TRUE(isStrictTsql(StatementList{employeeSearchQuery(d, QString(), QString()),
                                           employeeSearchQuery(d, QStringLiteral("김"), QStringLiteral("E1")),
                                           wildcards, jobWorkerUpdate(QStringLiteral("1"), QStringLiteral("E1"))}));
}

// The day report with a job loaded and the picker opened from its worker's name.
class EmployeePicker : public DayReportTest {
protected:
    void SetUp() override
    {
        DayReportTest::SetUp();
        screen->show();
        handOver(demojob::kToday002);
    }

    // Opens the picker by touching the worker and hands it to `use` while it is open.
    void withPicker(const std::function<void(QWidget& picker)>& use)
    {
        bool opened = false;
        answerNextModal([&](QWidget& picker) {
            opened = true;
            EXPECT_EQ(picker.objectName(), QStringLiteral("frm_S_employee"));
            use(picker);
            if (picker.isVisible())
                clickButtons(picker, {QStringLiteral("Command14")});
        });
        QTest::mouseClick(label("lblEmployee_name"), Qt::LeftButton);
        EXPECT_TRUE(opened);
    }

    static QStringList column(QWidget& picker, int col)
    {
        auto* grid = picker.findChild<SpreadView*>(QStringLiteral("ss"));
        QStringList texts;
        for (int row = 0; row < grid->rowCount(); ++row)
            texts << grid->item(row, col).text();
        return texts;
    }

    static void search(QWidget& picker, const QString& name, const QString& number)
    {
        picker.findChild<QLineEdit*>(QStringLiteral("txtemployee_name"))->setText(name);
        picker.findChild<QLineEdit*>(QStringLiteral("txtemployee_no"))->setText(number);
        clickButtons(picker, {QStringLiteral("cmd_query_0")});
    }

    static void touchRow(QWidget& picker, int row)
    {
        auto* grid = picker.findChild<SpreadView*>(QStringLiteral("ss"));
        const QRect cell = grid->visualItemRect(grid->item(row, 3));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    QString workerInDatabase()
    {
        return terminal.db
            .QueryValue({QStringLiteral("SELECT employee_no FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"),
                         {QString::fromUtf8(demojob::kToday002.opSeqSub)}},
                        QStringLiteral("test"))
            .toString();
    }
};

TEST_P(EmployeePicker, ListsEveryEmployeeByNameAndNarrowsByAnyPartOfNameOrNumber)
{
    withPicker([&](QWidget& picker) {
        EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("lblOp_seq_sub"))->text(),
                  QString::fromUtf8(demojob::kToday002.opSeqSub));
        EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("lblProcess_code"))->text(), QStringLiteral("PR10"));
        EXPECT_EQ(column(picker, 3),
                  QStringList({"강동원", "김철수", "박민수", "윤서연", "이영희", "정수진", "최지훈", "한상철"}));
        const struct {
            const char* name;
            const char* number;
            QStringList found;
        } cases[] = {
            {"수", "", {"김철수", "박민수", "정수진"}},
            {"", "7", {"윤서연"}},
            {"수", "100", {"김철수", "박민수", "정수진"}},
            {"김", "E1005", {}},
            {"", "", {"강동원", "김철수", "박민수", "윤서연", "이영희", "정수진", "최지훈", "한상철"}},
        };
        for (const auto& c : cases) {
            search(picker, QString::fromUtf8(c.name), QString::fromUtf8(c.number));
            EXPECT_EQ(column(picker, 3), c.found) << c.name << " / " << c.number;
        }
        EXPECT_EQ(column(picker, 2).first(), QStringLiteral("E1006")) << "강동원's number beside his name";
    });
}

// A Korean name is found by touch: the initial consonants on their own keypad narrow the list as a
// typed name does (ㅊㅅ is 김철수 and 한상철, 최지훈 only with the ㅈ after it).
TEST_P(EmployeePicker, InitialConsonantsFindANameByTouch)
{
    withPicker([&](QWidget& picker) {
        const QStringList keys = hangulInitialKeys();
        const auto typeInitials = [&](const QString& initials) {
            answerNextModal([&](QWidget& pad) {
                EXPECT_EQ(pad.objectName(), QStringLiteral("frmKey2_Initials"));
                QStringList presses;
                for (const QChar c : initials)
                    presses << QStringLiteral("cmdInitial%1").arg(keys.indexOf(QString(c)) + 1);
                clickButtons(pad, presses << QStringLiteral("Command13"));
            });
            clickButtons(picker, {QStringLiteral("cmdInitials")});
        };
        const struct {
            const char* initials;
            QStringList found;
        } cases[] = {
            {"ㄱㅊㅅ", {"김철수"}}, {"ㅊㅈ", {"최지훈"}}, {"ㅅ", {"김철수", "박민수", "윤서연", "정수진", "한상철"}},
            {"ㅎㅅㅊ", {"한상철"}}, {"ㄲ", {}},
        };
        for (const auto& c : cases) {
            typeInitials(QString::fromUtf8(c.initials));
            EXPECT_EQ(picker.findChild<QLineEdit*>(QStringLiteral("txtemployee_name"))->text(),
                      QString::fromUtf8(c.initials));
            EXPECT_EQ(column(picker, 3), c.found) << c.initials;
        }
    });
}

// "%", "_" and "!" in a search text are what they are, in the name and in the number.
TEST_P(EmployeePicker, SearchTextsAreTakenLiterally)
{
    for (const auto& [number, name] : std::initializer_list<std::pair<const char*, const char*>>{
             {"10%", "김_민"}, {"100", "김민준"}, {"A_1", "이!현"}, {"AB1", "이현우"}}) {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_EMPLOYEE (employee_no, employee_name) VALUES (?, ?)"),
                         {QString::fromUtf8(number), QString::fromUtf8(name)}));
    }
    const struct {
        const char* name;
        const char* number;
        QStringList found;
    } cases[] = {
        {"", "10%", {"10%"}}, {"", "A_1", {"A_1"}}, {"", "1_", {}},         {"", "A", {"A_1", "AB1"}},
        {"_", "", {"10%"}},   {"!", "", {"A_1"}},   {"김_", "10", {"10%"}},
    };
    for (const auto& c : cases) {
        Rows rows;
        terminal.db.OpenQuery(
            employeeSearchQuery(terminal.db.dialect(), QString::fromUtf8(c.name), QString::fromUtf8(c.number)), rows);
        QStringList found;
        for (qsizetype r = 0; r < rows.size(); ++r)
            found << rows.value(r, employeecolumn::kEmployeeNo).toString();
        found.sort();
        QStringList expected = c.found;
        expected.sort();
        EXPECT_EQ(found, expected) << c.name << " / " << c.number;
    }
}

// Both search boxes are typed on the on-screen keyboard, as the terminal has no keyboard of its own.
TEST_P(EmployeePicker, TouchingASearchBoxOpensTheKeyboard)
{
    withPicker([&](QWidget& picker) {
        auto* number = picker.findChild<QLineEdit*>(QStringLiteral("txtemployee_no"));
        auto* name = picker.findChild<QLineEdit*>(QStringLiteral("txtemployee_name"));
        QString keyboard;
        answerNextModal([&](QWidget& keys) {
            keyboard = keys.objectName();
            clickButtons(keys, {QStringLiteral("cmde"), QStringLiteral("cmd1"), QStringLiteral("cmd0"),
                                QStringLiteral("cmd0"), QStringLiteral("cmd7"), QStringLiteral("Command13")});
        });
        QTest::mouseClick(number, Qt::LeftButton);
        EXPECT_EQ(keyboard, QStringLiteral("frmKey2_EnglishandNum"));
        EXPECT_EQ(number->text(), QStringLiteral("E1007"));
        clickButtons(picker, {QStringLiteral("cmd_query_0")});
        EXPECT_EQ(column(picker, 3), QStringList{QStringLiteral("윤서연")});

        keyboard.clear();
        answerNextModal([&](QWidget& keys) {
            keyboard = keys.objectName();
            clickButtons(keys, {QStringLiteral("Command14")});
        });
        QTest::mouseClick(name, Qt::LeftButton);
        EXPECT_EQ(keyboard, QStringLiteral("frmKey2_EnglishandNum"));
        EXPECT_TRUE(name->text().isEmpty()) << "a cancelled keyboard leaves the box as it was";
    });
}

// The picker's messages sit where every message of the terminal sits (a third into the screen
// behind it) unless that would hide the picker: then just below it.
TEST_P(EmployeePicker, InformationBoxesArePlacedByTheScreenBehindAndLeaveThePickerVisible)
{
    for (const QSize size : {QSize(1280, 1024), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        screen->setFixedSize(size);
        QApplication::processEvents();
        withPicker([&](QWidget& picker) {
            QString message;
            QRect info;
            answerNextModal([&](QWidget& box) {
                message = box.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
                info = box.frameGeometry();
                clickButtons(box, {QStringLiteral("Command14")});
            });
            clickButtons(picker, {QStringLiteral("cmdSave")});
            EXPECT_EQ(message, QStringLiteral("목록에서 작업자를 먼저 선택하세요."));
            EXPECT_EQ(info.left(), size.width() / 3) << "placed by the screen behind, not by the picker";
            EXPECT_FALSE(info.intersects(picker.frameGeometry()));
            EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(info));
        });
    }
}

TEST_P(EmployeePicker, SaveMakesTheTouchedEmployeeTheJobsWorker)
{
    withPicker([&](QWidget& picker) {
        search(picker, QStringLiteral("윤"), QString());
        touchRow(picker, 0);
        clickButtons(picker, {QStringLiteral("cmdSave")});
        EXPECT_FALSE(picker.isVisible());
    });
    EXPECT_EQ(text("lblEmployee_name"), QStringLiteral("윤서연"));
    EXPECT_EQ(text("lblemployee_no"), QStringLiteral("E1007"));
    EXPECT_EQ(workerInDatabase(), QStringLiteral("E1007"));
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

TEST_P(EmployeePicker, SaveWithoutATouchedRowSaysSoAndChangesNothing)
{
    withPicker([&](QWidget& picker) {
        QString message;
        answerNextModal([&](QWidget& info) {
            message = info.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
            clickButtons(info, {QStringLiteral("Command14")});
        });
        clickButtons(picker, {QStringLiteral("cmdSave")});
        EXPECT_EQ(message, QStringLiteral("목록에서 작업자를 먼저 선택하세요."));
        EXPECT_TRUE(picker.isVisible()) << "the operator can still choose";
    });
    EXPECT_EQ(text("lblEmployee_name"), QStringLiteral("박민수"));
    EXPECT_EQ(text("lblemployee_no"), QStringLiteral("E1003"));
    EXPECT_EQ(workerInDatabase(), QStringLiteral("E1003"));
}

TEST_P(EmployeePicker, AFailedSaveIsReportedAndTheScreenStillShowsTheChoice)
{
    withPicker([&](QWidget& picker) {
        ASSERT_TRUE(exec(QStringLiteral("DROP TABLE P_SANGSAN_MASTER")));
        touchRow(picker, 0);
        QString message;
        answerNextModal([&](QWidget& info) {
            message = info.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
            clickButtons(info, {QStringLiteral("Command14")});
        });
        clickButtons(picker, {QStringLiteral("cmdSave")});
        EXPECT_EQ(message, QStringLiteral("저장 실패"));
        EXPECT_FALSE(picker.isVisible());
    });
    EXPECT_EQ(text("lblEmployee_name"), QStringLiteral("강동원"));
    EXPECT_EQ(text("lblemployee_no"), QStringLiteral("E1006"));
    EXPECT_FALSE(terminal.notifier.shown.isEmpty()) << "the database error is shown and logged first";
}

TEST_P(EmployeePicker, CloseChangesNothing)
{
    withPicker([&](QWidget& picker) {
        touchRow(picker, 0);
        clickButtons(picker, {QStringLiteral("Command14")});
    });
    EXPECT_EQ(text("lblEmployee_name"), QStringLiteral("박민수"));
    EXPECT_EQ(workerInDatabase(), QStringLiteral("E1003"));
}

INSTANTIATE_TEST_SUITE_P(Engines, EmployeePicker, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
