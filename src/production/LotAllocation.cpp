#include "production/LotAllocation.h"

#include "data/Database.h"
#include "data/SharedFunctions.h"
#include "production/LotQueries.h"
#include "production/RunningJob.h"

#include <algorithm>
#include <cmath>

namespace {

// Truncated toward zero, after the product of a count and a decimal usage is put back on its
// decimals (123 x 2.35 is 289.05, not 289.04999...).
double whole(double value)
{
    return std::trunc(std::round(value * 1e6) / 1e6);
}

// A number of a query or a grid cell; thousands separators may come with a cell's text.
double toNumber(const QVariant& value)
{
    return value.toString().remove(u',').toDouble();
}

std::optional<double> number(const QVariant& value)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return std::nullopt;
    return toNumber(value);
}

class Allocation {
public:
    Allocation(QList<LotGridRow> rows, double increment, const LotLookup& lookup)
        : m_rows(std::move(rows)), m_increment(increment), m_lookup(lookup)
    {
    }

    QList<LotGridRow> run()
    {
        for (qsizetype r = 0; r < m_rows.size(); ++r) {
            // A row inserted by the split is filled by the second pass.
            if (drawFirstLot(r))
                ++r;
        }
        if (m_increment == 0)
            return m_rows;
        m_lotIndex = 1;
        for (qsizetype r = nextRowToFill(); r >= 0; r = nextRowToFill())
            drawNextLot(r);
        return m_rows;
    }

private:
    double need(const LotGridRow& row) const { return m_increment * row.usage; }
    QList<LotStock> lotsOf(const QString& component) const { return inDrawingOrder(m_lookup(component)); }

    // True when the row was split.
    bool drawFirstLot(qsizetype r)
    {
        LotGridRow& row = m_rows[r];
        const double needed = need(row);
        const QList<LotStock> lots = lotsOf(row.productCode);
        if (lots.isEmpty()) {
            row.lotNo = kNoLot;
            row.lotStock = 0;
            row.quantity = whole(needed);
            return false;
        }
        const LotStock& lot = lots.first();
        row.lotNo = lot.lotNo;
        row.lotStock = whole(lot.stock);
        if (lot.stock >= needed) {
            row.quantity = whole(needed);
            return false;
        }
        row.quantity = whole(lot.stock);
        LotGridRow copy = row;
        copy.lotNo.clear();
        copy.lotStock.reset();
        copy.quantity.reset();
        copy.split = true;
        m_rows.insert(r + 1, copy);
        return true;
    }

    qsizetype nextRowToFill() const
    {
        for (qsizetype r = 1; r < m_rows.size(); ++r) {
            if (m_rows[r].lotNo.isEmpty())
                return r;
        }
        return -1;
    }

    void drawNextLot(qsizetype r)
    {
        LotGridRow& row = m_rows[r];
        double drawn = 0;
        for (const LotGridRow& other : std::as_const(m_rows)) {
            if (other.productCode == row.productCode)
                drawn += whole(other.quantity.value_or(0));
        }
        const double rest = whole(need(row)) - drawn;
        const QList<LotStock> lots = lotsOf(row.productCode);
        if (lots.isEmpty())
            return bookToNoLot(row, rest);
        LotStock lot;
        if (m_lotIndex >= lots.size()) {
            lot = lots.last();
            m_lotIndex = 1;
        } else {
            lot = lots.at(m_lotIndex);
        }
        const bool drawnElsewhere = std::any_of(m_rows.cbegin(), m_rows.cend(), [&](const LotGridRow& other) {
            return &other != &row && other.productCode == row.productCode && other.lotNo == lot.lotNo;
        });
        if (drawnElsewhere)
            return bookToNoLot(row, rest);
        row.lotNo = lot.lotNo;
        row.lotStock = whole(lot.stock);
        if (lot.stock >= rest) {
            row.quantity = whole(rest);
            m_lotIndex = 1;
            return;
        }
        row.quantity = whole(lot.stock);
        LotGridRow copy = row;
        copy.lotNo.clear();
        copy.quantity = 0;
        copy.split = true;
        m_rows.insert(r + 1, copy);
        ++m_lotIndex;
    }

