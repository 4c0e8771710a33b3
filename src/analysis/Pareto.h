#pragma once

#include <QList>
#include <QString>

// One entry of a Pareto's input: a code with its amount (a defect quantity, downtime minutes).
struct ParetoEntry {
    QString code;
    QString name;
    double amount = 0;
};

// One bar: a code's total, its cumulative share of all bars up to and including it (0 to 1), and
// the positions in the input of the entries it sums (those above zero), so that a touch on the bar
// can list them.
struct ParetoBar {
    QString code;
    QString name;
    double total = 0;
    double cumulativeShare = 0;
    QList<qsizetype> entries;
};

// The bars by code, largest total first; equal totals in code order. Codes whose total is not
// above zero are left out, and nothing to show gives no bars.
QList<ParetoBar> pareto(const QList<ParetoEntry>& entries);

// At most `most` bars (2 or more) for a chart that has room for no more: past that, the smallest bars
// become one last bar "그 외 N종" that sums them (no code, their entries, the cumulative share 1).
QList<ParetoBar> foldSmallest(const QList<ParetoBar>& bars, qsizetype most);
