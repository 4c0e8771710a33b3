#pragma once

#include "data/Statement.h"

#include <QString>

class Transaction;
struct RunningJob;

// What every change of a running job from the day report checks first, inside its transaction and
// under the production row's lock, so that a screen left open over a job another terminal ended,
// cancelled or saved meanwhile writes nothing.

// The refusal of a change whose job was saved, ended or cancelled at another terminal since it loaded.
inline const QString kJobChangedElsewhere =
    QStringLiteral("다른 단말기에서 작업이 변경되었습니다. 작업지시목록에서 작업을 다시 불러오세요.");

// The production row as it is now: idx, seq, qty, bad_qty (as last saved), entered_bad (the
// defects entered, enteredDefectsOf) and its work order's end_yn.
Statement jobStateQuery(const QString& opSeqSub);

// The row is still the one the screen loaded (its number, its row and its work order) and the order
// is in progress.
bool jobRunsAsLoaded(const Rows& state, const RunningJob& job);
// As jobRunsAsLoaded, and nothing was saved into it elsewhere since: the good and defective counts
// as last saved here, the defects entered as this terminal last wrote or read them.
bool jobIsAsLoaded(const Rows& state, const RunningJob& job);

// Takes the production row's lock and reads its state; refuses with kJobChangedElsewhere when the
// job no longer runs as loaded. False ends the transaction.
bool lockRunningJob(Transaction& tx, const RunningJob& job);
