#include "data/SharedFunctions.h"
#include "fixtures/ModalAnswer.h"
#include "grid/SpreadView.h"
#include "input/TouchButton.h"
#include "production/DayReportFixture.h"

#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

using Answer = ModalAnswer;

// Answers the cancel confirmation: "Command14" confirms, "Command1" declines.
Answer confirmation(const char* button, QString& question)
{
    return [button, &question](QWidget& box) {
        EXPECT_EQ(box.objectName(), QStringLiteral("frm_MSG_004"));
        question = box.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
        clickButtons(box, {QString::fromUtf8(button)});
    };
}

class DayReportCounts : public DayReportTest {
protected:
    void SetUp() override
    {
        DayReportTest::SetUp();
        screen->resize(1280, 1024);
        screen->show();
    }

    void clickField(const char* name) { QTest::mouseClick(label(name), Qt::LeftButton); }
    // One beat of the screen's clock, `seconds` after the last.
    void tick(int seconds = 1)
    {
        terminal.clock.advanceSeconds(seconds);
        QMetaObject::invokeMethod(screen->findChild<QTimer*>(QStringLiteral("Timer1")), "timeout",
                                  Qt::DirectConnection);
    }
    QStringList counts() const { return {text("lblOk_Cnt"), text("lblBad_Cnt"), text("lblJakup_Cnt")}; }
    // Timer2 running, Shape4's colour, CmdCN and CmdST enabled.
    QString link() const
    {
        const bool running = screen->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive();
        const QColor shape = screen->findChild<QFrame*>(QStringLiteral("Shape4"))->palette().color(QPalette::Window);
        const auto enabled = [&](const char* name) {
            return screen->findChild<QPushButton*>(QString::fromUtf8(name))->isEnabled() ? "on" : "off";
        };
        return QStringLiteral("%1 %2 CN:%3 ST:%4")
            .arg(running ? "linked" : "not linked", shape == QColor(0, 0, 255) ? "blue" : shape.name(),
                 enabled("CmdCN"), enabled("CmdST"));
    }
    QVariant stored(const char* column)
    {
        return value(QStringLiteral("SELECT %1 FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?").arg(column),
                     {QString::fromUtf8(demojob::kToday002.opSeqSub)});
    }
    QString orderState(const char* seq)
    {
        return value(QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE seq = ?"), {QString::fromUtf8(seq)})
            .toString();
    }

    static inline const QString kLinked = QStringLiteral("linked blue CN:off ST:on");
    static inline const QString kNotLinked = QStringLiteral("not linked #ff0000 CN:on ST:off");
};

// A number no column can hold is refused with a word, and nothing changes: the good count (32-bit
// counts) and a lot's quantity (a decimal of 14 digits before the point).
TEST_P(DayReportCounts, ANumberNoColumnHoldsIsRefused)
{
    handOver(demojob::kToday002);
    auto* lots = screen->findChild<SpreadView*>(QStringLiteral("ss"));
    ASSERT_GT(lots->rowCount(), 0);
    constexpr int kLotQuantity = 10; // after the row header and nine lot columns
    const QString lotQuantity = lots->item(0, kLotQuantity).text();
    const struct {
        const char* name;
        std::function<void()> touch;
        const char* typed;
        QString refusal;
    } cases[] = {
        {"good count", [&] { clickField("lblOk_Cnt"); }, "99999999999", kCountTooLarge},
        {"lot quantity",
         [&] {
             QTest::mouseClick(lots->viewport(), Qt::LeftButton, {},
                               lots->visualItemRect(lots->item(0, kLotQuantity)).center());
         },
         "100000000000000", kNumberTooLarge},
    };
    for (const auto& c : cases) {
        QString shown;
        {
            ModalAnswers answers({typeOnKeypad(QString::fromUtf8(c.typed)), readInformation(shown)});
            c.touch();
        }
        EXPECT_EQ(shown, c.refusal) << c.name;
        EXPECT_EQ(counts(), QStringList({"120", "3", "123"})) << c.name;
        EXPECT_EQ(lots->item(0, kLotQuantity).text(), lotQuantity) << c.name;
    }
}

// A good count typed and not saved outlives going to another job and back (the list, a machine
// button); a save of the job meanwhile makes it go, since that save booked what it booked.
TEST_P(DayReportCounts, ATypedCountOutlivesAReloadOfItsJob)
{
    const auto typeGood = [&](const char* digits) {
        ModalAnswers answers({typeOnKeypad(QString::fromUtf8(digits))});
        clickField("lblOk_Cnt");
    };
    handOver(demojob::kToday002); // 120 good and 3 defective saved
    typeGood("150");
    handOver(demojob::kToday003);
    handOver(demojob::kToday002);
    EXPECT_EQ(counts(), QStringList({"150", "3", "153"}));

    typeGood("160");
    handOver(demojob::kToday003);
    ASSERT_TRUE(exec(QStringLiteral("UPDATE P_SANGSAN_MASTER SET qty = 130 WHERE op_seq_sub = ?"),
                     {QString::fromUtf8(demojob::kToday002.opSeqSub)}));
    handOver(demojob::kToday002);
    EXPECT_EQ(counts(), QStringList({"130", "3", "133"}));
}

// A good count below what was saved would book material for units never made: it is refused, and
// the count stays.
TEST_P(DayReportCounts, ACountBelowTheSavedOneIsRefused)
{
    handOver(demojob::kToday002); // 120 good and 3 defective saved
    QString shown;
    {
        ModalAnswers answers({typeOnKeypad(QStringLiteral("100")), readInformation(shown)});
        clickField("lblOk_Cnt");
    }
    EXPECT_EQ(shown, QStringLiteral("저장된 수량보다 적게 입력할 수 없습니다.\n(저장된 양품 120)"));
    EXPECT_EQ(counts(), QStringList({"120", "3", "123"}));
}

// A good count beyond what the order still needs is taken only once the operator says so: today's
// job, 400 ordered, 120 good and 3 defective saved.
TEST_P(DayReportCounts, ACountBeyondTheOrderIsAskedFirst)
{
    handOver(demojob::kToday002);
    const struct {
        const char* typed;
        const char* answer; // the question's button, or nullptr when nothing is asked
        const char* good;
    } steps[] = {
        {"397", nullptr, "397"},    // 397 + 3 is the order
        {"500", "Command1", "397"}, // declined: the count stays
        {"500", "Command14", "500"},
    };
    for (const auto& s : steps) {
        QString question;
        std::vector<Answer> answers{typeOnKeypad(QString::fromUtf8(s.typed))};
        if (s.answer)
            answers.push_back(confirmation(s.answer, question));
        {
            ModalAnswers sequence(std::move(answers));
            clickField("lblOk_Cnt");
        }
        EXPECT_EQ(question, s.answer ? QStringLiteral("지시수량을 초과합니다. 계속하시겠습니까?") : QString())
            << s.typed;
        EXPECT_EQ(text("lblOk_Cnt"), QString::fromUtf8(s.good)) << s.typed;
    }
}

// Good count on the keypad, cancelled keypads, the clock and the hidden link buttons, step by step
// on today's job of 120 good and 3 defective.
TEST_P(DayReportCounts, TheGoodCountLeadsOnceTypedAndACancelledKeypadLinksAgain)
{
    handOver(demojob::kToday002);
    EXPECT_EQ(link(), kLinked);
    tick();
    EXPECT_EQ(counts(), QStringList({"120", "3", "123"})) << "linked: good stays until the defects change";
    EXPECT_EQ(text("lblMin"), QStringLiteral("80분"));
    EXPECT_EQ(text("lblProgress"), QStringLiteral("43%"));

    // Another production row of the order is saved meanwhile: the entry refreshes the totals at once.
    ASSERT_TRUE(exec(QStringLiteral(
        "INSERT INTO P_SANGSAN_MASTER (prod_no, seq, op_seq, op_seq_sub, process_code, equipment_code, product_code,"
        " qty, bad_qty, sdate, stime) VALUES ('20261215002', '20261215002001', '20261215009', '20261215009001',"
        " 'PR10', 'R002', 'SF2001', 40, 2, '2026-12-15', '06:00')")));
    const struct {
        const char* step;
        std::function<void()> act;
        QStringList counts;
        QString link;
        const char* progress;
    } steps[] = {
        {"good count typed",
         [&] {
             ModalAnswers answers({typeOnKeypad(QStringLiteral("150"))});
             clickField("lblOk_Cnt");
         },
         {"150", "3", "153"},
         kNotLinked,
         "54%"},
        {"a beat derives produced from good", [&] { tick(); }, {"150", "3", "153"}, kNotLinked, "54%"},
        {"cancelled keypad",
         [&] {
             ModalAnswers answers({typeOnKeypad(QString())});
             clickField("lblOk_Cnt");
         },
         {"150", "3", "153"},
         kLinked,
         "54%"},
        {"a beat derives good from produced", [&] { tick(); }, {"150", "3", "153"}, kLinked, "54%"},
        {"typed again, with leading zeros",
         [&] {
             ModalAnswers answers({typeOnKeypad(QStringLiteral("0190"))});
             clickField("lblOk_Cnt");
         },
         {"190", "3", "193"},
         kNotLinked,
         "68%"},
        {"CmdCN links",
         [&] { screen->findChild<QPushButton*>(QStringLiteral("CmdCN"))->click(); },
         {"190", "3", "193"},
         kLinked,
         "68%"},
        {"CmdST unlinks",
         [&] { screen->findChild<QPushButton*>(QStringLiteral("CmdST"))->click(); },
         {"190", "3", "193"},
         kNotLinked,
         "68%"},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(counts(), s.counts) << s.step;
        EXPECT_EQ(link(), s.link) << s.step;
        EXPECT_EQ(text("lblProgress"), QString::fromUtf8(s.progress)) << s.step;
    }
    EXPECT_EQ(text("lbl_okcnt2"), QStringLiteral("160"));
    EXPECT_EQ(text("lbl_badcnt2"), QStringLiteral("5"));
    EXPECT_EQ(stored("qty").toInt(), 120) << "counts reach the database with the next save";
}

TEST_P(DayReportCounts, WithoutAJobTheCountAndCorrectionFieldsOpenNothing)
{
    handOver(demojob::kYesterday001Finished);
    EXPECT_EQ(link(), kNotLinked);
    int opened = 0;
    for (const char* name : {"lblOk_Cnt", "lblJakupsu", "lblStTime", "lblEdTime"}) {
        QTimer::singleShot(0, screen.get(), [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++opened;
                modal->close();
            }
        });
        clickField(name);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(opened, 0);
    tick();
    EXPECT_EQ(text("lblMin"), QString());
    EXPECT_EQ(counts(), QStringList({"0", "0", "0"}));
}

// Key sequences on the two time keypads, opened from the day report's start and end times.
TEST_P(DayReportCounts, TimeKeypadsCopyOnlyACheckedTime)
{
    const struct {
        const char* field;
        const char* keypad;
        const char* entry;
        const char* wrong;
    } keypads[] = {
        {"lblStTime", "frm_S_starttime", "lblStarttime", "시작시간이 잘못 입력되었습니다."},
        {"lblEdTime", "frm_S_endtime", "lblEndtime", "종료시간이 잘못 입력되었습니다."},
    };
    // Keys: digits, "<" back-space, "S" apply, "C" close.
    const struct {
        const char* keys;
        bool wrongShown;
        const char* copied; // nullptr: the field stays as it was
    } cases[] = {
        {"0730S", false, "07:30"}, {"2359S", false, "23:59"},          {"730S", false, nullptr},
        {"S", false, nullptr},     {"1230<S", false, nullptr},         {"2400SC", true, nullptr},
        {"1975SC", true, nullptr}, {"2400S<<<<<2215S", true, "22:15"}, {"1975S<<55S", true, "19:55"},
        {"0730C", false, nullptr},
    };
    handOver(demojob::kToday002);
    for (const auto& k : keypads) {
        for (const auto& c : cases) {
            const QString before = text(k.field);
            terminal.notifier.shown.clear();
            bool open = false;
            {
                ModalAnswers answers({[&](QWidget& pad) {
                    EXPECT_EQ(pad.objectName(), QString::fromUtf8(k.keypad));
                    EXPECT_EQ(pad.findChild<QLabel*>(QStringLiteral("lblOp_seq_sub"))->text(),
                              QString::fromUtf8(demojob::kToday002.opSeqSub));
                    auto* entry = pad.findChild<QLabel*>(QString::fromUtf8(k.entry));
                    for (const char key : std::string_view(c.keys)) {
                        const QString name = key == '<'   ? QStringLiteral("cmdBackSpace")
                                             : key == 'S' ? QStringLiteral("cmdSave")
                                             : key == 'C' ? QStringLiteral("Command14")
                                                          : QStringLiteral("cmdNum_") + QChar::fromLatin1(key);
                        clickButtons(pad, {name});
                    }
                    open = pad.isVisible();
                    if (open)
                        clickButtons(pad, {QStringLiteral("Command14")});
                }});
                clickField(k.field);
            }
            const QString name = QStringLiteral("%1 %2").arg(k.keypad, c.keys);
            EXPECT_FALSE(open) << qPrintable(name);
            EXPECT_EQ(text(k.field), c.copied ? QString::fromUtf8(c.copied) : before) << qPrintable(name);
            ASSERT_EQ(terminal.notifier.shown.size(), c.wrongShown ? 1 : 0) << qPrintable(name);
            if (c.wrongShown) {
                EXPECT_EQ(terminal.notifier.shown[0].title, QStringLiteral("입력오류"));
                EXPECT_EQ(terminal.notifier.shown[0].text, QString::fromUtf8(k.wrong));
                EXPECT_EQ(terminal.notifier.shown[0].icon, Notifier::Icon::Error);
            }
        }
    }
    EXPECT_EQ(stored("stime").toString(), QStringLiteral("08:10")) << "times reach the database with the next save";
}

// After the "입력오류" message the keypad is still open with the wrong entry, ready to be corrected.
TEST_P(DayReportCounts, AWrongTimeKeepsTheKeypadOpenWithItsEntry)
{
    handOver(demojob::kToday002);
    for (const auto& [field, entryName] :
         {std::pair{"lblStTime", "lblStarttime"}, std::pair{"lblEdTime", "lblEndtime"}}) {
        QString afterSave;
        bool openAfterSave = false;
        {
            ModalAnswers answers({[&](QWidget& pad) {
                clickButtons(pad, {"cmdNum_2", "cmdNum_4", "cmdNum_0", "cmdNum_0", "cmdSave"});
                afterSave = pad.findChild<QLabel*>(QString::fromUtf8(entryName))->text();
                openAfterSave = pad.isVisible();
                clickButtons(pad, {"Command14"});
            }});
            clickField(field);
        }
        EXPECT_TRUE(openAfterSave) << field;
        EXPECT_EQ(afterSave, QStringLiteral("24:00")) << field;
    }
    EXPECT_EQ(text("lblStTime"), QStringLiteral("08:10"));
    EXPECT_EQ(text("lblEdTime"), QString());
}

// Elapsed minutes follow the clock, the start time and the end time as corrected on the keypads.
TEST_P(DayReportCounts, ElapsedMinutesFollowTheClockAndTheCorrectedTimes)
{
    const auto typeTime = [&](const char* field, const QStringList& keys) {
        ModalAnswers answers({[&](QWidget& pad) { clickButtons(pad, keys + QStringList{"cmdSave"}); }});
        clickField(field);
    };
    handOver(demojob::kToday002);
    EXPECT_EQ(text("lblMin"), QStringLiteral("80분")) << "shown with the job, 08:10 to 09:30";
    tick(59);
    EXPECT_EQ(text("lblMin"), QStringLiteral("80분"));
    tick(1);
    EXPECT_EQ(text("lblMin"), QStringLiteral("81분"));
    typeTime("lblStTime", {"cmdNum_0", "cmdNum_7", "cmdNum_3", "cmdNum_0"});
    tick();
    EXPECT_EQ(text("lblMin"), QStringLiteral("121분"));
    typeTime("lblEdTime", {"cmdNum_1", "cmdNum_7", "cmdNum_4", "cmdNum_5"});
    tick(3600);
    EXPECT_EQ(text("lblMin"), QStringLiteral("615분")) << "a day job with an end time: start to end";

    // Yesterday's night job: to the end typed for this morning, over midnight, whatever the clock.
    handOver(demojob::kYesterday003);
    const QDateTime start(QDate::fromString(text("lblStDate"), Qt::ISODate),
                          QTime::fromString(text("lblStTime"), QStringLiteral("HH:mm")));
    ASSERT_TRUE(start.isValid() && start.time() > QTime(6, 0));
    typeTime("lblEdTime", {"cmdNum_0", "cmdNum_6", "cmdNum_0", "cmdNum_0"});
    const QString toTheEnd =
        QString::number(start.secsTo(QDateTime(start.date().addDays(1), QTime(6, 0))) / 60) + QStringLiteral("분");
    tick();
    EXPECT_EQ(text("lblMin"), toTheEnd);
    tick(600);
    EXPECT_EQ(text("lblMin"), toTheEnd) << "the clock goes on, the minutes stay";
}

TEST_P(DayReportCounts, CrewSizeIsSavedAtOnce)
{
    handOver(demojob::kToday002);
    {
        ModalAnswers answers({typeOnKeypad(QStringLiteral("03"))});
        clickField("lblJakupsu");
    }
    EXPECT_EQ(text("lblJakupsu"), QStringLiteral("3"));
    EXPECT_EQ(stored("employee_su").toInt(), 3);
    {
        ModalAnswers answers({typeOnKeypad(QString())});
        clickField("lblJakupsu");
    }
    EXPECT_EQ(text("lblJakupsu"), QStringLiteral("3"));

    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE P_SANGSAN_MASTER")));
    QString shown;
    {
        ModalAnswers answers({typeOnKeypad(QStringLiteral("4")), readInformation(shown)});
        clickField("lblJakupsu");
    }
    EXPECT_EQ(shown, QStringLiteral("저장 실패"));
    EXPECT_EQ(text("lblJakupsu"), QStringLiteral("4")) << "the field keeps the new value";
}

TEST_P(DayReportCounts, CancelAsksFirstAndTakesOnlyARunningJobAway)
{
    const QString seq = QString::fromUtf8(demojob::kToday002.seq);
    handOver(demojob::kToday002);
    QString question;
    {
        ModalAnswers answers({confirmation("Command1", question)});
        QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    }
    EXPECT_EQ(question, QStringLiteral("진행중인 작업을 취소합니다"));
    EXPECT_EQ(orderState(demojob::kToday002.seq), QStringLiteral("2")) << "declined: the job runs on";
    EXPECT_TRUE(screen->hasJob());

    // Ended at another terminal after this screen loaded it.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE seq = ?"), {seq}));
    QString shown;
    {
        ModalAnswers answers({confirmation("Command14", question), readInformation(shown)});
        QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    }
    EXPECT_EQ(shown, QStringLiteral("취소 실패"));
    EXPECT_EQ(orderState(demojob::kToday002.seq), QStringLiteral("3"));
    EXPECT_EQ(stored("qty").toInt(), 120) << "the production row stays";
    EXPECT_EQ(navigator.closed, 0);

    ASSERT_TRUE(exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE seq = ?"), {seq}));
    {
        ModalAnswers answers({confirmation("Command14", question), readInformation(shown)});
        QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    }
    EXPECT_EQ(shown, QStringLiteral("작업취소가 완료되었습니다."));
    EXPECT_EQ(orderState(demojob::kToday002.seq), QStringLiteral("1"));
    EXPECT_EQ(stored("COUNT(*)").toInt(), 0) << "the production row is gone";
    EXPECT_EQ(navigator.closed, 1) << "back to the list, the day report unloaded";
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// The hidden forced end, run twice: once on a job that another terminal ended meanwhile, once on a
// running job. Either way the screen lets the job go and stays open.
TEST_P(DayReportCounts, ForcedEndEmptiesTheScreenAndEndsOnlyARunningJob)
{
    const struct {
        const char* name;
        const char* elsewhere;
        const char* shown;
        const char* orderAfter;
        int rowsAfter;
    } cases[] = {
        {"ended elsewhere", "UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE seq = ?", "강제종료 실패", "3", 1},
        {"running", nullptr, "강제종료가 완료되었습니다.", "3", 0},
    };
    const QString seq = QString::fromUtf8(demojob::kToday002.seq);
    for (const auto& c : cases) {
        ASSERT_TRUE(exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE seq = ?"), {seq}));
        handOver(demojob::kToday002);
        ASSERT_TRUE(screen->hasJob()) << c.name;
        if (c.elsewhere)
            ASSERT_TRUE(exec(QString::fromUtf8(c.elsewhere), {seq}));
        QString shown;
        {
            ModalAnswers answers({readInformation(shown)});
            screen->findChild<QPushButton*>(QStringLiteral("bnt_compulsion"))->click();
        }
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.name;
        EXPECT_EQ(orderState(demojob::kToday002.seq), QString::fromUtf8(c.orderAfter)) << c.name;
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"),
                        {QString::fromUtf8(demojob::kToday002.opSeqSub)})
                      .toInt(),
                  c.rowsAfter)
            << c.name;
        EXPECT_FALSE(screen->hasJob()) << c.name;
        for (const char* name :
             {"lblpumbun", "lbl_jakupjisi_num", "lblseq", "lblStTime", "lblMin", "lblProgress", "lblEquipment_code"})
            EXPECT_EQ(text(name), QString()) << c.name << " " << name;
        EXPECT_EQ(counts(), QStringList({"0", "0", "0"})) << c.name;
        EXPECT_EQ(text("lblJisi_Cnt"), QStringLiteral("0")) << c.name;
        EXPECT_EQ(screen->findChild<SpreadView*>(QStringLiteral("ss"))->rowCount(), 0) << c.name;
        EXPECT_EQ(navigator.closed, 0) << c.name;
    }
}

TEST_P(DayReportCounts, JobSwitchIsForPressWorkOnly)
{
    const auto shownByClick = [&] {
        QString shown;
        QTimer::singleShot(50, screen.get(), [&] {
            if (QWidget* modal = QApplication::activeModalWidget())
                readInformation(shown)(*modal);
        });
        screen->findChild<QPushButton*>(QStringLiteral("CmdChange"))->click();
        QTest::qWait(60);
        return shown;
    };
    handOver(demojob::kToday002);
    EXPECT_EQ(shownByClick(), QStringLiteral("작업전환은\n프레스작업만 가능합니다."));

    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_PROCESS (process_code, process_name) VALUES ('1000', '프레스')")));
    ASSERT_TRUE(exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET process_code = '1000' WHERE seq = ?"),
                     {QString::fromUtf8(demojob::kToday002.seq)}));
    handOver(demojob::kToday002);
    ASSERT_EQ(text("lblWC_code"), QStringLiteral("1000"));
    EXPECT_EQ(shownByClick(), QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, DayReportCounts, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
