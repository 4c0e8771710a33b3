#pragma once

#include "reports/ResultRow.h"

// Rows of today's results report of the demo plant (2026-12-15), as the grid holds them, with the
// packing quantities and label counts an operator would have entered: for the screenshots and tests.

// Order 001 on 사출기 1호기: the wheel arch moulding, finished, lot 20261215/A; 30 to a small box,
// 120 to a large one.
inline ResultRow finishedMouldingRow()
{
    ResultRow row;
    row.orderNo = QStringLiteral("20261215001");
    row.opSeqSub = QStringLiteral("20261215001001");
    row.processCode = QStringLiteral("PR10");
    row.processName = QStringLiteral("사출");
    row.equipmentName = QStringLiteral("사출기 1호기 (350T)");
    row.productCode = QStringLiteral("FG1006");
    row.partNo = QStringLiteral("87721-S1000");
    row.revNo = QStringLiteral("A");
    row.productName = QStringLiteral("휠 아치 몰딩 (LH)");
    row.planned = 600;
    row.produced = 600;
    row.good = 590;
    row.bad = 10;
    row.smallBoxQuantity = QStringLiteral("30");
    row.smallBoxPrints = QStringLiteral("20");
    row.largeBoxQuantity = QStringLiteral("120");
    row.largeBoxPrints = QStringLiteral("5");
    row.employeeNo = QStringLiteral("E1003");
    row.employeeName = QStringLiteral("박민수");
    row.carName = QStringLiteral("싼타페");
    row.endDate = QStringLiteral("2026-12-15");
    return row;
}

// Order 002 on 사출기 2호기: the front bumper cover still running, no lot yet.
inline ResultRow runningBumperRow()
{
    ResultRow row = finishedMouldingRow();
    row.orderNo = QStringLiteral("20261215002");
    row.opSeqSub = QStringLiteral("20261215002001");
    row.equipmentName = QStringLiteral("사출기 2호기 (450T)");
    row.productCode = QStringLiteral("SF2001");
    row.partNo = QStringLiteral("86511-AA000");
    row.productName = QStringLiteral("프론트 범퍼 커버 (사출)");
    row.planned = 400;
    row.produced = 123;
    row.good = 120;
    row.bad = 3;
    row.carName = QStringLiteral("아반떼");
    row.endDate = QString();
    return row;
}
