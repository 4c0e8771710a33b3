#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QString>
#include <QVariant>

#include <optional>

class Database;

// The lot selection's columns as its query names them (the grid's column identifiers).
namespace lotselectcolumn {
inline const QString kLotNo = QStringLiteral("LOT NO");
inline const QString kStock = QStringLiteral("수량");
inline const QString kProductCode = QStringLiteral("제품코드");
inline const QString kLotClass1 = QStringLiteral("LOT구분1"); // the lot number's first two characters
inline const QString kLotClass2 = QStringLiteral("LOT구분2"); // 1 when its third character is a digit
inline const QString kReceived = QStringLiteral("입고일자");  // its first ledger row's date
} // namespace lotselectcolumn

// The lots of a component in use that have stock up to `today`, with their stock to two decimals
// and the date they came in,
// by the lot number's first two characters, then by whether a digit follows them, then by number.
Statement lotSelectQuery(const SqlDialect& dialect, const QString& component, const QString& today);

// When and in which ledger row a component's lot first came in: MIN(reg_date), MIN(idx).
Statement lotFirstReceiptQuery(const QString& component, const QString& lotNo);

// The first lot of a component, by its first receipt, that came in up to `orderDate` before the
// receipt given (on that date or earlier, in an earlier ledger row) and still has stock.
Statement olderLotQuery(const SqlDialect& dialect, const QString& component, const QString& orderDate,
                        const QVariant& firstDate, const QVariant& firstIdx);

// The stock of one lot of a component up to `today`.
Statement lotStockOfQuery(const QString& component, const QString& lotNo, const QString& today);

// A lot with stock that should be drawn before `lotNo` (first in, first out); empty when there is
// none or it could not be read.
QString olderLotWithStock(Database& db, const QString& component, const QString& lotNo, const QString& orderDate,
                          const QString& location);

// What a lot label's bar code holds: "lot/product", with the scanner's "*" start and stop marks
// and carriage returns removed.
struct ScannedLot {
    QString lotNo;
    QString productCode;
};
ScannedLot readLotBarcode(const QString& scanned);

// The lot the operator chose for a row of the lot grid, with its stock as of today.
struct ChosenLot {
    QString lotNo;
    double stock = 0;
};
