#pragma once

#include "data/Database.h"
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
    int minutes = 0;         // elapsed working minutes
    QList<ConsumedLot> lots; // the lot grid's rows
    QDateTime now;           // the terminal's clock
    QString userId;
    // Shots the press counted since the last save, on a machine linked to its press; none: the
    // mould's shots are the units since the last save.
    std::optional<qint64> pressShots;
};

// The result statements of a save, in order: the work order's counts and state, the production
// row's result, and, for a job on a mould, the mould's shots of this save: the press's shots when it
// is linked (a multi-cavity mould's life is counted in shots), else the units since the last save, so
// that a production row's shot rows add up to its final count.
StatementList lsResultSave(const RunningJob& job, const JobSaveRequest& request);

// The stored good count (qty) of a production row and its work order's state (end_yn); no row when
// the production row is gone.
Statement jobStateQuery(const QString& opSeqSub);

struct JobSaveResult {
    TxResult result;
    QString outputLot;
};

// The refusal of a save whose job was saved, ended or cancelled at another terminal since it loaded.
inline const QString kJobChangedElsewhere =
    QStringLiteral("다른 단말기에서 작업이 변경되었습니다. 작업지시목록에서 작업을 다시 불러오세요.");

// Runs the save in one transaction: under the production row's lock it checks that the job is as
// this terminal loaded it (the row exists with the good count last saved here, and the work order is
// in progress), else it refuses with kJobChangedElsewhere; it locks the products whose ledgers move
// in sorted order, then writes the stock moves and the result.
JobSaveResult saveJob(Database& db, const RunningJob& job, const JobSaveRequest& request, const QString& location);
