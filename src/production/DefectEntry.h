#pragma once

#include "data/Database.h"
#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct RunningJob;

// The defect list's columns as its query names them (the grid's column identifiers).
namespace defectcolumn {
inline const QString kIdx = QStringLiteral("idx");
inline const QString kOpSeqSub = QStringLiteral("생산실적순번");
inline const QString kProcess = QStringLiteral("공정코드");
inline const QString kProduct = QStringLiteral("제품코드");
inline const QString kCode = QStringLiteral("부적합코드");
inline const QString kName = QStringLiteral("부적합명");
inline const QString kQty = QStringLiteral("수량");
inline const QString kRemark = QStringLiteral("비고");
} // namespace defectcolumn

// Every defect code registered for the job's process, by name, with the quantity and remark recorded
// for the job's production row (0 and '' when none). Rows recorded twice for one code (by older
// terminals) show as one: their quantities added, the first row's number.
Statement defectListQuery(const SqlDialect& dialect, const RunningJob& job);

// One defect code of the job as the operator leaves it.
struct DefectLine {
    QString code;
    int qty = 0;
    QString remark;
};

// The defect rows recorded for a production row: idx and processbad_code, oldest first.
Statement storedDefectsQuery(const QString& opSeqSub);
Statement defectInsert(const RunningJob& job, const DefectLine& line, const QString& userId, const QDateTime& now);
Statement defectUpdate(const QString& idx, const DefectLine& line, const QString& userId, const QDateTime& now);
Statement defectDelete(const QString& idx);
// The production row's defective count.
Statement defectTotalUpdate(const RunningJob& job, int total);

struct DefectSave {
    TxResult result;
    int total = 0; // the sum of every line: the production row's new defective count
};

// Saves the job's defects in one transaction: for every line, a quantity leaves exactly one row of
// that code for the production row (inserted, or the first stored row updated and any other
// deleted) and 0 leaves none; then the sum of all lines becomes the defective count of the job's
// own production row. What is stored is read inside the transaction under a lock on the production
// row, so that two terminals saving the same row never leave two rows of one code.
DefectSave saveDefects(Database& db, const RunningJob& job, const QList<DefectLine>& lines, const QString& userId,
                       const QDateTime& now, const QString& location);
