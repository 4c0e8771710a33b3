#include "grid/clsChart.h"

#include "data/Database.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegendMarker>
#include <QLineF>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor kBarColour(40, 110, 190);
const QColor kValueColour(32, 32, 32); // the values over the bars, on the chart's white

// One outline round every bar (a line from start to end in chart values) as a rectangle
// `halfHeight` above and below its line: from each bar's lower corner round the bar and on to the
// next bar's, then back along the same corners to the first, so that every way between two bars is
// gone along twice, in opposite directions, and fills nothing. Bars come line by line, each line's
// by start: most ways run along a line's lower edge, which no row of pixels crosses.
QList<QPointF> barOutlines(const QList<QLineF>& bars, double halfHeight)
{
    QList<QPointF> points;
    QList<QPointF> corners;
    for (const QLineF& bar : bars) {
        const QPointF corner(bar.x1(), bar.y1() - halfHeight);
        const double high = bar.y1() + halfHeight;
        points << corner << QPointF(bar.x1(), high) << QPointF(bar.x2(), high) << QPointF(bar.x2(), corner.y())
               << corner;
        corners << corner;
    }
    for (qsizetype i = corners.size() - 2; i >= 0; --i)
        points << corners[i];
    return points;
}

} // namespace

clsChart::clsChart(Database& db) : m_db(db) {}

void clsChart::setSpr(QChartView* view)
{
    m_view = view;
    view->setRenderHint(QPainter::Antialiasing);
}

QChart* clsChart::chart() const
{
    return m_view ? m_view->chart() : nullptr;
}

long clsChart::SetbindRS(const Statement& argSql, const QString& argX, const QString& argY, const QString& argCaption)
{
    const long result = fill(argSql, argX, argY, argCaption, 1);
    if (!m_lastFillFailed)
        drawBars(argY);
    return result;
}

long clsChart::SetbindRSGantt(const Statement& argSql, const QString& argX, const QString& argY,
                              const QString& argCaption)
{
    const long result = fill(argSql, argX, argY, argCaption, 2);
    if (!m_lastFillFailed)
        drawGantt(argY);
    return result;
}

long clsChart::fill(const Statement& sql, const QString& x, const QString& y, const QString& caption, int seriesCount)
{
    BusyPointer busy(m_db.notifier());
    m_lastFillFailed = true;
    if (!m_db.isOpen())
        return -99;
    Rows rows;
    if (!m_db.queryAt(sql, caption, rows))
        return 0;
    ChartSplit split = splitChartRows(rows, x, y, seriesCount);
    if (!split.error.isEmpty()) {
        m_db.LogError({0, split.error}, split.error, caption);
        return 0;
    }
    m_data = std::move(split.series);
    m_lastFillFailed = false;
    return 0;
}

void clsChart::clear()
{
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
}

void clsChart::drawBars(const QString& valueName)
{
    const ChartSeries& points = m_data.front();
    showBars(points.labels, {{valueName, points.values, kBarColour}}, QStringLiteral("@value"));
}

