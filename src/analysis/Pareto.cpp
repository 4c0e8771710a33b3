#include "analysis/Pareto.h"

#include <algorithm>

QList<ParetoBar> pareto(const QList<ParetoEntry>& entries)
{
    QList<ParetoBar> bars;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ParetoEntry& e = entries[i];
        auto it = std::find_if(bars.begin(), bars.end(), [&](const ParetoBar& b) { return b.code == e.code; });
        if (it == bars.end()) {
            bars.append({.code = e.code, .name = e.name});
            it = bars.end() - 1;
        }
        it->total += e.amount;
        if (e.amount > 0)
            it->entries.append(i);
    }
    bars.removeIf([](const ParetoBar& b) { return b.total <= 0; });
    std::sort(bars.begin(), bars.end(), [](const ParetoBar& a, const ParetoBar& b) {
        return a.total != b.total ? a.total > b.total : a.code < b.code;
    });
    double all = 0;
    for (const ParetoBar& b : bars)
        all += b.total;
    double running = 0;
    for (ParetoBar& b : bars) {
        running += b.total;
        b.cumulativeShare = running / all;
    }
    if (!bars.isEmpty())
        bars.last().cumulativeShare = 1.0; // no rounding left over at the end of the line
    return bars;
}

QList<ParetoBar> foldSmallest(const QList<ParetoBar>& bars, qsizetype most)
{
    if (bars.size() <= most)
        return bars;
    QList<ParetoBar> folded = bars.first(most - 1);
    ParetoBar rest{.name = QStringLiteral("그 외 %1종").arg(bars.size() - folded.size()), .cumulativeShare = 1.0};
    for (qsizetype i = folded.size(); i < bars.size(); ++i) {
        rest.total += bars[i].total;
        rest.entries += bars[i].entries;
    }
    folded.append(rest);
    return folded;
}
