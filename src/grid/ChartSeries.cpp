#include "grid/ChartSeries.h"

ChartSplit splitChartRows(const Rows& rows, const QString& labelColumn, const QString& valueColumn, int seriesCount)
{
    ChartSplit split;
    split.series.resize(std::max(seriesCount, 1));
    const int label = rows.column(labelColumn);
    const int value = rows.column(valueColumn);
    for (const auto& [index, name] : {std::pair{label, labelColumn}, std::pair{value, valueColumn}}) {
        if (index < 0) {
            split.error = QStringLiteral("조회 결과에 %1 열이 없습니다.").arg(name);
            return split;
        }
    }
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QVariantList& row = rows.rows[r];
        const QVariant& labelField = row.value(label);
        const QVariant& valueField = row.value(value);
        const QString where = QStringLiteral("%1번째 행").arg(r + 1);
        if (labelField.isNull() || valueField.isNull()) {
            split.error = QStringLiteral("%1의 %2 값이 없습니다 (NULL).")
                              .arg(where, labelField.isNull() ? labelColumn : valueColumn);
            return split;
        }
        bool number = false;
        const double amount = valueField.toDouble(&number);
        if (!number) {
            split.error =
                QStringLiteral("%1의 %2 값이 숫자가 아닙니다: %3").arg(where, valueColumn, valueField.toString());
            return split;
        }
        ChartSeries& series = split.series[size_t(r % qsizetype(split.series.size()))];
        series.labels << labelField.toString();
        series.values << amount;
    }
    return split;
}

QList<GanttLine> ganttLines(const ChartSeries& starts, const ChartSeries& ends, double wrap)
{
    QList<GanttLine> lines;
    const qsizetype bars = std::min(starts.values.size(), ends.values.size());
    for (qsizetype i = 0; i < bars; ++i) {
        const QString& label = starts.labels[i];
        auto line = std::find_if(lines.begin(), lines.end(), [&](const GanttLine& l) { return l.label == label; });
        if (line == lines.end()) {
            lines.append({label, {}});
            line = lines.end() - 1;
        }
        GanttBar bar{starts.values[i], ends.values[i]};
        if (bar.end < bar.start && wrap > 0)
            bar.end += wrap;
        line->bars.append(bar);
    }
    return lines;
}