// Floating bars as stacked ones: each bar sits on a transparent gap that runs from the end of the
// bar before it on the same line (or from 0); the value axis starts at the first bar's whole hour.
void clsChart::drawGantt(const QString& valueName)
{
    clear();
    // The category axis of horizontal bars counts upwards: reversed, the first line is on top, as a
    // Gantt chart is read.
    QList<GanttLine> lines = ganttLines(m_data[0], m_data[1], m_ganttWrap);
    std::reverse(lines.begin(), lines.end());
    qsizetype layers = 0;
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const GanttLine& line : lines) {
        layers = std::max(layers, line.bars.size());
        for (const GanttBar& bar : line.bars) {
            low = std::min({low, bar.start, bar.end});
            high = std::max({high, bar.start, bar.end});
        }
    }
    const double axisStart = layers > 0 ? std::floor(low) : 0;
    const double axisEnd = layers > 0 ? std::max(std::ceil(high), axisStart + 1) : 1;

    auto* series = new QHorizontalStackedBarSeries;
    // Where each line's stack ends so far: a bar that starts before it (overlapping the bar before)
    // is drawn from there on.
    std::vector<double> drawnEnd(size_t(lines.size()), 0.0);
    for (qsizetype layer = 0; layer < layers; ++layer) {
        auto* gap = new QBarSet(QString());
        auto* bar = new QBarSet(valueName);
        gap->setColor(Qt::transparent);
        gap->setBorderColor(Qt::transparent);
        bar->setColor(kBarColour);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QList<GanttBar>& bars = lines[i].bars;
            const GanttBar b = layer < bars.size() ? bars[layer] : GanttBar{drawnEnd[size_t(i)], drawnEnd[size_t(i)]};
            const double start = std::min(b.start, b.end);
            const double length = std::abs(b.end - b.start);
            const double gapLength = std::max(0.0, start - drawnEnd[size_t(i)]);
            gap->append(gapLength);
            bar->append(length);
            drawnEnd[size_t(i)] += gapLength + length;
        }
        series->append({gap, bar});
    }
    QChart* c = chart();
    c->addSeries(series);
    // The gaps and every layer after the first have no entry of their own in the legend.
    const QList<QLegendMarker*> markers = c->legend()->markers(series);
    for (qsizetype i = 0; i < markers.size(); ++i)
        markers[i]->setVisible(i == 1);

    auto* labels = new QBarCategoryAxis;
    for (const GanttLine& line : lines)
        labels->append(line.label);
    c->addAxis(labels, Qt::AlignLeft);
    series->attachAxis(labels);
    auto* values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
    values->setRange(axisStart, axisEnd);
}

