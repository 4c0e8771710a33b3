#include "ShiftFixture.h"
#include "analysis/frm_S_Analysis.h"
#include "fixtures/ModalAnswer.h"
#include "input/TouchButton.h"
#include "terminal/TerminalNavigator.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QLineSeries>
#include <QTableWidget>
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
    // The bar sets of a chart as "name: v1 v2 ...".
    QStringList bars(const QString& name) const
    {
        QStringList out;
        for (QAbstractSeries* series : chart(name)->series())
            if (auto* barSeries = qobject_cast<QBarSeries*>(series))
                for (QBarSet* set : barSeries->barSets()) {
                    QStringList values;
                    for (int i = 0; i < set->count(); ++i)
                        values << QString::number(set->at(i));
                    out << set->label() + QStringLiteral(": ") + values.join(u' ');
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

    NoNavigator navigator;
    std::unique_ptr<frm_S_Analysis> screen;
};

// The day shift of the fixture: R001's availability and quality, the two Paretos by total with their
// cumulative line, the jobs and stops along the hours; the night shift shows R002 instead.
TEST_P(AnalysisScreenTest, DrawsTheChosenShift)
{
    // R001: 08:00 to the next morning's 08:00 (its second job never ended), 75 minutes stopped.
    EXPECT_EQ(bars(QStringLiteral("chtOee")), QStringList({"가동률: 94.8", "양품률: 92.2"}));
    EXPECT_EQ(bars(QStringLiteral("chtDowntime")), QStringList({"비가동(분): 45 30"}));
    EXPECT_EQ(bars(QStringLiteral("chtDefects")), QStringList({"불량 수량: 50 20"}));
    auto* share = qobject_cast<QLineSeries*>(chart(QStringLiteral("chtDowntime"))->series().value(1));
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->points(), QList<QPointF>({{0, 60}, {1, 100}}));
    EXPECT_EQ(chart(QStringLiteral("chtGantt"))->series().size(), 4) << "two jobs and two stops";

    QTest::mouseClick(screen->findChild<TouchButton*>(QStringLiteral("btnNightShift")), Qt::LeftButton);
    EXPECT_EQ(bars(QStringLiteral("chtOee")), QStringList({"가동률: 90.5", "양품률: 98"}))
        << "R002: 210 minutes, 20 stopped; 600 good of 612";
    EXPECT_EQ(bars(QStringLiteral("chtDowntime")), QStringList({"비가동(분): 20"}));
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// A touch on a defect bar lists the entries behind it.
TEST_P(AnalysisScreenTest, TouchOnAParetoBarListsItsRows)
{
    QStringList listed;
    answerNextModal([&](QWidget& dialog) {
        auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("ss"));
        for (int r = 0; r < grid->rowCount(); ++r)
            listed << grid->item(r, 2)->text() + u' ' + grid->item(r, 5)->text();
        clickButtons(dialog, {QStringLiteral("cmdClose")});
    });
    touchBar(QStringLiteral("chtDefects"), 0);
    EXPECT_EQ(listed, QStringList({"20261005101001001 30", "20261005102001001 20"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, AnalysisScreenTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
