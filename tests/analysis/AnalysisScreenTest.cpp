#include "ShiftFixture.h"
#include "analysis/frm_S_Analysis.h"
#include "fixtures/ModalAnswer.h"
#include "grid/SpreadView.h"
#include "input/TouchButton.h"
#include "machinelink/MachineLinks.h"
#include "terminal/TerminalNavigator.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QTest>

namespace {

class NoNavigator final : public TerminalNavigator {
public:
    frm_S_dayReport& showDayReport() override { std::abort(); }
    void showWorkOrderList() override {}
    void closeDayReport() override {}
    void confirmExit() override {}
    void showReport(ReportScreen) override {}
};

class AnalysisScreenTest : public ShiftFixture {
protected:
    void SetUp() override
    {
        ShiftFixture::SetUp();
        screen = std::make_unique<frm_S_Analysis>(services, navigator);
        screen->resize(1280, 1024);
        screen->show();
        screen->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(kShiftDay);
    }
    QChart* chart(const QString& name) const { return screen->findChild<QChartView*>(name)->chart(); }
    // The bar sets of a chart as "name: v1 v2 ...", in the order the chart shows its categories (bars
    // across from the top down).
    QStringList bars(const QString& name) const
    {
        QStringList out;
        for (QAbstractSeries* series : chart(name)->series())
            if (auto* barSeries = qobject_cast<QAbstractBarSeries*>(series))
                for (QBarSet* set : barSeries->barSets()) {
                    QStringList values;
                    for (int i = 0; i < set->count(); ++i)
                        values << QString::number(set->at(i));
                    if (qobject_cast<QHorizontalBarSeries*>(series))
                        std::reverse(values.begin(), values.end());
                    out << set->label() + QStringLiteral(": ") + values.join(u' ');
                }
        return out;
    }
    // The categories of the figures chart, top down.
    QStringList machineLabels() const
    {
        auto* axis = qobject_cast<QBarCategoryAxis*>(chart(QStringLiteral("chtOee"))->axes(Qt::Vertical).value(0));
        QStringList labels = axis->categories();
        std::reverse(labels.begin(), labels.end());
        return labels;
    }
    // The line over each chart, empty where it is hidden: figures, Gantt, downtime, defects.
    QStringList notes() const
    {
        QStringList out;
        for (const char* name : {"lblMachinesEmpty", "lblGanttEmpty", "lblDowntimeEmpty", "lblDefectsEmpty"}) {
            auto* label = screen->findChild<QLabel*>(QString::fromUtf8(name));
            out << (label->isVisible() ? label->text() : QString());
        }
        return out;
    }
    // A real touch on bar `index` of a chart's first bar set.
    void touchBar(const QString& name, int index)
    {
        auto* view = screen->findChild<QChartView*>(name);
        auto* series = qobject_cast<QBarSeries*>(view->chart()->series().value(0));
        const double value = series->barSets().value(0)->at(index);
        const QPointF onChart = view->chart()->mapToPosition(QPointF(index, value / 2), series);
        const QPoint at = view->mapFromScene(view->chart()->mapToScene(onChart));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    void touch(const char* button)
    {
        QTest::mouseClick(screen->findChild<TouchButton*>(QString::fromUtf8(button)), Qt::LeftButton);
    }

    NoNavigator navigator;
    std::unique_ptr<frm_S_Analysis> screen;
};

// Each shift of the fixture's day on its clock window, every machine of the terminal shown: the jobs
// at their real times, typed downtime and overlapping stops as they count, planned stops outside the
// planned busy time, idle time as a bar of its own; the Paretos by total with their cumulative line.
TEST_P(AnalysisScreenTest, DrawsTheChosenShift)
{
    // R001 585 of 720 minutes (a 30-minute stop inside a 45-minute one counts nothing), R003 310 of
    // 690 (a planned break), R004 620 of 720 (90 minutes typed, started the day after its order
    // date), R006 running since 09:00 although middle-saved at 11:00.
    EXPECT_EQ(bars(QStringLiteral("chtOee")),
              QStringList({"가동률: 81.3 0 44.9 86.1 0 91.7 0 0 0", "양품률: 90 0 90.9 99.4 0 100 0 0 0"}));
    const QStringList machines = machineLabels();
    ASSERT_EQ(machines.size(), 9);
    EXPECT_FALSE(machines[0].contains(QStringLiteral("무작업")));
    EXPECT_TRUE(machines[1].endsWith(QStringLiteral(" · 무작업"))) << "R002 worked only in the night";
    EXPECT_EQ(bars(QStringLiteral("chtDowntime")), QStringList({"비가동(분): 90 45 30 30 20"}));
    EXPECT_EQ(bars(QStringLiteral("chtDefects")), QStringList({"불량 수량: 60 30 20"}))
        << "R003's 90 defects by the two thirds of its job in the day";
    auto* share = qobject_cast<QLineSeries*>(chart(QStringLiteral("chtDowntime"))->series().value(1));
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->points(), QList<QPointF>({{0, 41.9}, {1, 62.8}, {2, 76.7}, {3, 90.7}, {4, 100}}));
    QStringList kinds;
    for (QAbstractSeries* series : chart(QStringLiteral("chtGantt"))->series())
        kinds << series->name();
    EXPECT_EQ(kinds, QStringList({"작업", "무작업", "계획 정지", "비가동"}))
        << "one series per kind: 5 jobs, 9 idle stretches, 1 planned stop, 2 stops (the one inside another is one "
           "bar with it)";
    EXPECT_EQ(notes(), QStringList({"", "", "", ""}));

