#pragma once

#include "data/Database.h"
#include "data/Statement.h"

#include <QString>


struct RunningJob;

// The C/V value (cavities per shot) of the production row's moulding condition sheets for a shift,
// newest sheet first.
Statement jobCavitiesQuery(const QString& opSeqSub, bool nightShift);
// The cavities of the job's mould as its newest condition sheet records them for the job's shift;
// 1 when no sheet gives a positive number (or the read failed, logged by the data layer).
int loadJobCavities(Database& db, const RunningJob& job, const QString& location);
