#pragma once

#include "production/RunningJob.h"

#include <QString>

class Database;
struct InspectionNumbers;

// What the day report opens the inspection screen with: the running job, the standard it is
// inspected against, the inspection already saved for its work order and that inspection's verdict.
struct InspectionHandOver {
    RunningJob job;
    QString standardNumber;
    // Empty when the work order has no saved inspection yet.
    QString inspectionNumber;
    // Pieces under inspection: the work order's good and defective totals and what remains of it.
    double quantity = 0;
    // A pass when nothing is saved yet; otherwise a pass only when the saved result is a number
    // other than 0.
    bool passed = true;
};

// The hand-over of `job` with the numbers the day report found; reads the saved verdict when there
// is a saved inspection (a failed read is logged by the data layer and counts as a fail).
InspectionHandOver inspectionHandOver(Database& db, const RunningJob& job, const InspectionNumbers& numbers,
                                      const QString& location);