    static void bookToNoLot(LotGridRow& row, double rest)
    {
        row.lotNo = kNoLot;
        row.lotStock = 0;
        row.quantity = whole(rest);
    }

    QList<LotGridRow> m_rows;
    const double m_increment;
    const LotLookup& m_lookup;
    qsizetype m_lotIndex = 1;
};

} // namespace

QList<LotStock> inDrawingOrder(QList<LotStock> lots)
{
    for (LotStock& lot : lots) {
        if (lot.lotNo.isEmpty())
            lot.lotNo = kNoLot;
    }
    std::stable_sort(lots.begin(), lots.end(), [](const LotStock& a, const LotStock& b) {
        const bool aFirst = a.lotNo.contains(kPriorityLotMark);
        const bool bFirst = b.lotNo.contains(kPriorityLotMark);
        if (aFirst != bFirst)
            return aFirst;
        return a.lotNo < b.lotNo;
    });
    return lots;
}

bool drawsFromALot(const ConsumedLot& lot)
{
    return lot.quantity > 0 && !lot.lotNo.isEmpty() && lot.lotNo != kNoLot;
}

QStringList drawingComponents(const QList<ConsumedLot>& lots)
{
    QStringList components;
    for (const ConsumedLot& lot : lots) {
        if (drawsFromALot(lot) && !components.contains(lot.componentCode))
            components << lot.componentCode;
    }
    return components;
}

bool stockCovers(const QList<ConsumedLot>& asked, const LotLookup& stock)
{
    QHash<QPair<QString, QString>, double> wanted;
    for (const ConsumedLot& lot : asked) {
        if (drawsFromALot(lot))
            wanted[{lot.componentCode, lot.lotNo}] += bookedQuantity(lot.quantity);
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        const QList<LotStock> lots = stock(it.key().first);
        const auto found =
            std::find_if(lots.begin(), lots.end(), [&](const LotStock& s) { return s.lotNo == it.key().second; });
        if (found == lots.end() || std::floor(found->stock) < it.value())
            return false;
    }
    return true;
}

QList<ConsumedLot> drawAgainstStock(const QList<ConsumedLot>& asked, const LotLookup& stockNow)
{
    const QStringList components = drawingComponents(asked);
    QList<ConsumedLot> drawn;
    QHash<QString, double> uncovered; // per component: asked beyond the stock of its lots
    QHash<QString, QList<LotStock>> left;
    for (const QString& component : components)
        left.insert(component, inDrawingOrder(stockNow(component)));
    for (const ConsumedLot& lot : asked) {
        if (!drawsFromALot(lot)) {
            drawn << lot;
            continue;
        }
        QList<LotStock>& lots = left[lot.componentCode];
        const auto found =
            std::find_if(lots.begin(), lots.end(), [&](const LotStock& s) { return s.lotNo == lot.lotNo; });
        const double wanted = bookedQuantity(lot.quantity);
        const double covered = found == lots.end() ? 0 : std::min(wanted, std::floor(found->stock));
        if (found != lots.end())
            found->stock -= covered;
        if (covered > 0)
            drawn << ConsumedLot{lot.componentCode, lot.lotNo, covered};
        uncovered[lot.componentCode] += wanted - covered;
    }
    for (const QString& component : components) {
        double rest = uncovered.value(component);
        for (LotStock& stock : left[component]) {
            const double take = std::min(rest, std::floor(stock.stock));
            if (rest <= 0 || take <= 0 || stock.lotNo == kNoLot)
                continue;
            const auto same = std::find_if(drawn.begin(), drawn.end(), [&](const ConsumedLot& d) {
                return d.componentCode == component && d.lotNo == stock.lotNo;
            });
            if (same != drawn.end())
                same->quantity += take;
            else
                drawn << ConsumedLot{component, stock.lotNo, take};
            stock.stock -= take;
            rest -= take;
        }
        if (rest > 0)
            drawn << ConsumedLot{component, kNoLot, rest};
    }
    return drawn;
}

double productionIncrement(const RunningJob& job)
{
    return (job.good - job.savedGood) + (job.bad - job.savedBad);
}

QList<LotGridRow> allocateLots(QList<LotGridRow> rows, double increment, const LotLookup& lots)
{
    return Allocation(std::move(rows), increment, lots).run();
}

