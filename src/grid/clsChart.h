#pragma once

#include "grid/ChartSeries.h"

#include <QChartView>
#include <QColor>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class Database;
class QBarSet;
class QChart;
struct Statement;

// One set of bars a caller worked out: a value per category, in one colour.
struct ChartBars {
    QString name;
    QList<double> values;
    QColor colour;
};

// A Gantt chart's bars of one kind (jobs, stops), in one colour, on the lines of their labels.
struct GanttKind {
    QString name;
    QColor colour;
    QList<GanttLine> lines;
};

// The chart wrapper: fills a chart from a query, as the grid wrapper fills a grid.
//
// SetbindRS draws one series of labelled values as bars over a category axis. SetbindRSGantt
// draws a Gantt chart from rows that alternate start and end: rows 1, 3, 5, ... give the first
// series (a bar's label and its start), rows 2, 4, 6, ... the second (its end); each pair becomes a
// horizontal bar from start to end on its label's line, bars of one label on one line (see
// ganttLines; bars of one line that overlap are drawn one after the other, since a line is one stack). Both return 0
// when done and also when the query or its rows failed (logged and shown as the grid's fill does; the chart keeps what
// it showed), -99 when the connection is not open (nothing shown). The chart itself (chart()) stays the caller's to add
// to, for example a line series over the bars.
class clsChart final {
public:
    explicit clsChart(Database& db);

    // Spr: binds the wrapper to its chart view; call once, before anything else.
    void setSpr(QChartView* view);
    QChartView* Spr() const { return m_view; }
    QChart* chart() const;

    long SetbindRS(const Statement& argSql, const QString& argX, const QString& argY, const QString& argCaption);
    long SetbindRSGantt(const Statement& argSql, const QString& argX, const QString& argY, const QString& argCaption);

    // Figures a caller worked out instead of a query's rows: bar sets side by side over the
    // categories, each value written beyond its bar with `labelFormat` (e.g. "@value %"), on a scale
    // up to `maximum` (a percent) or to the longest bar. Horizontal bars run across from categories
    // listed up the left, the first lowest. The sets, in their order, for a caller that reacts to a
    // touch on a bar.
    QList<QBarSet*> showBars(const QStringList& categories, const QList<ChartBars>& sets, const QString& labelFormat,
                             std::optional<double> maximum = std::nullopt, Qt::Orientation orientation = Qt::Vertical);
    // A line over the bars on a right-hand axis from 0 to 100 %: a Pareto's cumulative share (0 to 1).
    void addShareLine(const QString& name, const QList<double>& shares);
    // A Gantt chart of several kinds of bars on shared lines (labels in the order they first come),
    // each bar drawn from start to end in its kind's colour, over a clock axis from `from` to `to`.
    void showGantt(const QList<GanttKind>& kinds, double from, double to, const QString& axisTitle);

    // The series the chart was last given, in the order handed over (one, or the Gantt's two).
    const std::vector<ChartSeries>& data() const { return m_data; }
    // Whether the last fill left the chart as it was (no connection, a failed query or bad rows).
    bool lastFillFailed() const { return m_lastFillFailed; }
    // A Gantt's clock for bars over midnight (ganttLines); 24 by default, for hours of the day.
    void setGanttWrap(double wrap) { m_ganttWrap = wrap; }

private:
    // Runs the query and splits its rows; false (logged, shown) on any failure.
    long fill(const Statement& sql, const QString& x, const QString& y, const QString& caption, int seriesCount);
    void drawBars(const QString& valueName);
    void drawGantt(const QString& valueName);
    // Takes every series and axis off the chart.
    void clear();

    Database& m_db;
    QPointer<QChartView> m_view;
    std::vector<ChartSeries> m_data;
    bool m_lastFillFailed = false;
    double m_ganttWrap = 24;
};
