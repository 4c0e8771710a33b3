#include "data/SharedFunctions.h"
#include "fixtures/ModalAnswer.h"
#include "grid/SpreadView.h"
#include "production/EntryFixture.h"
#include "production/frm_S_badqty.h"

#include <QAbstractButton>
#include <QTest>

namespace {

// Grid columns of the two dialogs (the table's column 0 is the row header).
constexpr int kDefectName = 6;
constexpr int kDefectQty = 7;
constexpr int kDowntimeName = 5;
constexpr int kDowntimeMinutes = 6;

SpreadView* gridOf(QWidget& dialog)
{
    return dialog.findChild<SpreadView*>(QStringLiteral("ss"));
}

int rowNamed(QWidget& dialog, int nameColumn, const QString& name)
{
    SpreadView* grid = gridOf(dialog);
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->item(row, nameColumn).text() == name)
            return row;
    }
    ADD_FAILURE() << "no row " << name.toStdString();
    return 0;
}

QString cell(QWidget& dialog, int row, int column)
{
    return gridOf(dialog)->item(row, column).text();
}

// Touches a cell; when it opens the keypad, types `digits` and confirms (nothing: cancels).
void touchCell(QWidget& dialog, int row, int column, const std::optional<QString>& digits, bool expectKeypad = true)
{
    SpreadView* grid = gridOf(dialog);
    bool keypad = false;
    if (expectKeypad) {
        answerNextModal([&](QWidget& keys) {
            keypad = keys.objectName() == QStringLiteral("frmKey2");
            QStringList presses;
            for (const QChar digit : digits.value_or(QString()))
                presses << QStringLiteral("cmd") + digit;
            presses << (digits ? QStringLiteral("Command13") : QStringLiteral("Command14"));
            clickButtons(keys, presses);
        });
    }
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
    EXPECT_EQ(keypad, expectKeypad);
}

