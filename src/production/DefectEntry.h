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

// The defects entered for the production row whose number is the SQL expression `opSeqSub`: the sum
// of its P_BADQTY rows, 0 when none. What its saves booked is the row's Bad_Qty; the dialog writes
// only these rows, so that the next save books the defects entered since the last one.
QString enteredDefectsOf(const QString& opSeqSub);

// One defect code of the job as the operator leaves it.
struct DefectLine {
    QString code;
    int qty = 0;
    QString remark;
};

// The defect rows recorded for a production row: idx, processbad_code and bad_qty, oldest first.
Statement storedDefectsQuery(const QString& opSeqSub);
Statement defectInsert(const RunningJob& job, const DefectLine& line, const QString& userId, const QDateTime& now);
Statement defectUpdate(const QString& idx, const DefectLine& line, const QString& userId, const QDateTime& now);
Statement defectDelete(const QString& idx);

struct DefectSave {
    TxResult result;
    // The job's defective count from now on: every line, and the rows of codes the dialog did not
    // list (which stay); what enteredDefectsOf reads after the save.
    int total = 0;
};

// Saves the job's defects in one transaction: for every line, a quantity leaves exactly one row of
// that code for the production row (inserted, or the first stored row updated and any other
// deleted) and 0 leaves none. The production row's Bad_Qty stays what its last save booked (the
// next save writes the total with the material it needs). What is stored is read inside the
// transaction under a lock on the production row, so that two terminals saving the same row never
// leave two rows of one code. A total past 32 bits is refused with kCountTooLarge.
DefectSave saveDefects(Database& db, const RunningJob& job, const QList<DefectLine>& lines, const QString& userId,
                       const QDateTime& now, const QString& location);
