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

// The work orders of the machines registered to `terminalIp`, in the 22 columns of the list's grid:
// orders dated today or yesterday, and running orders of any earlier day; never an order of
// quantity 0. The full list counts the crew of the running jobs, a filtered list the order's own.
// Ordered by work order number and sequence.
Statement workOrderListQuery(const SqlDialect& dialect, const ListFilter& filter, const QString& terminalIp,
                             QDate today);

// The processes of the terminal's machines: columns process_code, process_name, by code.
Statement processButtonsQuery(const SqlDialect& dialect, const QString& terminalIp);

// The terminal's machines of one process: columns [설비코드], [설비명], by code.
Statement processMachinesQuery(const SqlDialect& dialect, const QString& terminalIp, const QString& processCode);

// The machine of a listed order (a clicked row): columns [설비코드], [설비명], by code.
Statement rowMachinesQuery(const SqlDialect& dialect, const QString& terminalIp, const QString& processCode,
                           const QString& equipmentCode, const QString& orderDate);

// The production row number (op_seq_sub) of the order's newest job.
Statement runningJobNumberQuery(const SqlDialect& dialect, const QString& seq);

// Deletes the order only while it is still not started; affects one row or none.
Statement cancelWorkOrderStatement(const QString& prodNo, const QString& seq);
