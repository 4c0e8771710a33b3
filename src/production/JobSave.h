#pragma once

#include "data/Database.h"
#include "production/JobGuard.h"
#include "production/RunningJob.h"
#include "production/StockMoves.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// An end (the work order finished) or a middle save (it stays in progress) of the running job.
struct JobSaveRequest {
    bool end = true;
    QString equipmentCode;   // the machine chosen on the day report
    QList<ConsumedLot> lots; // the lot grid's rows
    QDateTime now;           // the terminal's clock
    QString userId;
    // Shots the press counted since the last save, on a machine linked to its press; none: the
    // mould's shots are the units since the last save.
    std::optional<qint64> pressShots;
};

// The result statements of a save, in order: the production row's result (its end the typed one or
// the save's moment, its minutes from the start to that end), the work order's counts
// (the sums over its production rows) and state, and, for a job on a mould, the mould's shots of this save: the press's
// shots when it is linked (a multi-cavity mould's life is counted in shots), else the units since the last save, so
// that a production row's shot rows add up to its final count.
StatementList lsResultSave(const RunningJob& job, const JobSaveRequest& request);

struct JobSaveResult {
    TxResult result;
    QString outputLot;
};

// Runs the save in one transaction: under the production row's lock it checks that the job is as
// this terminal loaded it (jobIsAsLoaded), else it refuses with kJobChangedElsewhere; it locks the
// products whose ledgers move in sorted order, then writes the stock moves and the result, each
// change bound to the production row and work order the screen loaded.
JobSaveResult saveJob(Database& db, const RunningJob& job, const JobSaveRequest& request, const QString& location);
