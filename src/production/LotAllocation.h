#pragma once

#include "production/StockMoves.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Database;
struct RunningJob;
struct Rows;

// The lot of a row that draws from no lot.
inline const QString kNoLot = QStringLiteral("0");
// Lots whose number holds this are drawn before any other lot of their component.
inline const QString kPriorityLotMark = QStringLiteral("선진행재고");

// One lot of a component with stock above 0.
struct LotStock {
    QString lotNo;
    double stock = 0;
};

// The lots with stock of one component, in any order; none when there are none or they could not
// be read. Asked once per allocation step, as the ledger may change between steps.
using LotLookup = std::function<QList<LotStock>(const QString& component)>;

// One row of the day report's lot grid: a component of the product and the lot it draws from.
struct LotGridRow {
    QString productCode; // the component
    QString carName;
    QString kind;
    QString partNo;
    QString revision;
    QString productName;
    double usage = 0;               // per unit produced
    QString lotNo;                  // kNoLot: no lot; empty: split off and not yet drawn
    std::optional<double> lotStock; // nothing: an empty cell
    std::optional<double> quantity;
    QString unit;
    bool split = false; // inserted by a split, marked "▶"

    bool operator==(const LotGridRow&) const = default;
};

// The lots in the order they are drawn: priority lots first, then by lot number (a lot without a
// number as lot "0").
QList<LotStock> inDrawingOrder(QList<LotStock> lots);

// A lot row that takes stock from a real lot: a quantity above 0 from a lot other than "0".
bool drawsFromALot(const ConsumedLot& lot);
// The components of the rows that draw from a lot, each once, in the rows' order.
QStringList drawingComponents(const QList<ConsumedLot>& lots);
// True when each lot the rows draw from has the stock for all that its rows ask.
bool stockCovers(const QList<ConsumedLot>& asked, const LotLookup& stock);

// The lots a save books, drawn again against the stock the ledger holds at the save (`stockNow`,
// read under the components' ledger locks), since other terminals may have drawn from them after
// this grid was allocated. Each lot keeps what it asked as far as its stock covers it; the rest of
// its component goes to the component's lots with stock left, first in first out, and only what no
// lot can cover to lot "0". Rows of lot "0" and rows that give back (quantity not above 0) stay as
// they are; each component books in all what it asked.
QList<ConsumedLot> drawAgainstStock(const QList<ConsumedLot>& asked, const LotLookup& stockNow);

// Units made since the last save, good and defective: the base of every row's need. Negative when a
// count was lowered below its saved value.
double productionIncrement(const RunningJob& job);

// Allocates the components' needs to their lots, first in first out. Each row needs increment x
// usage, truncated to a whole number; lots are drawn priority lots first, then by lot number.
// - First pass, every row of `rows`: the component's first lot. A lot that covers the need gives the
//   need; one that does not gives its whole stock, and a copy of the row with an empty lot and empty
//   numbers is inserted below it (a split). No lot at all: lot "0", stock 0, the whole need.
// - With no increment, that is all (every row shows its first lot with quantity 0).
// - Second pass, each split row from the top: the component's need less what its rows already
//   draw, from the next lot of the list (the last one once the list runs out). A lot that another
//   row of the component already draws from, or no lot at all (none left, or the lots could not be
//   read), books the rest to lot "0". A lot that does not cover the rest is split again.
// Every split draws a lot no row of its component draws from yet, and every second-pass step fills
// the row it visits, so the allocation always ends.
QList<LotGridRow> allocateLots(QList<LotGridRow> rows, double increment, const LotLookup& lots);

// The quantities of a row split by hand: the source keeps as much as its lot's stock, the copy
// (drawing from a lot still to be chosen) takes the rest.
struct HandSplit {
    double sourceQuantity;
    double copyQuantity;
};
HandSplit splitByHand(double quantity, double lotStock);

// Grid rows from a result with the lot grid's column identifiers; empty number cells stay empty.
QList<LotGridRow> lotGridRows(const Rows& rows);
// The rows as a result with the lot grid's column identifiers, for a fill by name.
Rows lotGridTable(const QList<LotGridRow>& rows);

// The lot grid of a job's product before allocation, with the grid's column identifiers, from the
// lot table another system fills while it exists. A failed read of that table (its owner's session
// ended after the test) is logged and made again without it; nothing when that read fails too
// (logged and shown by the data layer).
std::optional<Rows> readLotGridTable(Database& db, const QString& productCode, const QString& opSeqSub,
                                     const QString& location);
// The same as rows (none when the read failed).
QList<LotGridRow> readLotGrid(Database& db, const QString& productCode, const QString& opSeqSub,
                              const QString& location);
bool tempLotTableExists(Database& db, const QString& location);
// Removes the job's rows from the lot table where it exists; false (logged) when that failed and the
// table is still there: a table gone meanwhile with its owner's session has nothing left to remove.
bool deleteTempLots(Database& db, const QString& opSeqSub, const QString& location);

// The lots with stock of the components up to `today` ("yyyy-mm-dd"), in one query; a failed query
// reads as no lots.
QHash<QString, QList<LotStock>> readLotStock(Database& db, const QStringList& components, const QString& today,
                                             const QString& location);
LotLookup lotLookup(QHash<QString, QList<LotStock>> stock);
// The rows of lotStockQuery by component.
QHash<QString, QList<LotStock>> lotStockByComponent(const Rows& rows);

// What the rows of the lot grid give a save to book: each row's component, lot and quantity (an
// empty quantity as 0).
QList<ConsumedLot> consumedLotsOf(const QList<LotGridRow>& rows);

// The components of the rows, each once, in the rows' order.
QStringList componentsOf(const QList<LotGridRow>& rows);
