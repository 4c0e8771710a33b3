#include "fixtures/ModalAnswer.h"
#include "grid/SpreadView.h"
#include "input/TouchButton.h"
#include "production/DayReportFixture.h"
#include "workorders/JobStart.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>
#include <vector>

// Whole shifts on the day report by real clicks: counts, defects, reloads, middle saves, corrected
// times, a night job and a continued order. Afterwards every production row of the order holds
// what was made, and every ledger, shot and minute agrees with it.

namespace {

struct Good {
    int count;
};
struct Defects {
    int firstCodeQty; // the quantity of the process's first defect code (미성형 for 사출)
};
struct Reload {};  // the work order list hands the job over again
struct Restart {}; // the terminal starts again and the job is handed over
struct MiddleSave {};
struct End {
    int warnings = 0; // information boxes before "저장이 완료되었습니다."
};
struct TypeEndTime {
    const char* digits; // four digits on the time keypad, e.g. "1000"
};
struct ClockAt {
    int dayOffset; // from the demo plant's today, 2026-12-15
    const char* time;
};
struct Continue {}; // a new production row of the order, as the list's continue makes it
struct Sql {
    const char* statement; // a change of the plant's data before the shift
};

using Step = std::variant<Sql, Good, Defects, Reload, Restart, MiddleSave, End, TypeEndTime, ClockAt, Continue>;

// What one production row holds, with what its ledgers and shot rows say of it.
struct RowTotals {
    QString opSeqSub;
    int good = 0;
    int bad = 0;
    int minutes = 0;
    qint64 startToEnd = 0; // minutes from SDATE STIME to EDATE ETIME
    double shots = 0;      // its B_METALLIC_COUNT rows
    double receipts = 0;   // work in process received for it
    double issues = 0;     // the component issued for it
};

struct Scenario {
    const char* name;
    HandOver job;
    const char* component;
    double usage;
    std::vector<Step> steps;
    std::vector<int> expectedMinutes; // per production row of the order, oldest first
};

class WholeShift : public DayReportTest {
protected:
    void SetUp() override
    {
        DayReportTest::SetUp();
        screen->show();
    }

    void run(const Scenario& s)
    {
        current = toJobHandOver(s.job);
        for (const RowTotals& row : rowsOf(current.seq, s.component))
            before.insert(row.opSeqSub, row);
        screen->load(current);
        booked = {{current.opSeqSub, unitsShown()}};
        for (const Step& step : s.steps)
            std::visit([&](const auto& st) { apply(st, s); }, step);
    }

    int unitsShown() const { return text("lblOk_Cnt").toInt() + text("lblBad_Cnt").toInt(); }

