#pragma once

#include <QString>

// A job as the work order list gives it to the day-report screen.
struct JobHandOver {
    QString processCode;
    QString equipmentCode;
    QString seq;
    QString moldNo;
    // The job's production row number; empty leaves the screen's own (a running job whose number
    // could not be found).
    QString opSeqSub;
};
