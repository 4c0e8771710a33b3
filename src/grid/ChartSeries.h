#pragma once

#include "data/Statement.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// One series of a chart: a label and a value per point, in the order of the query's rows.
struct ChartSeries {
    QStringList labels;
    QList<double> values;
    bool operator==(const ChartSeries&) const = default;
};

// The series a chart query gives, or why its rows cannot be drawn.
struct ChartSplit {
    std::vector<ChartSeries> series;
    // Empty when every row was read.
    QString error;
};

// Reads the label column `labelColumn` (as text) and the value column `valueColumn` (as a number)
// of every row, row k into series k modulo `seriesCount`: one series takes every row; two series
// take the odd rows (1, 3, ...) and the even rows (2, 4, ...), so that the first series is one point
// longer after an odd number of rows. Column names ignore case. A missing column, a null label or
// value, or a value that is no number ends the split with an error naming the row.
ChartSplit splitChartRows(const Rows& rows, const QString& labelColumn, const QString& valueColumn, int seriesCount);

// A Gantt line: one label and its bars from start to end, in the order of the rows.
struct GanttBar {
    double start = 0;
    double end = 0;
    bool operator==(const GanttBar&) const = default;
};
struct GanttLine {
    QString label;
    QList<GanttBar> bars;
    bool operator==(const GanttLine&) const = default;
};

// The bars of a Gantt chart from its two series: point i of `starts` (its label and the start) and
// point i of `ends` (the end) make one bar; a start without its end (an odd number of rows) makes
// none. Bars of the same label share one line (a machine's jobs one after another), the lines in the
// order their labels first come. A bar whose end is before its start runs over midnight of a clock
// in hours or minutes: it is drawn from the start on, `wrap` (24 or 1440) further; 0 keeps it as it is.
QList<GanttLine> ganttLines(const ChartSeries& starts, const ChartSeries& ends, double wrap = 0);
