#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"
#include "production/StockMoves.h"

#include <QString>
#include <QStringList>

// The day report's lot grid as its query names its columns (the grid's column identifiers).
namespace lotcolumn {
inline const QString kProductCode = QStringLiteral("제품코드"); // the component
inline const QString kCarName = QStringLiteral("차종명");
inline const QString kKind = QStringLiteral("구분");
inline const QString kPartNo = QStringLiteral("품번");
inline const QString kRevision = QStringLiteral("Rev.No");
inline const QString kProductName = QStringLiteral("제품명");
inline const QString kUsage = QStringLiteral("usage");  // per unit produced
inline const QString kLotNo = QStringLiteral("LOT NO"); // "0": no lot
inline const QString kLotStock = QStringLiteral("LOT재고");
inline const QString kQuantity = QStringLiteral("투입수량");
inline const QString kUnit = QStringLiteral("단위");
} // namespace lotcolumn

// Whether the lot table another system fills for running jobs exists: one row, one column, 1 or 0.
Statement tempLotTableExistsQuery(const SqlDialect& dialect);

// One row per component of the product's bill of materials, by component code: the component,
// its vehicle model and usage, and the lot it starts from. Without the lot table every row starts
// at lot '0' with stock and quantity 0; with it, each row takes the lot and stock the table holds
// for the component in this production row (lot empty when it holds none) and an empty quantity.
Statement lotGridQuery(const SqlDialect& dialect, const QString& productCode, const QString& opSeqSub,
                       bool withTempLotTable);

// Stock per lot of the given components up to `today` ("yyyy-mm-dd"): receipts less issues of the
// ledger rows, lots with stock above 0 only; columns product_code, lot_no, stock.
Statement lotStockQuery(const QStringList& components, const QString& today);
// The stock up to `date` of the lots the rows draw from (drawsFromALot: at least one), in the columns
// of lotStockQuery: a row per lot that has ledger rows (also a lot number of one component under
// another), read through the ledger's index on (product_code, lot_no, reg_date, ipgo_su, culgo_su).
Statement drawnLotsStockQuery(const QList<ConsumedLot>& lots, const QString& date);

// Removes this production row's rows from the lot table another system fills.
Statement tempLotDelete(const SqlDialect& dialect, const QString& opSeqSub);

// Removes the lot another system attached to a product's component.
Statement lotHistoryDelete(const QString& componentCode, const QString& productCode, const QString& lotNo);