    touch("btnNightShift");
    EXPECT_EQ(bars(QStringLiteral("chtOee")),
              QStringList({"가동률: 100 31.7 28.3 0 0 90 0 0 0", "양품률: 0 98 90.9 0 0 100 0 0 0"}))
        << "up to 06:00; R003's day job goes on to 23:00, R006's stop runs since 05:00";
    EXPECT_EQ(bars(QStringLiteral("chtDowntime")), QStringList({"비가동(분): 60 20 10"}));
    EXPECT_EQ(bars(QStringLiteral("chtDefects")), QStringList({"불량 수량: 30 12"}));
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// On a terminal whose press links saw R001's cycles (30 s at best, 31.5 s on average), the figures
// chart shows its performance beside availability and quality.
TEST_P(AnalysisScreenTest, ThePressLinksCyclesGiveThePerformance)
{
    QTemporaryDir folder;
    MachineLinks links({}, folder.path(), terminal.clock);
    links.history().addCycles(QStringLiteral("R001"), QStringLiteral("20261005101001001"),
                              QDateTime(kShiftDay, QTime(8, 5)), 300'000, 10);
    links.history().addCycles(QStringLiteral("R001"), QStringLiteral("20261005101001001"),
                              QDateTime(kShiftDay, QTime(9, 5)), 330'000, 10);
    services.machineLinks = &links;
    screen = std::make_unique<frm_S_Analysis>(services, navigator);
    screen->resize(1280, 1024);
    screen->show();
    screen->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(kShiftDay);

    EXPECT_EQ(bars(QStringLiteral("chtOee")),
              QStringList({"가동률: 81.3 0 44.9 86.1 0 91.7 0 0 0", "성능률 (30일 최고 사이클 대비): 95.2 0 0 0 0 0 0 0 0",
                           "양품률: 90 0 90.9 99.4 0 100 0 0 0"}));
    touch("btnNightShift"); // nothing of R001's cycles in the night: no performance drawn
    EXPECT_EQ(bars(QStringLiteral("chtOee")).size(), 2);
    screen.reset();
    services.machineLinks = nullptr;
}

// A shift with nothing in it draws every chart for that shift, empty where it is empty, each with a
// line saying so; going back to a worked shift takes the lines away again.
TEST_P(AnalysisScreenTest, AnEmptyShiftDrawsEmptyChartsThatSaySo)
{
    screen->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(kShiftDay.addDays(-3));
    EXPECT_EQ(bars(QStringLiteral("chtOee")), QStringList({"가동률: 0 0 0 0 0 0 0 0 0", "양품률: 0 0 0 0 0 0 0 0 0"}));
    for (const QString& machine : machineLabels())
        EXPECT_TRUE(machine.endsWith(QStringLiteral(" · 무작업"))) << machine.toStdString();
    EXPECT_EQ(bars(QStringLiteral("chtDowntime")), QStringList({"비가동(분): "}));
    EXPECT_EQ(bars(QStringLiteral("chtDefects")), QStringList({"불량 수량: "}));
    EXPECT_EQ(notes(), QStringList({"이 교대에 작업이 없습니다.", "이 교대에 작업이 없습니다.",
                                    "이 교대에 비가동이 없습니다.", "이 교대에 불량이 없습니다."}));

    screen->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(kShiftDay);
    EXPECT_EQ(notes(), QStringList({"", "", "", ""}));
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// A shift that cannot be read leaves no other shift's charts under the chosen date.
TEST_P(AnalysisScreenTest, AShiftThatCannotBeReadShowsNothingElse)
{
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE P_BADQTY")));
    touch("btnNightShift");
    EXPECT_EQ(bars(QStringLiteral("chtDowntime")), QStringList({"비가동(분): "}));
    EXPECT_EQ(bars(QStringLiteral("chtOee")), QStringList({"가동률: ", "양품률: "}));
    EXPECT_EQ(notes(), QStringList(4, QStringLiteral("자료를 읽지 못했습니다.")));
    EXPECT_FALSE(terminal.notifier.shown.isEmpty()) << "the database said why";
}

// A touch on a Pareto bar lists the entries behind it with what they count in the shift.
TEST_P(AnalysisScreenTest, TouchOnAParetoBarListsItsRows)
{
    const auto listed = [&](const char* chartName, int bar) {
        QStringList rows;
        answerNextModal([&](QWidget& dialog) {
            auto* grid = dialog.findChild<SpreadView*>(QStringLiteral("ss"));
            for (int r = 0; r < grid->rowCount(); ++r)
                rows << grid->item(r, 2).text() + u' ' + grid->item(r, 4).text() + u' ' + grid->item(r, 5).text();
            clickButtons(dialog, {QStringLiteral("cmdClose")});
        });
        touchBar(QString::fromUtf8(chartName), bar);
        return rows;
    };
    EXPECT_EQ(listed("chtDefects", 1), QStringList({"20261005101001001 10:15 30"}));
    EXPECT_EQ(listed("chtDowntime", 0), QStringList({"20261004105001001 직접 입력 90"}))
        << "R001's stop inside a longer one counts nothing and is not behind the bar";
}

INSTANTIATE_TEST_SUITE_P(Engines, AnalysisScreenTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
