#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QDate>
#include <QString>

// What the work order list is narrowed to: nothing (every order of the terminal's machines), one
// process, or one machine of one process. The query builder turns it into bound conditions.
struct ListFilter {
    QString processCode;
    QString equipmentCode; // only together with processCode

    bool isEmpty() const { return processCode.isEmpty() && equipmentCode.isEmpty(); }
};

// Status texts of the list's [완료여부] column.
namespace liststatus {
inline const QString notStarted = QStringLiteral("미완료");
inline const QString running = QStringLiteral("진행중");
inline const QString finished = QStringLiteral("완료");
} // namespace liststatus

// The list's columns as its query names them (the grid's column identifiers).
namespace listcolumn {
inline const QString kProdNo = QStringLiteral("작업지시번호");
inline const QString kSeq = QStringLiteral("지시순번");
inline const QString kShift = QStringLiteral("구분");
inline const QString kProcessCode = QStringLiteral("공정코드");
inline const QString kProcessName = QStringLiteral("공정명");
inline const QString kProductCode = QStringLiteral("제품코드");
inline const QString kEquipmentName = QStringLiteral("설비명");
inline const QString kCarCode = QStringLiteral("차종코드");
inline const QString kCarName = QStringLiteral("차종명");
inline const QString kPartNo = QStringLiteral("품번");
inline const QString kRevision = QStringLiteral("Rev.No");
inline const QString kProductName = QStringLiteral("품명");
inline const QString kStandard = QStringLiteral("규격");
inline const QString kOrderQty = QStringLiteral("작업지시수량");
inline const QString kProducedQty = QStringLiteral("생산수량");
inline const QString kCrew = QStringLiteral("작업인원");
inline const QString kWorker = QStringLiteral("작업자");
inline const QString kWorkerNo = QStringLiteral("작업자코드");
inline const QString kStatus = QStringLiteral("완료여부");
inline const QString kOrderDate = QStringLiteral("지시일자");
inline const QString kEquipmentCode = QStringLiteral("설비코드");
inline const QString kMoldNo = QStringLiteral("금형번호");
} // namespace listcolumn

// How the list query is written; every form lists the same rows, each engine runs one of them fastest.
struct ListQueryForm {
    // The running jobs' crew and worker read by one lateral join per order rather than by
    // correlated subqueries in the select list (only where the dialect has a lateral join).
    bool lateralJobs = false;
    // The listed orders drawn by an OR of the state and the dates rather than a UNION of the keys each finds.
    bool orOfConditions = false;
};

// The form the dialect's engine runs fastest.
ListQueryForm fastestListForm(const SqlDialect& dialect);

// The work orders of the machines registered to `terminalIp`: orders dated today or yesterday, and running orders of
// any earlier day; never an order of quantity 0. The full list counts the crew of the running jobs, a filtered list the
// order's own. Ordered by work order number and sequence.
Statement workOrderListQuery(const SqlDialect& dialect, const ListFilter& filter, const QString& terminalIp,
                             QDate today);
Statement workOrderListQuery(const SqlDialect& dialect, const ListFilter& filter, const QString& terminalIp,
                             QDate today, ListQueryForm form);

// The processes of the terminal's machines: columns process_code, process_name, by code.
Statement processButtonsQuery(const SqlDialect& dialect, const QString& terminalIp);

// The terminal's machines of one process: columns [설비코드], [설비명] (as the list's), by code.
Statement processMachinesQuery(const SqlDialect& dialect, const QString& terminalIp, const QString& processCode);

// The machine of a listed order (a clicked row): columns [설비코드], [설비명], by code.
Statement rowMachinesQuery(const SqlDialect& dialect, const QString& terminalIp, const QString& processCode,
                           const QString& equipmentCode, const QString& orderDate);

// The production row number (op_seq_sub) of the order's newest job.
Statement runningJobNumberQuery(const SqlDialect& dialect, const QString& seq);

// Deletes the order only while it is still not started; affects one row or none.
Statement cancelWorkOrderStatement(const QString& prodNo, const QString& seq);
