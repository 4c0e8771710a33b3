#include "quality/MouldConditionSheet.h"

#include "fixtures/ModalAnswer.h"
#include "production/DayReportFixture.h"
#include "quality/frm_S_test.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

const QString kLocation = QStringLiteral("test");
const QString kToday = QStringLiteral("2026-12-15");
const QString kTomorrow = QStringLiteral("2026-12-16");
// Today's job on 사출기 2호기, whose conditions of today are stored (the demo plant's row).
const QString kStoredJob = QString::fromUtf8(demojob::kToday002.opSeqSub);
// Yesterday's night job on 사출기 5호기, with no conditions stored.
const QString kNewJob = QString::fromUtf8(demojob::kYesterday003.opSeqSub);

// Every field empty but the given ones.
MouldConditionValues valuesWith(std::initializer_list<std::pair<const char*, const char*>> filled)
{
    MouldConditionValues values;
    for (const MouldConditionField& field : mouldConditionFields())
        values.insert(field.column, QString());
    for (const auto& [column, text] : filled)
        values.insert(QString::fromUtf8(column), QString::fromUtf8(text));
    return values;
}

class MouldConditions : public DemoPlantFixture {
protected:
    TxResult save(const QString& opSeqSub, const QString& productCode, const QString& testDate,
                  const MouldConditionValues& values)
    {
        return saveMouldConditions(terminal.db, {opSeqSub, productCode, testDate, values}, kLocation);
    }
    MouldConditionValues loaded(const QString& opSeqSub)
    {
        return loadMouldConditions(terminal.db, opSeqSub, kLocation);
    }
    // A column of the rows of a production row as "test date value", sorted.
    QStringList stored(const QString& opSeqSub, const QString& column)
    {
        Rows rows;
        terminal.db.OpenQuery(
            {QStringLiteral("SELECT test_date, %1 FROM Q_MOLDTEST_RESULT WHERE op_seq_sub = ?").arg(column),
             {opSeqSub}},
            rows);
        QStringList texts;
        for (const QVariantList& row : rows.rows)
            texts << row.value(0).toString() + u' ' +
                         (row.value(1).isNull() ? QStringLiteral("NULL") : QString::number(row.value(1).toDouble()));
        texts.sort();
        return texts;
    }
};

TEST_P(MouldConditions, LoadShowsTheStoredNumbersAndNullsAsEmptyFields)
{
    const MouldConditionValues values = loaded(kStoredJob);
    EXPECT_EQ(values.size(), 44);
    EXPECT_EQ(values.value(QStringLiteral("cylinder1")), QStringLiteral("230"));
    EXPECT_EQ(values.value(QStringLiteral("cylinder5")), QStringLiteral("8.5"));
    EXPECT_EQ(values.value(QStringLiteral("time_h_ju")), QStringLiteral("32.5"));
    EXPECT_EQ(values.value(QStringLiteral("shot_ju1")), QStringLiteral("123"));
    for (const char* null : {"speed5", "time_s_ya", "cv_ju1", "shot_ju2", "gadong_ya3"})
        EXPECT_EQ(values.value(QString::fromUtf8(null)), QString()) << null;
    EXPECT_EQ(loaded(kNewJob), valuesWith({})) << "nothing stored: every field empty";
}

