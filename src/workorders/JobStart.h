#pragma once

#include "data/Database.h"
#include "data/Numbering.h"
#include "data/Statement.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

class Clock;
struct SignInState;

// Machines that may run several jobs at once; every other machine runs one job at a time.
bool runsSeveralJobs(const QString& equipmentCode);

// The work order a job is started on, as the list's row or the order's own row gives it.
struct JobStartRequest {
    QString prodNo;
    QString seq;
    QString processCode;
    QString productCode;
    QString equipmentCode;
    int orderQty = 0;
    QString jisiDate; // "yyyy-mm-dd"
    QString employeeNo;
    int employeeSu = 0;
};

// The job's production row numbers: Op_Seq from the order date, Op_Seq_sub = Op_Seq + "001".
struct JobNumbers {
    QString opSeq;
    QString opSeqSub;
};

// The two statements of a start: the new running production row (no counts, end date and time
// and a missing worker written as empty text, started `now`, written by `userId`) and the order's
// change from not started to running, which affects exactly one row only while the order is still
// not started.
StatementList lsStartStatements(const JobStartRequest& request, const JobNumbers& numbers, const QDateTime& now,
                                const QString& userId);
// The two statements of a continued job: the same production row, and the order (by its seq alone)
// made running whatever its state, so that a finished order is reopened.
StatementList continueStatements(const JobStartRequest& request, const JobNumbers& numbers, const QDateTime& now,
                                 const QString& userId);

// The running orders of a machine: one column end_yn.
Statement machineBusyQuery(const QString& equipmentCode);
// The lock every change of an order's state (start, cancel, end) takes before it reads that state.
QString orderLockName(const QString& seq);

// The production row numbers (Op_Seq) of an order date. A cancel or forced end deletes the row but
// not the rows its number was written into; a number any of them carries is never handed out again,
// or the next job would inherit them (its defects, stops, ledger movements). Every save books the
// job's work-in-process receipt under its number, so the ledger stands for the save's other rows
// (mould shots, lot history, product receipts).
NumberRule productionNumberRule(QDate orderDate);

// The state (end_yn) of an order.
Statement orderStateQuery(const QString& seq);
// The order a job is started on by its sequence: prod_no, process_code, product_code, order_qty,
// jisi_date, employee_No, employee_su, equipment_code.
Statement workOrderForStartQuery(const QString& seq);

// Reads the order of `seq` for a start; nothing when there is no such order or the query failed
// (a failure is logged and shown by the data layer).
std::optional<JobStartRequest> readWorkOrderForStart(Database& db, const QString& seq, const QString& location);

struct JobStartResult {
    TxResult result;
    JobNumbers numbers; // empty unless committed
};

// Starts a job in one transaction: refuses (nothing written, a Korean reason in result.refusal)
// when a one-job machine already runs an order, when the order is no longer not started or gone,
// when the order date is unusable or the day's numbers are used up; otherwise numbers the job from
// the order date, inserts its production row and marks the order running. The machine check runs
// under a lock on the machine and the order check under a lock on the order, so that two terminals
// never both pass them.
JobStartResult startJob(Database& db, const JobStartRequest& request, const SignInState& signIn, const Clock& clock,
                        const QString& location);

// Starts the next job of the order `seq` whatever the order's state or its machine's, as the
// continue-input dialog does: in one transaction it reads the order, numbers the job from the order
// date, inserts its production row and makes the order running (a finished order is reopened).
// Refuses (nothing written, a Korean reason in result.refusal) only what cannot be numbered or
// written: an order that is not there, an order without a usable date, a date whose numbers are
// used up.
JobStartResult continueJob(Database& db, const QString& seq, const SignInState& signIn, const Clock& clock,
                           const QString& location);