    void apply(const Sql& q, const Scenario&)
    {
        ASSERT_TRUE(exec(QString::fromUtf8(q.statement)));
        screen->load(current);
    }
    void apply(const Good& g, const Scenario&)
    {
        ModalAnswers answers({typeOnKeypad(QString::number(g.count))});
        QTest::mouseClick(label("lblOk_Cnt"), Qt::LeftButton);
    }
    void apply(const Defects& d, const Scenario&)
    {
        ModalAnswers answers({[&](QWidget& dialog) {
            auto* grid = dialog.findChild<SpreadView*>(QStringLiteral("ss"));
            constexpr int kQty = 7;
            answerNextModal([&](QWidget& keys) {
                QStringList presses;
                for (const QChar digit : QString::number(d.firstCodeQty))
                    presses << QStringLiteral("cmd") + digit;
                clickButtons(keys, presses << QStringLiteral("Command13"));
            });
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, kQty)).center());
            clickButtons(dialog, {QStringLiteral("cmdSave")});
        }});
        QTest::mouseClick(label("lblBad_Cnt"), Qt::LeftButton);
    }
    void apply(const Reload&, const Scenario&) { screen->load(current); }
    void apply(const Restart&, const Scenario&)
    {
        screen = std::make_unique<frm_S_dayReport>(services, navigator);
        navigator.dayReport = screen.get();
        screen->show();
        screen->load(current);
    }
    void save(const char* button, int warnings)
    {
        const int units = unitsShown();
        std::vector<ModalAnswer> boxes;
        QStringList shown(warnings + 1);
        for (int i = 0; i <= warnings; ++i)
            boxes.push_back(readInformation(shown[i]));
        {
            ModalAnswers answers(std::move(boxes));
            screen->findChild<TouchButton*>(QString::fromUtf8(button))->click();
        }
        ASSERT_EQ(shown.last(), QStringLiteral("저장이 완료되었습니다.")) << shown.join(u'|').toStdString();
        expectedIssues[current.opSeqSub] += std::trunc((units - booked[current.opSeqSub]) * usage);
        booked[current.opSeqSub] = units;
    }
    void apply(const MiddleSave&, const Scenario&)
    {
        save("btnMiddle", 0);
        screen->load(current); // the screen lets the job go; the operator picks it again
    }
    void apply(const End& e, const Scenario&) { save("btnEnd", e.warnings); }
    void apply(const TypeEndTime& t, const Scenario&)
    {
        QStringList keys;
        for (const char digit : std::string_view(t.digits))
            keys << QStringLiteral("cmdNum_") + QChar::fromLatin1(digit);
        ModalAnswers answers({[keys](QWidget& pad) { clickButtons(pad, keys + QStringList{"cmdSave"}); }});
        QTest::mouseClick(label("lblEdTime"), Qt::LeftButton);
    }
    void apply(const ClockAt& c, const Scenario&)
    {
        terminal.clock.set(QDateTime(QDate(2026, 12, 15).addDays(c.dayOffset),
                                     QTime::fromString(QString::fromUtf8(c.time), QStringLiteral("HH:mm"))));
    }
    void apply(const Continue&, const Scenario&)
    {
        const JobStartResult continued =
            continueJob(terminal.db, current.seq, signIn, terminal.clock, QStringLiteral("test"));
        ASSERT_TRUE(continued.result.committed) << continued.result.refusal.toStdString();
        current.opSeqSub = continued.numbers.opSeqSub;
        screen->load(current);
        booked[current.opSeqSub] = 0;
    }

    // Every production row of the order, oldest first, with its ledgers and shots for `component`.
    QList<RowTotals> rowsOf(const QString& seq, const char* component)
    {
        Rows rows;
        EXPECT_TRUE(terminal.db.OpenQuery(
            {QStringLiteral(
                 "SELECT P.op_seq_sub, COALESCE(P.qty, 0), COALESCE(P.bad_qty, 0), COALESCE(P.min, 0), P.sdate, "
                 "P.stime,"
                 " P.edate, P.etime,"
                 " (SELECT COALESCE(SUM(M.qty), 0) FROM B_METALLIC_COUNT M WHERE M.op_seq_sub = P.op_seq_sub),"
                 " (SELECT COALESCE(SUM(S.ipgo_su), 0) FROM S_PRODUCT_STORE S WHERE S.ipgo_no_sub = P.op_seq_sub"
                 " AND S.product_code = P.product_code),"
                 " (SELECT COALESCE(SUM(S.culgo_su), 0) FROM S_PRODUCT_STORE S WHERE S.culgo_no_sub = P.op_seq_sub"
                 " AND S.product_code = ?)"
                 " FROM P_SANGSAN_MASTER P WHERE P.seq = ? ORDER BY P.idx"),
             {QString::fromUtf8(component), seq}},
            rows));
        QList<RowTotals> totals;
        for (const QVariantList& r : rows.rows) {
            const QDateTime start(QDate::fromString(r[4].toString(), Qt::ISODate),
                                  QTime::fromString(r[5].toString(), QStringLiteral("HH:mm")));
            const QDateTime end(QDate::fromString(r[6].toString(), Qt::ISODate),
                                QTime::fromString(r[7].toString(), QStringLiteral("HH:mm")));
            totals.append({r[0].toString(), r[1].toInt(), r[2].toInt(), r[3].toInt(),
                           start.isValid() && end.isValid() ? start.secsTo(end) / 60 : -1, r[8].toDouble(),
                           r[9].toDouble(), r[10].toDouble()});
        }
        return totals;
    }

    // Runs the shift, then checks every production row of the order.
    void check(const Scenario& s)
    {
        usage = s.usage;
        run(s);

        const QList<RowTotals> rows = rowsOf(current.seq, s.component);
        ASSERT_EQ(rows.size(), qsizetype(s.expectedMinutes.size()));
        int orderGood = 0;
        int orderBad = 0;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const RowTotals& row = rows[i];
            const RowTotals was = before.value(row.opSeqSub);
            SCOPED_TRACE(row.opSeqSub.toStdString());
            const int units = row.good + row.bad;
            EXPECT_EQ(row.shots - was.shots, units - (was.good + was.bad)) << "the mould's shots are the units made";
            EXPECT_EQ(row.receipts - was.receipts, row.good - was.good) << "work in process received: the good count";
            EXPECT_EQ(row.issues - was.issues, expectedIssues.value(row.opSeqSub)) << "material for every unit made";
            EXPECT_EQ(row.minutes, s.expectedMinutes[size_t(i)]);
            EXPECT_EQ(row.minutes, row.startToEnd) << "MIN agrees with the start and the end";
            orderGood += row.good;
            orderBad += row.bad;
        }
        const QVariantList order = terminal.db.QueryFirstRow(
            {QStringLiteral("SELECT qty, bad_qty FROM B_JAKUPJISI_MASTER WHERE seq = ?"), {current.seq}},
            QStringLiteral("test"));
        EXPECT_EQ(order.value(0).toInt(), orderGood) << "the order shows what its production rows hold";
        EXPECT_EQ(order.value(1).toInt(), orderBad);
    }

    JobHandOver current;
    double usage = 0;
    QHash<QString, RowTotals> before;
    QHash<QString, int> booked;            // units of each row as its last save booked them
    QHash<QString, double> expectedIssues; // of the component, summed over the test's saves
};