QList<QBarSet*> clsChart::showBars(const QStringList& categories, const QList<ChartBars>& sets,
                                   const QString& labelFormat, std::optional<double> maximum,
                                   Qt::Orientation orientation)
{
    clear();
    const bool across = orientation == Qt::Horizontal;
    QAbstractBarSeries* series = across ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                        : static_cast<QAbstractBarSeries*>(new QBarSeries);
    QList<QBarSet*> drawn;
    double lowest = 0;
    double highest = 1.0;
    for (const ChartBars& bars : sets) {
        auto* set = new QBarSet(bars.name);
        set->append(bars.values);
        set->setColor(bars.colour);
        set->setLabelColor(kValueColour);
        series->append(set);
        drawn.append(set);
        for (const double v : bars.values) {
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
    }
    // Each value stands beyond the end of its bar, dark on the chart's white: whole, also beside a
    // bar too short to hold it.
    series->setLabelsVisible(true);
    series->setLabelsFormat(labelFormat);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    if (sets.size() > 1) {
        series->setBarWidth(0.8);
        if (!across)
            series->setLabelsAngle(-90); // bars side by side are too narrow for a label across them
    }
    QChart* c = chart();
    c->addSeries(series);
    auto* labels = new QBarCategoryAxis;
    labels->append(categories);
    c->addAxis(labels, across ? Qt::AlignLeft : Qt::AlignBottom);
    series->attachAxis(labels);
    const Qt::Alignment valueSide = across ? Qt::AlignBottom : Qt::AlignLeft;
    if (maximum) {
        // A fixed scale (percent): marked in quarters up to its maximum, with room beyond it for the
        // values of the longest bars.
        auto* values = new QCategoryAxis;
        values->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        values->setStartValue(lowest);
        for (int quarter = 0; quarter <= 4; ++quarter)
            values->append(QString::number(*maximum * quarter / 4), *maximum * quarter / 4);
        c->addAxis(values, valueSide);
        series->attachAxis(values);
        values->setRange(lowest, *maximum * (across ? 1.2 : 1.3));
        return drawn;
    }
    auto* values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(values, valueSide);
    series->attachAxis(values);
    // Room beyond the longest bar for its value.
    values->setRange(lowest, highest * 1.15);
    values->applyNiceNumbers();
    if (lowest == 0 && values->max() <= 4)
        values->setTickCount(int(values->max()) + 1); // whole marks on a short scale: 0, 1, 2
    return drawn;
}

void clsChart::addShareLine(const QString& name, const QList<double>& shares)
{
    QChart* c = chart();
    auto* line = new QLineSeries;
    line->setName(name);
    for (qsizetype i = 0; i < shares.size(); ++i)
        line->append(double(i), std::round(shares[i] * 1000) / 10); // labels show one decimal
    const QColor red(220, 60, 40);
    line->setPen(QPen(red, 3));
    line->setPointsVisible(true);
    line->setPointLabelsVisible(true);
    line->setPointLabelsColor(red.darker(130));
    QFont labelFont = line->pointLabelsFont();
    labelFont.setPointSize(12);
    labelFont.setBold(true);
    line->setPointLabelsFont(labelFont);
    line->setPointLabelsFormat(QStringLiteral("@yPoint%"));
    line->setPointLabelsClipping(false); // the 100 % label stands above the plot
    c->addSeries(line);
    // On the bars' categories: point i stands over bar i.
    for (QAbstractAxis* axis : c->axes(Qt::Horizontal))
        line->attachAxis(axis);
    auto* share = new QValueAxis;
    share->setRange(0, 100);
    share->setLabelFormat(QStringLiteral("%.0f%%"));
    c->addAxis(share, Qt::AlignRight);
    line->attachAxis(share);
}

// Each kind's bars are one area: a rectangle from each bar's start to its end, `thickness` pixels
// high around its label's line (the first label's line on top, as a Gantt chart is read), drawn
// again at that height whenever the plot's height changes.
void clsChart::showGantt(const QList<GanttKind>& kinds, double from, double to, const QString& axisTitle)
{
    clear();
    QStringList labels;
    for (const GanttKind& kind : kinds)
        for (const GanttLine& line : kind.lines)
            if (!labels.contains(line.label))
                labels.append(line.label);
    QChart* c = chart();
    auto* time = new QValueAxis;
    time->setRange(from, std::max(to, from + 1));
    time->setLabelFormat(QStringLiteral("%.0f"));
    time->setTitleText(axisTitle);
    auto* lines = new QCategoryAxis;
    const double lineCount = double(std::max<qsizetype>(1, labels.size()));
    lines->setRange(0, lineCount);
    lines->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    // Categories go in by rising value: the last label's line is the lowest.
    for (qsizetype i = labels.size() - 1; i >= 0; --i)
        lines->append(labels[i], double(labels.size() - i));
    c->addAxis(time, Qt::AlignBottom);
    c->addAxis(lines, Qt::AlignLeft);
    const int thickness = std::clamp(int(240 / lineCount), 6, 28);
    for (const GanttKind& kind : kinds) {
        QList<QLineF> bars;
        for (const GanttLine& line : kind.lines) {
            const double y = double(labels.size() - labels.indexOf(line.label)) - 0.5;
            for (const GanttBar& bar : line.bars)
                bars << QLineF(bar.start, y, bar.end, y);
        }
        if (bars.isEmpty())
            continue; // a kind without bars has no legend entry
        auto* area = new QAreaSeries;
        auto* outline = new QLineSeries(area);
        area->setUpperSeries(outline);
        area->setName(kind.name);
        area->setColor(kind.colour);
        area->setPen(Qt::NoPen);
        const auto shape = [c, outline, bars, thickness, lineCount] {
            const double plotHeight = c->plotArea().height();
            outline->replace(barOutlines(bars, plotHeight > 0 ? thickness / 2.0 * lineCount / plotHeight : 0.25));
        };
        shape();
        c->addSeries(area);
        area->attachAxis(time);
        area->attachAxis(lines);
        QObject::connect(c, &QChart::plotAreaChanged, area, shape);
    }
}
