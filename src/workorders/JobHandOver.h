#pragma once

#include <QString>

class TerminalNavigator;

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

// Shows the day-report screen and loads the job there: its process, machine, order, mould,
// production row and process fields in that order, then its lsQuery. The process travels as the
// code alone: no filter text is built from it.
void handOverJob(TerminalNavigator& navigator, const JobHandOver& job);
