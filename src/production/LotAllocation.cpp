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

// Priority lots first, then by lot number; a lot without a number draws as lot "0".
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
    QHash<QString, QList<LotStock>> stock;
    if (components.isEmpty())
        return stock;
    Rows rows;
    db.OpenRows(lotStockQuery(components, today), location, rows);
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

QStringList componentsOf(const QList<LotGridRow>& rows)
{
    QStringList components;
    for (const LotGridRow& row : rows) {
        if (!components.contains(row.productCode))
            components.append(row.productCode);
    }
    return components;
}
