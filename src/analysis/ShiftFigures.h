#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One production row of a shift, as the analysis reads it. A running job has no end yet.
struct ShiftJob {
    QString machine; // equipment code
    QString machineName;
    QString opSeqSub; // production row number
    QString partNo;
    QDateTime start;
    std::optional<QDateTime> end;
    double good = 0;
    double bad = 0;
};

// One downtime period of a shift's production row. A running stop has no end yet; minutes are
// what the row holds once it is closed.
struct ShiftStop {
    QString machine;
    QString opSeqSub;
    QString code;
    QString name;
    QDateTime start;
    std::optional<QDateTime> end;
    double minutes = 0;
};

// The shift's figures of one machine. Performance (and with it OEE) needs the ideal cycle time of
// each product, which the product master does not hold: they stay empty, and the screen says why.
struct MachineOee {
    QString machine;
    QString machineName;
    double plannedMinutes = 0;  // first start to last end of the machine's rows
    double downtimeMinutes = 0; // at most the planned minutes
    double good = 0;
    double bad = 0;
    std::optional<double> availability; // (planned - downtime) / planned; none without planned time
    std::optional<double> quality;      // good / (good + bad); none without output
    std::optional<double> performance;
    std::optional<double> oee;
};

// The minutes a stop takes: its stored minutes once closed, up to `now` while it runs.
double stopMinutes(const ShiftStop& stop, const QDateTime& now);

// Each machine's figures, in the order the machines first appear among the jobs. Running jobs and
// stops count up to `now`.
QList<MachineOee> machineOee(const QList<ShiftJob>& jobs, const QList<ShiftStop>& stops, const QDateTime& now);
