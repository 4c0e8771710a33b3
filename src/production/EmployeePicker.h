#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QString>

// The picker's columns as its query names them (the grid's column identifiers).
namespace employeecolumn {
inline const QString kIdx = QStringLiteral("idx");
inline const QString kEmployeeNo = QStringLiteral("사번");
inline const QString kName = QStringLiteral("작업자명");
} // namespace employeecolumn

// The employees whose name and number contain the given texts, taken literally (an empty text
// does not narrow), by name. A name text with initial consonants (ㄱ…ㅎ) does not narrow here:
// employeesNamed does, on the rows.
Statement employeeSearchQuery(const SqlDialect& dialect, const QString& namePart, const QString& numberPart);

// The rows of employeeSearchQuery whose name holds `namePart` by initial consonants
// (matchesInitials); all of them for a name text without any.
Rows employeesNamed(const Rows& rows, const QString& namePart);

// Makes an employee the worker of a running job's production row.
Statement jobWorkerUpdate(const QString& opSeqSub, const QString& employeeNo);
