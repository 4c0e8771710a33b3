#pragma once

#include "data/Database.h"
#include "data/Numbering.h"
#include "data/Statement.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>

// The inspection of one work order (seq) and shift against one standard.
struct InspectedJob {
    QString seq;
    QString productCode;
    QString standardNumber;
    int shiftCode = 0; // inspectionShiftCode()
};

// One item row of the inspection grid.
struct InspectionItemEntry {
    QString itemNo; // the standard's process_test_num_sub
    std::array<QString, 9> samples;
    QString check;
    QString verdict;
    QString remark;
};

// What the inspection screen saves.
struct InspectionEntry {
    InspectedJob job;
    bool passed = true;
    bool complete = false;
    int quantity = 0;
    QString inspectorNo;
    QList<InspectionItemEntry> items;
};

// The refusal of a save whose job and shift have an inspection that no longer matches the standard.
inline const QString kInspectionMismatch =
    QStringLiteral("저장된 초중종검사의 기준서나 검사항목이 지금 기준서와 달라 저장하지 않았습니다.\n"
                   "품질 담당자에게 문의하여 주십시요.");

// Inspection numbers: the test date "yyyymmdd" and a running number per test date.
NumberRule inspectionNumberRule(QDate testDate);
// The lock under which a save decides between insert and update: one per job and shift.
QString inspectionLockName(const InspectedJob& job);

// Result rows of the job and shift: one column, the count.
Statement inspectionCountQuery(const InspectedJob& job);
// The statements of a save (the change date and time of `now`, written by `userId`).
Statement inspectionResultInsert(const InspectionEntry& entry, const QString& number, QDate testDate,
                                 const QString& userId, const QDateTime& now);
// Every item's row, in as few statements as the dialect allows.
StatementList inspectionItemInserts(const SqlDialect& dialect, const InspectionEntry& entry, const QString& number,
                                    QDate testDate, const QString& userId, const QDateTime& now);
Statement inspectionResultUpdate(const InspectionEntry& entry, const QString& userId, const QDateTime& now);
Statement inspectionItemUpdate(const InspectionEntry& entry, const InspectionItemEntry& item, const QString& userId,
                               const QDateTime& now);
// Every item's update in one statement (SqlDialect::updatesFromValues), one row per updated item
// row naming its item; for items named once each.
Statement inspectionItemsUpdate(const InspectionEntry& entry, const QString& userId, const QDateTime& now);
// The result row, then the item rows, of the job and shift's inspection against the standard.
StatementList inspectionDeleteStatements(const InspectedJob& job);

struct InspectionSaveResult {
    TxResult result;
    // The number taken by a first save; empty when the save updated.
    QString insertedNumber;
};

// Saves the inspection in one transaction, under the lock of its job and shift: the first save of
// the job and shift numbers it by today's date (`now`) and inserts its result and item rows; a later
// save (any day) updates them and keeps the number, the test date and the item numbers. An update
// of the result or of an item that matches no row (the saved inspection was made against another
// standard or other items) writes nothing and is refused with kInspectionMismatch; past the 999th
// inspection of a date the save is refused by the numbering.
InspectionSaveResult saveInspection(Database& db, const InspectionEntry& entry, const QString& userId,
                                    const QDateTime& now, const QString& location);

// Removes the inspection of the job and shift against the standard; false when it failed (shown and
// logged by the data layer).
bool deleteInspection(Database& db, const InspectedJob& job, const QString& location);