TEST_P(MouldConditions, TheFirstSaveOfADateInsertsTheNumbersAndNullForEmptyFields)
{
    const MouldConditionValues typed = valuesWith({{"cylinder1", "280"},
                                                   {"cylinder2", "275"},
                                                   {"cylinder5", "6."},
                                                   {"sacul1", "+120"},
                                                   {"time_h_ju", "45.5"},
                                                   {"shot_ya1", "96"},
                                                   {"gadong_ya1", "0"}});
    ASSERT_TRUE(save(kNewJob, QStringLiteral("FG1005"), kToday, typed).committed);

    EXPECT_EQ(loaded(kNewJob), valuesWith({{"cylinder1", "280"},
                                           {"cylinder2", "275"},
                                           {"cylinder5", "6"},
                                           {"sacul1", "120"},
                                           {"time_h_ju", "45.5"},
                                           {"shot_ya1", "96"},
                                           {"gadong_ya1", "0"}}));
    EXPECT_EQ(stored(kNewJob, QStringLiteral("cylinder3")), QStringList{kToday + QStringLiteral(" NULL")});
    EXPECT_EQ(value(QStringLiteral("SELECT product_code FROM Q_MOLDTEST_RESULT WHERE op_seq_sub = ?"), {kNewJob}),
              QStringLiteral("FG1005"));
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

TEST_P(MouldConditions, ASecondSaveOfTheDateUpdatesAndEmptyFieldsKeepTheStoredValues)
{
    ASSERT_TRUE(save(kStoredJob, QStringLiteral("SF2001"), kToday,
                     valuesWith({{"cylinder2", "228"}, {"shot_ju2", "245"}, {"gadong_ju2", "125"}}))
                    .committed);

    const MouldConditionValues values = loaded(kStoredJob);
    EXPECT_EQ(values.value(QStringLiteral("cylinder1")), QStringLiteral("230")) << "an empty field keeps its value";
    EXPECT_EQ(values.value(QStringLiteral("cylinder2")), QStringLiteral("228"));
    EXPECT_EQ(values.value(QStringLiteral("shot_ju1")), QStringLiteral("123"));
    EXPECT_EQ(values.value(QStringLiteral("shot_ju2")), QStringLiteral("245"));
    EXPECT_EQ(values.value(QStringLiteral("gadong_ju2")), QStringLiteral("125"));
    EXPECT_EQ(values.value(QStringLiteral("speed5")), QString());
    EXPECT_EQ(stored(kStoredJob, QStringLiteral("cylinder2")), QStringList{kToday + QStringLiteral(" 228")});
}

// The next day's conditions are a row of their own; saving them again changes only that row.
TEST_P(MouldConditions, ALaterDateInsertsASecondRowAndLaterSavesLeaveTheEarlierRow)
{
    ASSERT_TRUE(save(kStoredJob, QStringLiteral("SF2001"), kTomorrow, valuesWith({{"cylinder1", "232"}})).committed);
    EXPECT_EQ(stored(kStoredJob, QStringLiteral("cylinder1")),
              (QStringList{kToday + QStringLiteral(" 230"), kTomorrow + QStringLiteral(" 232")}));
    EXPECT_EQ(loaded(kStoredJob).value(QStringLiteral("cylinder1")), QStringLiteral("232")) << "the latest date shows";
    EXPECT_EQ(loaded(kStoredJob).value(QStringLiteral("cylinder2")), QString()) << "inserted without it";

    ASSERT_TRUE(save(kStoredJob, QStringLiteral("SF2001"), kTomorrow, valuesWith({{"cylinder2", "226"}})).committed);
    EXPECT_EQ(stored(kStoredJob, QStringLiteral("cylinder1")),
              (QStringList{kToday + QStringLiteral(" 230"), kTomorrow + QStringLiteral(" 232")}));
    EXPECT_EQ(stored(kStoredJob, QStringLiteral("cylinder2")),
              (QStringList{kToday + QStringLiteral(" 225"), kTomorrow + QStringLiteral(" 226")}));
}

TEST_P(MouldConditions, AFieldThatIsNoNumberOrTooLargeIsRefusedByNameAndNothingIsWritten)
{
    const struct {
        const char* column;
        const char* text;
        const char* refusal;
    } cases[] = {
        {"cylinder2", "OK", "실린더 온도 H1 값이 숫자가 아닙니다: OK"},
        {"sacul4", "NG", "사출 압력 보압1차 값이 숫자가 아닙니다: NG"},
        {"speed5", "1.2.3", "속도 5번째 값이 숫자가 아닙니다: 1.2.3"},
        {"time_n_ya", "1,200", "냉각 시간 야 값이 숫자가 아닙니다: 1,200"},
        {"gadong_ya3", "NG", "가동 시간 야 3 값이 숫자가 아닙니다: NG"},
        {"mm2", "100000000000000",
         "계량 거리 2차\n입력한 숫자가 너무 큽니다.\n99,999,999,999,999 이하로 입력하여 주십시오."},
    };
    for (const auto& c : cases) {
        for (const QString& job : {kStoredJob, kNewJob}) {
            const TxResult result =
                save(job, QStringLiteral("SF2001"), kToday, valuesWith({{"cylinder1", "240"}, {c.column, c.text}}));
            EXPECT_FALSE(result.committed) << c.column;
            EXPECT_EQ(result.refusal, QString::fromUtf8(c.refusal));
        }
    }
    EXPECT_EQ(stored(kStoredJob, QStringLiteral("cylinder1")), QStringList{kToday + QStringLiteral(" 230")});
    EXPECT_EQ(stored(kNewJob, QStringLiteral("cylinder1")), QStringList());
}

// Another system has written a second row for the same day: the sheet cannot tell which to update.
TEST_P(MouldConditions, TwoRowsOfTheDateAreReportedAndNothingIsWritten)
{
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Q_MOLDTEST_RESULT (op_seq_sub, product_code, test_date, cylinder1)"
                                    " VALUES (?, ?, ?, ?)"),
                     {kStoredJob, QStringLiteral("SF2001"), kToday, 231}));
    const TxResult result =
        save(kStoredJob, QStringLiteral("SF2001"), kToday, valuesWith({{"cylinder1", "240"}, {"mm1", "185"}}));
    EXPECT_FALSE(result.committed);
    EXPECT_EQ(result.refusal,
              QStringLiteral("같은 검사일의 성형조건이 2건 있어 저장할 수 없습니다. 관리자에게 문의하세요."));
    EXPECT_EQ(stored(kStoredJob, QStringLiteral("cylinder1")),
              (QStringList{kToday + QStringLiteral(" 230"), kToday + QStringLiteral(" 231")}));
    EXPECT_EQ(stored(kStoredJob, QStringLiteral("mm1")),
              (QStringList{kToday + QStringLiteral(" 180"), kToday + QStringLiteral(" NULL")}));
}