HandSplit splitByHand(double quantity, double lotStock)
{
    return {std::abs(lotStock), quantity - std::abs(lotStock)};
}

QList<LotGridRow> lotGridRows(const Rows& rows)
{
    namespace col = lotcolumn;
    QList<LotGridRow> result;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const auto text = [&](const QString& id) { return CleanText(rows.value(r, id)); };
        result.append({text(col::kProductCode), text(col::kCarName), text(col::kKind), text(col::kPartNo),
                       text(col::kRevision), text(col::kProductName), toNumber(rows.value(r, col::kUsage)),
                       text(col::kLotNo), number(rows.value(r, col::kLotStock)), number(rows.value(r, col::kQuantity)),
                       text(col::kUnit)});
    }
    return result;
}

Rows lotGridTable(const QList<LotGridRow>& rows)
{
    namespace col = lotcolumn;
    const auto cell = [](const std::optional<double>& value) { return value ? QVariant(*value) : QVariant(); };
    Rows table;
    table.columns = {col::kProductCode, col::kCarName,     col::kKind,  col::kPartNo,
                     col::kRevision,    col::kProductName, col::kUsage, col::kLotNo,
                     col::kLotStock,    col::kQuantity,    col::kUnit};
    for (const LotGridRow& row : rows) {
        table.rows.append({row.productCode, row.carName, row.kind, row.partNo, row.revision, row.productName,
                           QString::number(row.usage, 'g', 15), row.lotNo, cell(row.lotStock), cell(row.quantity),
                           row.unit});
    }
    return table;
}

bool tempLotTableExists(Database& db, const QString& location)
{
    return db.QueryValue(tempLotTableExistsQuery(db.dialect()), location).toInt() == 1;
}

std::optional<Rows> readLotGridTable(Database& db, const QString& productCode, const QString& opSeqSub,
                                     const QString& location)
{
    Rows rows;
    if (tempLotTableExists(db, location) &&
        db.queryLogOnly(lotGridQuery(db.dialect(), productCode, opSeqSub, true), location, rows))
        return rows;
    if (!db.queryAt(lotGridQuery(db.dialect(), productCode, opSeqSub, false), location, rows))
        return std::nullopt;
    return rows;
}

QList<LotGridRow> readLotGrid(Database& db, const QString& productCode, const QString& opSeqSub,
                              const QString& location)
{
    const std::optional<Rows> rows = readLotGridTable(db, productCode, opSeqSub, location);
    return rows ? lotGridRows(*rows) : QList<LotGridRow>{};
}

bool deleteTempLots(Database& db, const QString& opSeqSub, const QString& location)
{
    if (!tempLotTableExists(db, location))
        return true;
    const auto remove = [&](Transaction& tx) { return tx.exec(tempLotDelete(db.dialect(), opSeqSub)); };
    return db.RunTransaction(location, remove, Database::OnFailure::LogOnly) || !tempLotTableExists(db, location);
}

QHash<QString, QList<LotStock>> readLotStock(Database& db, const QStringList& components, const QString& today,
                                             const QString& location)
{
    if (components.isEmpty())
        return {};
    Rows rows;
    db.OpenRows(lotStockQuery(components, today), location, rows);
    return lotStockByComponent(rows);
}

QHash<QString, QList<LotStock>> lotStockByComponent(const Rows& rows)
{
    QHash<QString, QList<LotStock>> stock;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        stock[CleanText(rows.value(r, QStringLiteral("product_code")))].append(
            {CleanText(rows.value(r, QStringLiteral("lot_no"))), rows.value(r, QStringLiteral("stock")).toDouble()});
    }
    return stock;
}

LotLookup lotLookup(QHash<QString, QList<LotStock>> stock)
{
    return [stock = std::move(stock)](const QString& component) { return stock.value(component); };
}

QList<ConsumedLot> consumedLotsOf(const QList<LotGridRow>& rows)
{
    QList<ConsumedLot> lots;
    for (const LotGridRow& row : rows)
        lots.append({row.productCode, row.lotNo, row.quantity.value_or(0)});
    return lots;
}

QStringList componentsOf(const QList<LotGridRow>& rows)
{
    QStringList components;
    for (const LotGridRow& row : rows) {
        if (!components.contains(row.productCode))
            components.append(row.productCode);
    }
    return components;
}
