#include "grid/clsChart.h"

#include "fixtures/DemoPlantFixture.h"
#include "fixtures/TestDatabase.h"
#include "reports/ProductionCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFile>
#include <QHorizontalStackedBarSeries>

#include <gtest/gtest.h>

namespace {

const QString kCaption = QStringLiteral("생산현황");
const QString kMachine = QStringLiteral("machine");
const QString kValue = QStringLiteral("value");

// Today's good quantities of four machines, and the start and end hours of three jobs (the rows
// of a Gantt query alternate start and end).
class ChartFillTest : public ::testing::TestWithParam<DbEngine> {
protected:
    void SetUp() override
    {
        chart.setSpr(&view);
        StatementList setup{
            {QStringLiteral("CREATE TABLE T_OUTPUT (machine VARCHAR(10), good_qty INTEGER, seq INTEGER)"), {}},
            {QStringLiteral("CREATE TABLE T_JOB_TIME (machine VARCHAR(10), job INTEGER, edge INTEGER, hour_of_day "
                            "NUMERIC(6, 2))"),
             {}},
        };
        const QList<QVariantList> output{{QStringLiteral("R001"), 590, 1},
                                         {QStringLiteral("R002"), 117, 2},
                                         {QStringLiteral("R003"), 0, 3},
                                         {QStringLiteral("R008"), 380, 4}};
        for (const QVariantList& row : output)
            setup.append({QStringLiteral("INSERT INTO T_OUTPUT VALUES (?, ?, ?)"), row});
        const QList<QVariantList> times{{QStringLiteral("R001"), 1, 1, 6.0},  {QStringLiteral("R001"), 1, 2, 7.83},
                                        {QStringLiteral("R002"), 2, 1, 8.17}, {QStringLiteral("R002"), 2, 2, 9.5},
                                        {QStringLiteral("R001"), 3, 1, 13.0}, {QStringLiteral("R001"), 3, 2, 17.25}};
        for (const QVariantList& row : times)
            setup.append({QStringLiteral("INSERT INTO T_JOB_TIME VALUES (?, ?, ?, ?)"), row});
        ASSERT_TRUE(terminal.db.ExecSqlList(setup, kCaption));
    }