// The sheet of the running job, driven by touches as the operator works it.
class MouldConditionSheet : public MouldConditions {
protected:
    void SetUp() override
    {
        MouldConditions::SetUp();
        job = loadRunningJob(terminal.db, toJobHandOver(demojob::kToday002), kLocation);
        ASSERT_TRUE(job.isLoaded());
    }

    static QString text(QWidget& sheet, const char* name)
    {
        auto* label = sheet.findChild<QLabel*>(QString::fromUtf8(name));
        return label ? label->text() : QStringLiteral("<missing>");
    }
    // Touches a field and answers the inspection keypad it opens with `keys`.
    static void type(QWidget& sheet, const char* field, const QStringList& keys)
    {
        QString keypad;
        answerNextModal([&](QWidget& open) {
            keypad = open.objectName();
            clickButtons(open, keys);
            if (open.isVisible())
                clickButtons(open, {QStringLiteral("Command14")});
        });
        QTest::mouseClick(sheet.findChild<QLabel*>(QString::fromUtf8(field)), Qt::LeftButton);
        EXPECT_EQ(keypad, QStringLiteral("frmKey2_jaju")) << field;
    }
    // Presses save and answers the information box; its message.
    static QString saveAnswered(QWidget& sheet)
    {
        QString message;
        answerNextModal([&](QWidget& info) {
            message = info.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
            clickButtons(info, {QStringLiteral("Command14")});
        });
        clickButtons(sheet, {QStringLiteral("btnSave")});
        return message;
    }

    RunningJob job;
};

TEST_P(MouldConditionSheet, TouchedFieldsAreTypedOnTheInspectionKeypadAndSavedForToday)
{
    frm_S_test sheet(services, job);
    answerNextModal([&](QWidget& open) {
        EXPECT_EQ(open.windowTitle(), QStringLiteral("성형검사 등록"));
        EXPECT_EQ(text(open, "lblOp_seq_sub"), kStoredJob);
        EXPECT_EQ(text(open, "lblpumbun"), QStringLiteral("86511-AA000"));
        EXPECT_EQ(text(open, "lblproduct_name"), QStringLiteral("프론트 범퍼 커버 (사출)"));
        EXPECT_EQ(text(open, "lblDate"), kToday);
        EXPECT_EQ(text(open, "lbl_cylinder_0"), QStringLiteral("230"));
        EXPECT_EQ(text(open, "lbl_speed_4"), QString());

        // The keypad of a condition, a number, has no words to offer.
        answerNextModal([&](QWidget& keys) {
            EXPECT_EQ(keys.findChild<QPushButton*>(QStringLiteral("cmdOK")), nullptr);
            EXPECT_EQ(keys.findChild<QPushButton*>(QStringLiteral("cmd_NG")), nullptr);
            clickButtons(keys, {QStringLiteral("cmd1"), QStringLiteral("Command14")});
        });
        QTest::mouseClick(open.findChild<QLabel*>(QStringLiteral("lbl_cylinder_1")), Qt::LeftButton);

        type(open, "lbl_cylinder_1",
             {QStringLiteral("cmd2"), QStringLiteral("cmd2"), QStringLiteral("cmd8"), QStringLiteral("Command13")});
        type(open, "lbl_cylinder_0", {QStringLiteral("cmd9"), QStringLiteral("Command14")});
        type(open, "lbl_shot_ju_1",
             {QStringLiteral("cmd2"), QStringLiteral("cmd4"), QStringLiteral("cmd5"), QStringLiteral("Command13")});
        EXPECT_EQ(text(open, "lbl_cylinder_1"), QStringLiteral("228"));
        EXPECT_EQ(text(open, "lbl_cylinder_0"), QString()) << "a cancelled keypad empties the field";
        EXPECT_EQ(saveAnswered(open), QStringLiteral("저장이 완료되었습니다."));
        if (open.isVisible()) {
            ADD_FAILURE() << "a save closes the sheet";
            clickButtons(open, {QStringLiteral("btnCancel")});
        }
    });
    sheet.ask();

    EXPECT_EQ(stored(kStoredJob, QStringLiteral("cylinder1")), QStringList{kToday + QStringLiteral(" 230")});
    EXPECT_EQ(stored(kStoredJob, QStringLiteral("cylinder2")), QStringList{kToday + QStringLiteral(" 228")});
    EXPECT_EQ(stored(kStoredJob, QStringLiteral("shot_ju2")), QStringList{kToday + QStringLiteral(" 245")});

    frm_S_test again(services, job);
    EXPECT_EQ(text(again, "lbl_cylinder_0"), QStringLiteral("230"));
    EXPECT_EQ(text(again, "lbl_cylinder_1"), QStringLiteral("228"));
    EXPECT_EQ(text(again, "lbl_shot_ju_1"), QStringLiteral("245"));
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, MouldConditions, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });
INSTANTIATE_TEST_SUITE_P(Engines, MouldConditionSheet, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