QString textOf(QWidget& dialog, const char* name)
{
    auto* label = dialog.findChild<QLabel*>(QString::fromUtf8(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

// The defect dialog on its own with a job of the demo plant, as the day report will open it.
class DefectDialog : public EntryTest {
protected:
    void TearDown() override { EXPECT_EQ(consoleWarnings.unfilledGridColumns(), QStringList()); }

    // Opens the dialog, hands it to `use` while it is open and returns its answer.
    std::optional<int> withDialog(const std::function<void(QWidget& dialog)>& use)
    {
        frm_S_badqty dialog(services, job);
        bool opened = false;
        answerNextModal([&](QWidget& shown) {
            opened = &shown == &dialog;
            use(shown);
            if (shown.isVisible())
                clickButtons(shown, {QStringLiteral("Command14")});
        });
        const std::optional<int> answer = dialog.ask();
        EXPECT_TRUE(opened);
        return answer;
    }

    ConsoleWarnings consoleWarnings;
};

TEST_P(DefectDialog, ListsTheProcessCodesAndSavesTheTypedQuantities)
{
    const std::optional<int> saved = withDialog([&](QWidget& dialog) {
        EXPECT_EQ(gridOf(dialog)->rowCount(), 9) << "the codes of 사출";
        const int silver = rowNamed(dialog, kDefectName, QStringLiteral("은줄(실버)"));
        EXPECT_EQ(cell(dialog, silver, kDefectQty), QStringLiteral("3"));
        EXPECT_EQ(textOf(dialog, "txtBad_cnt"), QStringLiteral("0")) << "the job's 3 defects all have a code";
        EXPECT_EQ(textOf(dialog, "txtBad_Total_cnt"), QStringLiteral("3"));

        const int shortShot = rowNamed(dialog, kDefectName, QStringLiteral("미성형"));
        touchCell(dialog, shortShot, kDefectName, std::nullopt, false);
        touchCell(dialog, shortShot, kDefectQty, QStringLiteral("12"));
        EXPECT_EQ(cell(dialog, shortShot, kDefectQty), QStringLiteral("12"));
        touchCell(dialog, silver, kDefectQty, std::nullopt);
        EXPECT_EQ(cell(dialog, silver, kDefectQty), QStringLiteral("3")) << "a cancelled keypad changes nothing";
        EXPECT_EQ(textOf(dialog, "txtBad_Total_cnt"), QStringLiteral("15"));
        EXPECT_EQ(textOf(dialog, "txtBad_cnt"), QStringLiteral("+12 추가")) << "new defects, not a shortfall";
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("txtBad_cnt"))->palette().color(QPalette::WindowText),
                  QColor(0, 0, 176));

        // A remark is typed on the on-screen keyboard.
        answerNextModal([](QWidget& keyboard) {
            EXPECT_EQ(keyboard.objectName(), QStringLiteral("frmKey2_EnglishandNum"));
            clickButtons(keyboard, {QStringLiteral("cmdg"), QStringLiteral("cmd1"), QStringLiteral("Command13")});
        });
        touchCell(dialog, shortShot, kDefectQty + 1, std::nullopt, false);
        EXPECT_EQ(cell(dialog, shortShot, kDefectQty + 1), QStringLiteral("G1"));

        clickButtons(dialog, {QStringLiteral("cmdSave")});
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(saved, std::optional<int>(15));
    EXPECT_EQ(storedDefects(), (QMap<QString, int>{{"BD01", 12}, {"BD04", 3}}));
    EXPECT_EQ(reloadedDefectCount(), 15);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());

    // Opened again, the dialog shows what was saved; setting a code back to 0 removes it.
    job.bad = 15;
    const std::optional<int> again = withDialog([&](QWidget& dialog) {
        const int shortShot = rowNamed(dialog, kDefectName, QStringLiteral("미성형"));
        EXPECT_EQ(cell(dialog, shortShot, kDefectQty), QStringLiteral("12"));
        EXPECT_EQ(textOf(dialog, "txtBad_cnt"), QStringLiteral("0"));
        touchCell(dialog, rowNamed(dialog, kDefectName, QStringLiteral("은줄(실버)")), kDefectQty, QStringLiteral("0"));
        clickButtons(dialog, {QStringLiteral("cmdSave")});
    });
    EXPECT_EQ(again, std::optional<int>(12));
    EXPECT_EQ(storedDefects(), (QMap<QString, int>{{"BD01", 12}}));
}

// A quantity past what the defect count column holds is refused in the dialog, the cell unchanged,
// and a total of several codes past it saves nothing.
TEST_P(DefectDialog, AQuantityPast32BitsIsRefused)
{
    withDialog([&](QWidget& dialog) {
        const int silver = rowNamed(dialog, kDefectName, QStringLiteral("은줄(실버)"));
        QString shown;
        {
            ModalAnswers answers({[&](QWidget& keys) {
                                      clickButtons(keys, {"cmd3", "cmd0", "cmd0", "cmd0", "cmd0", "cmd0", "cmd0",
                                                          "cmd0", "cmd0", "cmd0", "Command13"});
                                  },
                                  [&](QWidget& box) {
                                      shown = box.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
                                      clickButtons(box, {QStringLiteral("Command14")});
                                  }});
            SpreadView* grid = gridOf(dialog);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualItemRect(grid->item(silver, kDefectQty)).center());
        }
        EXPECT_EQ(shown, kCountTooLarge);
        EXPECT_EQ(cell(dialog, silver, kDefectQty), QStringLiteral("3"));
    });
    const DefectSave sum =
        saveDefects(terminal.db, job,
                    {{QStringLiteral("BD01"), 2000000000, QString()}, {QStringLiteral("BD04"), 2000000000, QString()}},
                    signIn.gEmployeeNo, terminal.clock.now(), QStringLiteral("test"));
    EXPECT_EQ(sum.result.refusal, kCountTooLarge);
    EXPECT_EQ(storedDefects(), (QMap<QString, int>{{"BD04", 3}}));
}

TEST_P(DefectDialog, CloseSavesNothing)
{
    const std::optional<int> answer = withDialog([&](QWidget& dialog) {
        touchCell(dialog, rowNamed(dialog, kDefectName, QStringLiteral("미성형")), kDefectQty, QStringLiteral("7"));
        clickButtons(dialog, {QStringLiteral("Command14")});
    });
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(storedDefects(), (QMap<QString, int>{{"BD04", 3}}));
    EXPECT_EQ(reloadedDefectCount(), 3);
}

TEST_P(DefectDialog, AFailedSaveIsReportedAndKeepsTheEntries)
{
    const std::optional<int> answer = withDialog([&](QWidget& dialog) {
        const int shortShot = rowNamed(dialog, kDefectName, QStringLiteral("미성형"));
        touchCell(dialog, shortShot, kDefectQty, QStringLiteral("4"));
        ASSERT_TRUE(exec(QStringLiteral("DROP TABLE P_BADQTY")));
        QString message;
        answerNextModal([&](QWidget& info) {
            message = info.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
            clickButtons(info, {QStringLiteral("Command14")});
        });
        clickButtons(dialog, {QStringLiteral("cmdSave")});
        EXPECT_EQ(message, QStringLiteral("저장 실패"));
        EXPECT_TRUE(dialog.isVisible()) << "the operator can try again";
        EXPECT_EQ(cell(dialog, shortShot, kDefectQty), QStringLiteral("4"));
    });
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(savedDefectCount(), 3);
    EXPECT_FALSE(terminal.notifier.shown.isEmpty()) << "the database error is shown and logged first";
}

INSTANTIATE_TEST_SUITE_P(Engines, DefectDialog, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

// The day report's downtime: the dialog behind 비가동 등록, and the hidden stop and run buttons.
class DayReportDowntime : public DayReportTest {
protected:
    void SetUp() override
    {
        DayReportTest::SetUp();
        signIn.gEmployeeNo = QStringLiteral("E1001");
        screen->show();
        handOver(demojob::kToday002);
    }

    // Touches 비가동 등록 and hands the dialog to `use` while it is open.
    void withDialog(const std::function<void(QWidget& dialog)>& use)
    {
        bool opened = false;
        answerNextModal([&](QWidget& dialog) {
            opened = dialog.objectName() == QStringLiteral("frm_S_bigadong2");
            use(dialog);
            if (dialog.isVisible())
                clickButtons(dialog, {QStringLiteral("Command14")});
        });
        clickButtons(*screen, {QStringLiteral("btnBigadong")});
        EXPECT_TRUE(opened);
    }

    QMap<QString, int> minutesByCode()
    {
        Rows rows;
        terminal.db.OpenQuery({QStringLiteral("SELECT bigadong_code, min FROM P_BIGADONG WHERE op_seq_sub = ?"),
                               {QString::fromUtf8(demojob::kToday002.opSeqSub)}},
                              rows);
        QMap<QString, int> minutes;
        for (const QVariantList& row : rows.rows)
            minutes[row.value(0).toString()] += row.value(1).toInt();
        return minutes;
    }
    QString machineFlag()
    {
        return value(QStringLiteral("SELECT bigadong FROM REAL_TIME WHERE equipment_code = 'R002'")).toString();
    }
    QAbstractButton* button(const char* name) { return screen->findChild<QAbstractButton*>(QString::fromUtf8(name)); }
};

TEST_P(DayReportDowntime, TheDialogListsEveryCodeAndSavesTheTypedMinutes)
{
    withDialog([&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "lblOp_seq_sub"), QString::fromUtf8(demojob::kToday002.opSeqSub));
        EXPECT_EQ(textOf(dialog, "lblEquipment_code"), QStringLiteral("R002"));
        EXPECT_EQ(textOf(dialog, "lblprocess_code"), QStringLiteral("PR10"));
        EXPECT_EQ(textOf(dialog, "lblProduct_code"), QStringLiteral("SF2001"));
        EXPECT_EQ(textOf(dialog, "lblEmployee_su"), QStringLiteral("1"));
        EXPECT_EQ(gridOf(dialog)->rowCount(), 8);
        const int preparation = rowNamed(dialog, kDowntimeName, QStringLiteral("작업 준비"));
        EXPECT_EQ(cell(dialog, preparation, kDowntimeMinutes), QStringLiteral("0"));
        EXPECT_EQ(cell(dialog, preparation, kDowntimeMinutes + 1), QStringLiteral("15")) << "a stop period's";
        touchCell(dialog, rowNamed(dialog, kDowntimeName, QStringLiteral("설비 고장")), kDowntimeMinutes,
                  QStringLiteral("25"));
        clickButtons(dialog, {QStringLiteral("cmdSave")});
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(minutesByCode(), (QMap<QString, int>{{"BG02", 25}, {"BG07", 15}}));
    EXPECT_EQ(text("lblBad_Cnt"), QStringLiteral("3")) << "nothing on the day report changes";
}

TEST_P(DayReportDowntime, WithoutCodesSaveClosesAndWritesNothing)
{
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM B_BIGADONG")));
    withDialog([&](QWidget& dialog) {
        EXPECT_EQ(gridOf(dialog)->rowCount(), 0);
        clickButtons(dialog, {QStringLiteral("cmdSave")});
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(minutesByCode(), (QMap<QString, int>{{"BG07", 15}}));
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

TEST_P(DayReportDowntime, StopAndRunFlagTheMachineAndStopOpensTheDowntimeReport)
{
    ASSERT_FALSE(button("btnBigadong_s")->isVisible());
    screen->lvSerchSQL = QStringLiteral("PR10");
    button("btnBigadong_s")->click();
    EXPECT_EQ(navigator.reportsShown, QList<ReportScreen>{ReportScreen::Downtime});
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
    EXPECT_EQ(machineFlag(), QStringLiteral("TRUE"));
    EXPECT_FALSE(button("btnBigadong_s")->isEnabled());
    EXPECT_TRUE(button("btnBigadong_e")->isEnabled());
    EXPECT_TRUE(screen->lvSerchSQL.isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM P_BIGADONG WHERE op_seq_sub = ? AND etime IS NULL"),
                    {QString::fromUtf8(demojob::kToday002.opSeqSub)})
                  .toInt(),
              1);

    button("btnBigadong_e")->click();
    EXPECT_EQ(machineFlag(), QStringLiteral("FALSE"));
    EXPECT_TRUE(button("btnBigadong_s")->isEnabled());
    EXPECT_FALSE(button("btnBigadong_e")->isEnabled());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM P_BIGADONG WHERE op_seq_sub = ? AND etime IS NULL"),
                    {QString::fromUtf8(demojob::kToday002.opSeqSub)})
                  .toInt(),
              0);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// A stop without a reason is named above the codes; a touch on a code's name makes it the reason,
// saved with the typed minutes. Without a waiting stop the dialog names none.
TEST_P(DayReportDowntime, AStopWithoutAReasonTakesTheTouchedCode)
{
    withDialog([&](QWidget& dialog) { EXPECT_EQ(textOf(dialog, "lblStopPeriod"), QStringLiteral("<missing>")); });
    button("btnBigadong_s")->click();
    button("btnBigadong_e")->click();
    withDialog([&](QWidget& dialog) {
        EXPECT_TRUE(textOf(dialog, "lblStopPeriod").startsWith(QStringLiteral("설비 정지 ")));
        EXPECT_TRUE(textOf(dialog, "lblStopPeriod").endsWith(QStringLiteral("→ 사유를 선택하세요")));
        touchCell(dialog, rowNamed(dialog, kDowntimeName, QStringLiteral("자재 대기")), kDowntimeName, {}, false);
        EXPECT_TRUE(textOf(dialog, "lblStopPeriod").endsWith(QStringLiteral("→ 자재 대기")));
        touchCell(dialog, rowNamed(dialog, kDowntimeName, QStringLiteral("설비 고장")), kDowntimeMinutes,
                  QStringLiteral("25"));
        clickButtons(dialog, {QStringLiteral("cmdSave")});
        EXPECT_FALSE(dialog.isVisible());
    });
    const QMap<QString, int> minutes = minutesByCode();
    EXPECT_EQ(minutes.value(QStringLiteral("BG02")), 25);
    EXPECT_TRUE(minutes.contains(QStringLiteral("BG03"))) << "the stop's reason";
    EXPECT_FALSE(minutes.contains(QString())) << "no stop waits any more";
    withDialog([&](QWidget& dialog) { EXPECT_EQ(textOf(dialog, "lblStopPeriod"), QStringLiteral("<missing>")); });
}

// The keypad of a defect quantity opens beside the row being entered: the row's code name and the
// touched cell stay in sight, for a row near the top as for one near the bottom.
TEST_P(DayReportDowntime, TheKeypadOpensBesideTheRowBeingEntered)
{
    screen->resize(1280, 1024);
    answerNextModal([&](QWidget& dialog) {
        SpreadView* grid = gridOf(dialog);
        for (const int row : {0, grid->rowCount() - 1}) {
            const auto globalRect = [&](int column) {
                const QRect cell = grid->visualItemRect(grid->item(row, column));
                return QRect(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
            };
            QRect keypad;
            answerNextModal([&](QWidget& keys) {
                keypad = keys.frameGeometry();
                clickButtons(keys, {QStringLiteral("Command14")});
            });
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualItemRect(grid->item(row, kDefectQty)).center());
            ASSERT_FALSE(keypad.isNull()) << row;
            EXPECT_FALSE(keypad.intersects(globalRect(kDefectName))) << "row " << row << ": its name";
            EXPECT_FALSE(keypad.intersects(globalRect(kDefectQty))) << "row " << row << ": its quantity";
        }
        clickButtons(dialog, {QStringLiteral("Command14")});
    });
    QTest::mouseClick(screen->findChild<QLabel*>(QStringLiteral("lblBad_Cnt")), Qt::LeftButton);
}

// A dialog whose list could not be read (the server went away) says so at 저장 and saves nothing:
// saved, its empty list would mean "no defects" or "no downtime".
TEST_P(DayReportDowntime, ADialogWhoseListCouldNotBeReadSavesNothing)
{
    const struct {
        const char* dialog;
        const char* opener;
        const char* listTable;
    } cases[] = {
        {"frm_S_badqty", "lblBad_Cnt", "B_PROCESSBAD1"},
        {"frm_S_bigadong2", "btnBigadong", "B_BIGADONG"},
    };
    const auto rows = [&](const char* table) {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE op_seq_sub = ?").arg(QString::fromUtf8(table)),
                     {QString::fromUtf8(demojob::kToday002.opSeqSub)})
            .toInt();
    };
    const int defects = rows("P_BADQTY");
    const int downtime = rows("P_BIGADONG");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        ASSERT_TRUE(exec(QStringLiteral("DROP TABLE %1").arg(QString::fromUtf8(c.listTable))));
        terminal.notifier.shown.clear();
        QString shown;
        bool stayedOpen = false;
        answerNextModal([&](QWidget& dialog) {
            EXPECT_EQ(dialog.objectName(), QString::fromUtf8(c.dialog));
            answerNextModal(readInformation(shown));
            clickButtons(dialog, {QStringLiteral("cmdSave")});
            stayedOpen = dialog.isVisible();
            clickButtons(dialog, {QStringLiteral("Command14")});
        });
        if (auto* opener = screen->findChild<QLabel*>(QString::fromUtf8(c.opener)))
            QTest::mouseClick(opener, Qt::LeftButton);
        else
            clickButtons(*screen, {QString::fromUtf8(c.opener)});
        EXPECT_FALSE(terminal.notifier.shown.isEmpty()) << "the failed read is shown when the dialog opens";
        EXPECT_EQ(shown, kListNotRead);
        EXPECT_TRUE(stayedOpen);
    }
    EXPECT_EQ(rows("P_BADQTY"), defects);
    EXPECT_EQ(rows("P_BIGADONG"), downtime);
    EXPECT_EQ(text("lblBad_Cnt"), QStringLiteral("3"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DayReportDowntime, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