    static Statement outputQuery(int fromSeq = 1)
    {
        return {QStringLiteral("SELECT machine, good_qty AS value FROM T_OUTPUT WHERE seq >= ? ORDER BY seq"),
                {fromSeq}};
    }
    static Statement timesQuery(int upToJob)
    {
        return {
            QStringLiteral("SELECT machine, hour_of_day AS value FROM T_JOB_TIME WHERE job <= ? ORDER BY job, edge"),
            {upToJob}};
    }
    QString logText() const
    {
        QFile file(terminal.log.fileFor(terminal.clock.now()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QStringList categories() const
    {
        const auto axes = view.chart()->axes();
        for (QAbstractAxis* axis : axes) {
            if (auto* labels = qobject_cast<QBarCategoryAxis*>(axis))
                return labels->categories();
        }
        return {};
    }
    static QList<double> valuesOf(const QBarSet* set)
    {
        QList<double> values;
        for (int i = 0; i < set->count(); ++i)
            values << set->at(i);
        return values;
    }
    QList<double> barValues() const
    {
        const auto series = view.chart()->series();
        if (series.size() != 1)
            return {};
        const auto* bars = qobject_cast<QBarSeries*>(series.first());
        return bars && bars->count() == 1 ? valuesOf(bars->barSets().first()) : QList<double>{};
    }

    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
    QChartView view;
    clsChart chart{terminal.db};
};

TEST_P(ChartFillTest, OneLabelledSeriesAsBars)
{
    EXPECT_EQ(chart.SetbindRS(outputQuery(), kMachine, kValue, kCaption), 0);
    ASSERT_EQ(chart.data().size(), 1u);
    EXPECT_EQ(chart.data().front(), (ChartSeries{{QStringLiteral("R001"), QStringLiteral("R002"),
                                                  QStringLiteral("R003"), QStringLiteral("R008")},
                                                 {590, 117, 0, 380}}));
    EXPECT_EQ(barValues(), (QList<double>{590, 117, 0, 380}));
    EXPECT_EQ(categories(), chart.data().front().labels);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
    EXPECT_FALSE(terminal.notifier.busy());

    // Filled again with fewer rows: the chart shows only those, and a caller's own series can go beside.
    EXPECT_EQ(chart.SetbindRS(outputQuery(3), kMachine, kValue, kCaption), 0);
    EXPECT_EQ(barValues(), (QList<double>{0, 380}));
    EXPECT_EQ(categories(), (QStringList{QStringLiteral("R003"), QStringLiteral("R008")}));
    EXPECT_EQ(view.chart()->axes().size(), 2) << "the axes of the fill before are gone";

    // No rows: empty lists reach the chart.
    EXPECT_EQ(chart.SetbindRS(outputQuery(99), kMachine, kValue, kCaption), 0);
    EXPECT_FALSE(chart.lastFillFailed());
    EXPECT_EQ(chart.data().front(), ChartSeries{});
    EXPECT_TRUE(categories().isEmpty());
}

TEST_P(ChartFillTest, GanttBarsFromAlternatingRows)
{
    EXPECT_EQ(chart.SetbindRSGantt(timesQuery(3), kMachine, kValue, kCaption), 0);
    ASSERT_EQ(chart.data().size(), 2u);
    EXPECT_EQ(chart.data()[0].labels,
              (QStringList{QStringLiteral("R001"), QStringLiteral("R002"), QStringLiteral("R001")}));
    EXPECT_EQ(chart.data()[0].values, (QList<double>{6.0, 8.17, 13.0}));
    EXPECT_EQ(chart.data()[1].values, (QList<double>{7.83, 9.5, 17.25}));

    // R001 holds two bars on its line: the stack is gap, bar, gap, bar. The lines count upwards on
    // the axis: the first line (R001) is drawn on top.
    EXPECT_EQ(categories(), (QStringList{QStringLiteral("R002"), QStringLiteral("R001")}));
    ASSERT_EQ(view.chart()->series().size(), 1);
    const auto* stacked = qobject_cast<QHorizontalStackedBarSeries*>(view.chart()->series().first());
    ASSERT_TRUE(stacked);
    const QList<QBarSet*> sets = stacked->barSets();
    ASSERT_EQ(sets.size(), 4);
    const auto near = [](const QList<double>& a, const QList<double>& b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (std::abs(a[i] - b[i]) > 1e-9)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(near(valuesOf(sets[0]), {8.17, 6.0}));
    EXPECT_TRUE(near(valuesOf(sets[1]), {1.33, 1.83}));
    EXPECT_TRUE(near(valuesOf(sets[2]), {0, 13.0 - 7.83}));
    EXPECT_TRUE(near(valuesOf(sets[3]), {0, 4.25}));
    EXPECT_EQ(sets[0]->color().alpha(), 0) << "the gaps are not drawn";

    // Five rows: the last start has no end yet and draws no bar.
    EXPECT_EQ(chart.SetbindRSGantt({QStringLiteral("SELECT machine, hour_of_day AS value FROM T_JOB_TIME "
                                                   "WHERE NOT (job = ? AND edge = ?) ORDER BY job, edge"),
                                    {3, 2}},
                                   kMachine, kValue, kCaption),
              0);
    EXPECT_EQ(chart.data()[0].values.size(), 3);
    EXPECT_EQ(chart.data()[1].values.size(), 2);
    EXPECT_EQ(qobject_cast<QHorizontalStackedBarSeries*>(view.chart()->series().first())->barSets().size(), 2);

    EXPECT_EQ(chart.SetbindRSGantt(timesQuery(0), kMachine, kValue, kCaption), 0);
    EXPECT_EQ(chart.data(), (std::vector<ChartSeries>{{}, {}}));
    EXPECT_TRUE(categories().isEmpty());
}

// A failed fill leaves the chart as it was, logs at the caller's place and shows what went wrong;
// only a closed connection stands out, with -99 and nothing shown.
TEST_P(ChartFillTest, FailuresKeepTheChartAsItWas)
{
    ASSERT_EQ(chart.SetbindRS(outputQuery(), kMachine, kValue, kCaption), 0);
    const std::vector<ChartSeries> before = chart.data();
    const QList<double> barsBefore = barValues();

    const Statement missingTable{QStringLiteral("SELECT machine, good_qty AS value FROM T_MISSING WHERE seq >= ?"),
                                 {1}};
    EXPECT_EQ(chart.SetbindRS(missingTable, kMachine, kValue, kCaption), 0);
    EXPECT_TRUE(chart.lastFillFailed());
    EXPECT_EQ(chart.data(), before);
    EXPECT_EQ(barValues(), barsBefore);
    ASSERT_EQ(terminal.notifier.shown.size(), 1);
    EXPECT_FALSE(terminal.notifier.shown.first().text.isEmpty()) << "the error's description is shown";
    EXPECT_TRUE(logText().contains(QStringLiteral("ERR LOCATION : 생산현황 / ")));

    // Rows the chart cannot take: a null value (another system left it), a text that is no number.
    const QString nullError = QStringLiteral("2번째 행의 value 값이 없습니다 (NULL).");
    ASSERT_TRUE(terminal.db.ExecSql(
        {QStringLiteral("UPDATE T_OUTPUT SET good_qty = NULL WHERE machine = ?"), {QStringLiteral("R002")}}, kCaption));
    QFile::remove(terminal.log.fileFor(terminal.clock.now()));
    EXPECT_EQ(chart.SetbindRSGantt(outputQuery(), kMachine, kValue, kCaption), 0);
    EXPECT_EQ(chart.data(), before);
    EXPECT_EQ(barValues(), barsBefore);
    EXPECT_EQ(terminal.notifier.shown.last().text, nullError);
    EXPECT_EQ(logText().toUtf8(), ErrorLog::formatEntry({0, nullError}, kCaption, nullError, terminal.clock.now()));

    const Statement text{QStringLiteral("SELECT machine, machine AS value FROM T_OUTPUT ORDER BY seq"), {}};
    EXPECT_EQ(chart.SetbindRS(text, kMachine, kValue, kCaption), 0);
    EXPECT_EQ(terminal.notifier.shown.last().text, QStringLiteral("1번째 행의 value 값이 숫자가 아닙니다: R001"));
    EXPECT_EQ(barValues(), barsBefore);
    EXPECT_EQ(terminal.notifier.shown.size(), 3);

    terminal.db.close();
    EXPECT_EQ(chart.SetbindRS(outputQuery(), kMachine, kValue, kCaption), -99);
    EXPECT_EQ(chart.SetbindRSGantt(timesQuery(3), kMachine, kValue, kCaption), -99);
    EXPECT_EQ(chart.data(), before);
    EXPECT_EQ(barValues(), barsBefore);
    EXPECT_EQ(terminal.notifier.shown.size(), 3) << "a closed connection shows nothing";
    EXPECT_FALSE(terminal.notifier.busy());
}

// The production charts of the demo plant: today R001 made 590 good parts (06:00 to 07:50), R002
// and R008 are running since 08:10 and 08:30; R017 belongs to another terminal.
class DemoPlantChartTest : public DemoPlantFixture {
protected:
    QChartView view;
    clsChart chart{terminal.db};
};

TEST_P(DemoPlantChartTest, TodaysGoodQuantitiesAndJobs)
{
    chart.setSpr(&view);
    const QDate today = terminal.clock.today();
    ASSERT_EQ(chart.SetbindRS(goodQuantityByMachineQuery(terminal.db.dialect(), kIp, today), chartcolumn::kMachine,
                              chartcolumn::kGoodQty, kCaption),
              0);
    ASSERT_FALSE(chart.lastFillFailed());
    EXPECT_EQ(chart.data().front(), (ChartSeries{{QStringLiteral("사출기 1호기 (350T)"),
                                                  QStringLiteral("사출기 2호기 (450T)"), QStringLiteral("도장 1라인")},
                                                 {590, 120, 0}}));

    ASSERT_EQ(chart.SetbindRSGantt(jobGanttQuery(terminal.db.dialect(), kIp, today, QTime(9, 30)),
                                   chartcolumn::kMachine, chartcolumn::kHour, kCaption),
              0);
    ASSERT_FALSE(chart.lastFillFailed());
    const std::vector<ChartSeries>& times = chart.data();
    EXPECT_EQ(times[0].labels, chart.data().front().labels);
    const QList<double> starts{6.0, 8.0 + 10 / 60.0, 8.5};
    const QList<double> ends{7.0 + 50 / 60.0, 9.5, 9.5};
    ASSERT_EQ(times[0].values.size(), 3);
    ASSERT_EQ(times[1].values.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(times[0].values[i], starts[i], 1e-9) << i;
        EXPECT_NEAR(times[1].values[i], ends[i], 1e-9) << i;
    }
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// A Gantt of several kinds draws each kind as one series, its bars as thick as before (28 pixels
// for two lines) in its colour on their lines, and nothing between them: not in the gap between
// two bars of a line, not on the way from one line's bar to another's, not in a kind without bars.
TEST(GanttChart, OneSeriesPerKindDrawsEveryBarAndNothingBetween)
{
    TestDatabase database{DbEngine::Sqlite};
    TestTerminal terminal{database};
    QChartView view;
    view.resize(900, 560);
    clsChart chart(terminal.db);
    chart.setSpr(&view);
    const QColor job(40, 110, 190);
    const QColor stop(220, 60, 40);
    chart.showGantt({{QStringLiteral("작업"), job,
                      {{QStringLiteral("R001"), {{8, 10}, {12, 14}}}, {QStringLiteral("R002"), {{9, 11}}}}},
                     {QStringLiteral("계획 정지"), QColor(240, 180, 40), {}},
                     {QStringLiteral("비가동"), stop, {{QStringLiteral("R001"), {{9, 9.5}}}}}},
                    8, 16, QStringLiteral("시"));
    view.show();
    QCoreApplication::processEvents();
    const QImage image = view.grab().toImage();
    QChart* c = view.chart();
    ASSERT_EQ(c->series().size(), 2) << "jobs and stops; planned stops have no bar";
    const auto pixel = [&](double hour, double line, int down = 0) {
        const QPointF onChart = c->mapToPosition(QPointF(hour, line), c->series().first());
        const QPoint at = view.mapFromScene(c->mapToScene(onChart)) + QPoint(0, down);
        return image.pixelColor(at);
    };
    const double r001 = 1.5;
    const double r002 = 0.5;
    const struct {
        const char* where;
        double hour;
        double line;
        int down;
        QColor colour;
    } cases[] = {
        {"R001's first job", 8.5, r001, 0, job},
        {"R001's stop over its job", 9.25, r001, 0, stop},
        {"R001's second job", 13, r001, 0, job},
        {"R002's job", 10, r002, 0, job},
        {"inside the bar's thickness", 10, r002, 12, job},
        {"inside the bar's thickness, above", 10, r002, -12, job},
        {"beyond the bar's thickness", 10, r002, 17, Qt::white},
        {"between R001's two jobs", 11, r001, 0, Qt::white},
        {"after R002's job", 12, r002, 0, Qt::white},
        {"between the lines", 9, 1.0, 0, Qt::white},
    };
    // Blank: the plot's white or a grid line's light grey.
    const auto blank = [](const QColor& colour) { return qGray(colour.rgb()) > 230; };
    for (const auto& c : cases) {
        const QColor drawn = pixel(c.hour, c.line, c.down);
        if (c.colour == Qt::white)
            EXPECT_TRUE(blank(drawn)) << c.where << ": " << drawn.name().toStdString();
        else
            EXPECT_EQ(drawn, c.colour) << c.where << ": " << drawn.name().toStdString();
    }
    // The way from the first bar's corner to R002's bar's corner, half way.
    const QColor halfWay = [&] {
        const QPointF from = c->mapToPosition(QPointF(8, r001), c->series().first()) + QPointF(0, 14);
        const QPointF to = c->mapToPosition(QPointF(9, r002), c->series().first()) + QPointF(0, 14);
        const QPoint at = view.mapFromScene(c->mapToScene((from + to) / 2));
        return image.pixelColor(at);
    }();
    EXPECT_TRUE(blank(halfWay)) << halfWay.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, DemoPlantChartTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

INSTANTIATE_TEST_SUITE_P(Engines, ChartFillTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