// Today's job 002 (SF2001 of RM3001 at 2.35 a unit; 120 good and 3 defective saved, started 08:10,
// the clock at 09:30) and yesterday's night job 003 (FG1005 of RM3003 at 3.4; 180 and 4 saved,
// started 21:00, its mould past its check limit).
// A finished product cannot be middle-saved: the night job's product is made a part for this shift.
constexpr Sql kSemiFinished{"UPDATE B_PRODUCT_MASTER SET type = '반제품' WHERE product_code = 'FG1005'"};

const Scenario kScenarios[] = {
    {"NoReload", demojob::kToday002, "RM3001", 2.35, {Good{200}, Defects{10}, End{}}, {80}},
    {"ReloadAfterADefectEntry",
     demojob::kToday002,
     "RM3001",
     2.35,
     {Good{200}, Defects{10}, Restart{}, Good{200}, Reload{}, End{}},
     {80}},
    {"MiddleSaveThenEnd",
     demojob::kToday002,
     "RM3001",
     2.35,
     {Good{150}, Defects{4}, MiddleSave{}, ClockAt{0, "11:45"}, Good{260}, Defects{9}, End{}},
     {215}},
    {"EndTimeCorrected", demojob::kToday002, "RM3001", 2.35, {Good{200}, TypeEndTime{"1000"}, End{}}, {110}},
    {"NightJobWithAMiddleSave",
     demojob::kYesterday003,
     "RM3003",
     3.4,
     {kSemiFinished, ClockAt{-1, "22:00"}, Good{190}, MiddleSave{}, ClockAt{-1, "23:30"}, Good{200}, Defects{6},
      End{1}},
     {150}},
    {"NightJobOverMidnight",
     demojob::kYesterday003,
     "RM3003",
     3.4,
     {kSemiFinished, ClockAt{0, "01:00"}, Good{190}, MiddleSave{}, ClockAt{0, "03:30"}, Good{220}, End{1}},
     {390}},
    {"ContinueThenEnd",
     demojob::kToday002,
     "RM3001",
     2.35,
     {Good{200}, End{}, ClockAt{0, "10:00"}, Continue{}, Good{50}, Defects{2}, ClockAt{0, "11:00"}, End{}},
     {80, 60}},
};

const Scenario& scenario(const char* name)
{
    return *std::find_if(std::begin(kScenarios), std::end(kScenarios),
                         [&](const Scenario& s) { return std::string_view(s.name) == name; });
}

// One test per scenario of the table, by its name.
#define WHOLE_SHIFT(scenarioName)                                                                                      \
    TEST_P(WholeShift, scenarioName)                                                                                   \
    {                                                                                                                  \
        check(scenario(#scenarioName));                                                                                \
    }
WHOLE_SHIFT(NoReload)
WHOLE_SHIFT(ReloadAfterADefectEntry)
WHOLE_SHIFT(MiddleSaveThenEnd)
WHOLE_SHIFT(EndTimeCorrected)
WHOLE_SHIFT(NightJobWithAMiddleSave)
WHOLE_SHIFT(NightJobOverMidnight)
WHOLE_SHIFT(ContinueThenEnd)
#undef WHOLE_SHIFT

INSTANTIATE_TEST_SUITE_P(Engines, WholeShift, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
