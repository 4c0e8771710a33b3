#include "workorders/EmployeePicker.h"

#include "data/SqlServerDialect.h"
#include "fixtures/ModalAnswer.h"
#include "fixtures/TsqlCheck.h"
#include "input/TouchLabel.h"
#include "production/DayReportFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

TEST(EmployeePickerStatements, ParseAsTsql)
{
    EXPECT_TRUE(isStrictTsql(StatementList{employeeSearchQuery(QString(), QString()),
                                           employeeSearchQuery(QStringLiteral("김"), QStringLiteral("E1")),
                                           jobWorkerUpdate(QStringLiteral("1"), QStringLiteral("E1"))}));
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
        auto* grid = picker.findChild<QTableWidget*>(QStringLiteral("ss"));
        QStringList texts;
        for (int row = 0; row < grid->rowCount(); ++row)
            texts << grid->item(row, col)->text();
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
        auto* grid = picker.findChild<QTableWidget*>(QStringLiteral("ss"));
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
