#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QString>

// The employees whose name and number contain the given texts, taken literally (an empty text
// does not narrow), by name, in the picker's column order: idx, employee number, name.
Statement employeeSearchQuery(const SqlDialect& dialect, const QString& namePart, const QString& numberPart);

// Makes an employee the worker of a running job's production row.
Statement jobWorkerUpdate(const QString& opSeqSub, const QString& employeeNo);
