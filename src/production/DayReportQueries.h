#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QString>

#include <optional>

class Database;

// Codes and names of the machines registered to the terminal's address that run a work order in
// progress, by name; one row per machine.
Statement equipmentButtonsQuery(const QString& terminalIp);

// The running job of one production row on one machine: its work order, product, vehicle model,
// crew, times and counts, aliased as the day report's fields are filled from. Only work orders in
// progress count, and only products with a vehicle model; the newest row first, first row only.
// [지시수량] is the order quantity less good and defective, or 0 once good alone passes the order;
// quantities not yet written (NULL) count as 0. [불량수량] is the defective count as last saved,
// [불량입력수량] the defects entered since (enteredDefectsOf).
Statement dayReportJobQuery(const SqlDialect& dialect, const QString& equipment, const QString& opSeqSub);

// Good (qty) and defective (bad_qty) totals over every production row of one work order.
Statement workOrderTotalsQuery(const QString& seq);

// Name of the process a machine works in, for the screen's title: of `processCode` where the machine
// works in it, else of the machine's first process by code (one row).
Statement equipmentProcessNameQuery(const SqlDialect& dialect, const QString& equipment, const QString& processCode);

// The registered inspection standard number of a product.
Statement inspectionStandardQuery(const QString& productCode);
// The inspection number already recorded for a product's work order and shift (process_juya), the
// highest where older data holds several.
Statement inspectionNumberQuery(const QString& productCode, const QString& seq, int shiftCode);

// What the inspection screen is opened with: the standard the job is inspected against and the
// inspection already recorded for its work order (empty when there is none yet).
struct InspectionNumbers {
    QString standard;
    QString existing;
};

// Nothing when the product has no registered standard (or the lookup failed, already logged).
std::optional<InspectionNumbers> findInspectionNumbers(Database& db, const QString& productCode, const QString& seq,
                                                       int shiftCode, const QString& location);
