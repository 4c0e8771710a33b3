#pragma once

#include "production/RunningJob.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The counts and the clock of the running job. The produced count is always good + defective; one
// of the two sides leads and the clock derives the other every second:
// - after a load (and after a defect entry or a reconnect) the produced count leads: good =
//   produced − defective, so that the good count stays until the defects change;
// - once the good count is typed, it leads: produced = good + defective.

// The good count typed on the keypad: it leads from now on, and the produced count follows at once.
void enterGoodCount(RunningJob& job, double good);

// The refusal of a count below what the job's saves already booked: a save books only what was made
// since the last one, and a lowered count would book material for units that were never made.
inline const QString kCountBelowSaved = QStringLiteral("저장된 수량보다 적게 입력할 수 없습니다.");
// True when `good` typed, or the job's units (good + defective), fall below what was last saved.
bool countBelowSaved(const RunningJob& job, double good);

// True when the job's units with `good` typed (good + defective) pass what its order still had to
// make when the job was loaded, this row's saved units among them: the operator is asked first.
bool countBeyondOrder(const RunningJob& job, double good);

// The defect total saved by the defect dialog: the produced count takes the new defects and leads
// again, so that the good count stays.
void enterDefectCount(RunningJob& job, double bad);

// One beat of the clock at `now`: the elapsed minutes, then the following count derived from the
// leading one. A job without a start date (no job) is left as it is.
void tickJobClock(RunningJob& job, const QDateTime& now);

// The end the operator typed (RunningJob::endTimeTyped) as a moment: on the start date, or on the
// next day for a night job whose end is before its start. Nothing without a typed end, or when a
// date or time cannot be read.
std::optional<QDateTime> typedEnd(const RunningJob& job);

// The whole minute boundaries between the start and `now`, or the typed end (typedEnd): both
// moments truncated to the minute, then subtracted, negative when the start is later. A loaded end
// time (a middle save's) stops nothing. Nothing when the minutes are to stay as they were: a date
// or time that cannot be read.
std::optional<qint64> elapsedMinutes(const RunningJob& job, const QDateTime& now);

// "<minutes>분", or empty before the clock has worked them out.
QString elapsedText(const RunningJob& job);

// The good count as a whole percentage (truncated toward zero) of the remaining order quantity,
// followed by "%"; "0%" when nothing remains. Empty without a job.
QString progressText(const RunningJob& job);
