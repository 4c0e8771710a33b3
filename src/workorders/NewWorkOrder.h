#pragma once

#include "data/Database.h"
#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The product list's columns as its query names them (the grid's column identifiers).
namespace productcolumn {
inline const QString kCarCode = QStringLiteral("차종코드");
inline const QString kCarName = QStringLiteral("차종명");
inline const QString kProductCode = QStringLiteral("product_code");
inline const QString kPartNo = QStringLiteral("품번");
inline const QString kProductName = QStringLiteral("품명");
// Today's plan minus today's production, 0 when nothing remains.
inline const QString kRemaining = QStringLiteral("지시수량");
} // namespace productcolumn

// The products a machine makes in a process, each with what remains of today's production plan. A
// non-empty `pumbunSearch` keeps the part numbers that contain it, taken literally.
Statement newWorkOrderProductQuery(const SqlDialect& dialect, const QString& processCode, const QString& equipmentCode,
                                   const QString& pumbunSearch, QDate today);

// A work order to create for the product chosen on the new-work-order screen.
struct NewWorkOrder {
    QString processCode;
    QString equipmentCode;
    QString productCode;
    QString pumbun;
    // What remains of today's plan; the order is for that, or for 1 when nothing remains.
    double remaining = 0;
};

// The ordered quantity of a remaining plan quantity: its whole part when above 0, otherwise 1.
int orderedQuantity(double remaining);

// The insert of a new, not started day-shift work order numbered `prodNo` (its seq is prodNo + "001"),
// dated and stamped by `now` and written by `userId`. Pallet, workers, bill of materials and order
// time are written as empty text; the produced quantities qty and bad_qty are left out (NULL).
Statement newWorkOrderInsert(const NewWorkOrder& order, const QString& prodNo, const QDateTime& now,
                             const QString& userId);

// The outcome of a save: the work order number on success; otherwise `result` tells a database
// failure (already logged and shown) from a refusal (its text for the caller to show).
struct NewWorkOrderSave {
    TxResult result;
    QString prodNo;
};

// Takes the day's next work order number and inserts the order in one transaction, so that two
// terminals never take the same number; the 1000th order of a day is refused.
NewWorkOrderSave saveNewWorkOrder(Database& db, const NewWorkOrder& order, const QDateTime& now, const QString& userId,
                                  const QString& location);
