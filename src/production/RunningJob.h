#pragma once

#include "production/MouldCheck.h"

#include <QString>

#include <optional>

class Database;
struct JobHandOver;

// The employee who works a job.
struct JobWorker {
    QString employeeNo;
    QString name;
};

// The running job of the day report: one production row of one work order on one machine, as the
// database holds it and as the operator changes it until the next save. Counts are whole numbers.
struct RunningJob {
    // Handed over by the work order list and kept when no running row is found.
    QString processCode;
    QString moldNo;

    // The production row (op_seq_sub); empty when no job is loaded.
    QString opSeqSub;
    qint64 rowIdx = 0;      // its P_SANGSAN_MASTER.idx, which no other row ever had
    QString seq;            // work order number
    QString orderDate;      // "yyyy-mm-dd" as stored
    QString shift;          // "주간" or "야간"
    QString workCenterCode; // process of the work order
    QString equipmentCode;  // of the production row
    QString productCode;
    QString partNo;
    QString productName;
    QString carName;
    QString standard;
    QString productKind; // B_PRODUCT_MASTER.type, e.g. "완제품"
    QString productTypeCode;
    JobWorker worker;
    QString crew;
    QString startDate;
    QString startTime; // "HH:MM"
    QString endTime;   // "HH:MM"; empty while running, the last middle save's time once saved
    // The operator corrected the end time on this screen: the job's minutes run to it, and the next
    // save writes it. A loaded end time is only the last middle save's and stops nothing.
    bool endTimeTyped = false;
    QString lotNo; // given to the output at the last save

    double remaining = 0; // of the work order: ordered less good and defective
    double good = 0;
    double bad = 0;
    double produced = 0; // good + defective
    // As last saved (the production row's Qty and Bad_Qty): the base of every increment. The
    // defective count `bad` is what the defect dialog holds, written by the next save.
    double savedGood = 0;
    double savedBad = 0;
    double orderGood = 0; // over every production row of the work order
    double orderBad = 0;

    // Loaded with the job when a mould number was handed over.
    std::optional<MouldShots> mould;

    // Which count leads (production/JobCounts.h): true while the produced count leads and the good
    // count follows it, false once the good count was typed and the produced count follows.
    bool producedLeads = false;
    // Whole minutes the job has run, as the clock last worked them out; nothing before that.
    std::optional<qint64> elapsedMinutes;

    bool isLoaded() const { return !opSeqSub.isEmpty(); }
};

// The production sequence (op_seq) of a production row number (op_seq_sub): the row number less its
// three-digit running part.
inline QString productionSequenceOf(const QString& opSeqSub)
{
    return opSeqSub.left(11);
}

// Loads the running production row `handOver.opSeqSub` on machine `handOver.equipmentCode`, with
// the work order totals and, when a mould number was handed over, the mould's shots. A row that is
// not running (or whose product has no vehicle model) gives a job that is not loaded: every field
// empty and every count 0, only the hand-over's process and mould kept. A failed query counts as no
// row (logged by the data layer).
RunningJob loadRunningJob(Database& db, const JobHandOver& handOver, const QString& location);

// Reads the good and defective totals over every production row of the job's work order: false when
// the read failed, which leaves them as they were (shown and logged, or with `quiet` logged only).
// A job without a work order number is left as it is.
bool refreshOrderTotals(Database& db, RunningJob& job, const QString& location, bool quiet = false);

// Makes `worker` the worker of the job's production row; false when the update failed (shown and
// logged by the data layer).
bool saveJobWorker(Database& db, const RunningJob& job, const JobWorker& worker, const QString& location);
