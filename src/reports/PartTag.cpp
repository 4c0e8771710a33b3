#include "reports/PartTag.h"

#include "data/Notifier.h"
#include "data/SharedFunctions.h"
#include "reports/ProductionRecordQueries.h"
#include "reports/ResultRow.h"

#include <QDate>

namespace {

const QString kLocation = QStringLiteral("DataReport1");
// The staging table holds one page, row 1; terminals printing at once take turns on it.
constexpr int kPageIdx = 1;
const QString kStagingLock = QStringLiteral("S_DATAREPORT1");

bool isNumber(const QVariant& value)
{
    bool ok = false;
    value.toString().toDouble(&ok);
    return ok;
}

// One copy's values, in the order of both copies' column lists.
QVariantList copyValues(const ResultRow& row, const QString& lot)
{
    const qlonglong good = qRound64(row.good);
    return {orEmpty(row.processName),
            row.carName + QStringLiteral(" - CAR"),
            good,
            good,
            orEmpty(partTagDateText(row.endDate)),
            orEmpty(row.productCode),
            orEmpty(row.partNo),
            orEmpty(row.productName),
            lot,
            u'*' + row.opSeqSub + u'*',
            orEmpty(row.employeeName),
            kEmptyText,
            orEmpty(row.opSeqSub)};
}

PartTagCopy copyOf(const Rows& rows, qsizetype row, const QString& suffix)
{
    const auto text = [&](const char* column) { return CleanText(rows.value(row, QLatin1String(column) + suffix)); };
    return {text("car_name"), text("pumbun"),  text("palette_ea"),    text("jakup_date"),
            text("lot_no"),   text("barcode"), text("employee_name"), text("op_seq_sub")};
}

void refuse(Notifier& notifier, const QString& text)
{
    notifier.message(QStringLiteral("오류"), text, Notifier::Icon::Error);
}

} // namespace

QString partTagDateText(const QString& endDate)
{
    const QDate date = QDate::fromString(endDate, Qt::ISODate);
    return date.isValid() ? date.toString(QStringLiteral("yyyy년 MM월 dd일 ")) : QString();
}

Statement paletteQuantityQuery(const QString& productCode)
{
    return {QStringLiteral("SELECT B_PM.palette_ea FROM B_PRODUCT_MASTER B_PM WHERE B_PM.product_code = ?"),
            {productCode}};
}

Statement partTagStagingDelete()
{
    return {QStringLiteral("DELETE FROM S_DATAREPORT1"), {}};
}

Statement partTagFirstCopyInsert(const ResultRow& row, const QString& lot)
{
    QVariantList values{kPageIdx};
    values += copyValues(row, lot);
    values.append(orEmpty(row.carName));
    return {QStringLiteral("INSERT INTO S_DATAREPORT1 (idx, process_name, car_name, qty, palette_ea, jakup_date, "
                           "product_code, pumbun, product_name, lot_no, barcode, employee_name, bigo, op_seq_sub, "
                           "car_name3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            values};
}

Statement partTagSecondCopyUpdate(const ResultRow& row, const QString& lot)
{
    QVariantList values = copyValues(row, lot);
    values.append(kPageIdx);
    return {QStringLiteral("UPDATE S_DATAREPORT1 SET process_name2 = ?, car_name2 = ?, qty2 = ?, palette_ea2 = ?, "
                           "jakup_date2 = ?, product_code2 = ?, pumbun2 = ?, product_name2 = ?, lot_no2 = ?, "
                           "barcode2 = ?, employee_name2 = ?, bigo2 = ?, op_seq_sub2 = ? WHERE idx = ?"),
            values};
}

Statement partTagPagesQuery()
{
    return {QStringLiteral("SELECT car_name, car_name3, pumbun, palette_ea, jakup_date, lot_no, barcode, "
                           "employee_name, op_seq_sub, car_name2, pumbun2, palette_ea2, jakup_date2, lot_no2, "
                           "barcode2, employee_name2, op_seq_sub2 FROM S_DATAREPORT1 ORDER BY idx"),
            {}};
}

std::optional<StagedPartTag> stagePartTag(Database& db, Notifier& notifier, const ResultRow& row)
{
    if (!isNumber(db.QueryValue(paletteQuantityQuery(row.productCode), kLocation)))
        return std::nullopt;
    const QVariant quantity = db.QueryValue(productionQuantityQuery(row.opSeqSub), kLocation);
    if (CleanText(quantity).isEmpty()) {
        refuse(notifier, QStringLiteral("생산이 완료된 품번이 아닙니다. 확인후 다시 출력하세요."));
        return std::nullopt;
    }
    if (!isNumber(quantity))
        return std::nullopt;
    Rows lots;
    if (!db.OpenRows(productionLotQuery(row.opSeqSub), kLocation, lots))
        return std::nullopt;
    const QVariant lot = lots.rows.first().first();
    if (lot.isNull()) {
        refuse(notifier, QStringLiteral("LOT NO가 없습니다."));
        return std::nullopt;
    }

    StagedPartTag staged;
    staged.written = db.RunTransaction(kLocation, [&](Transaction& tx) {
        Rows pages;
        if (!tx.lock(kStagingLock) || !tx.exec(partTagStagingDelete()) ||
            !tx.exec(partTagFirstCopyInsert(row, lot.toString()), 1) ||
            !tx.exec(partTagSecondCopyUpdate(row, lot.toString()), 1) || !tx.query(partTagPagesQuery(), pages))
            return false;
        for (qsizetype i = 0; i < pages.size(); ++i)
            staged.pages.append({copyOf(pages, i, {}), copyOf(pages, i, QStringLiteral("2")),
                                 CleanText(pages.value(i, QStringLiteral("car_name3")))});
        return true;
    });
    if (!staged.written)
        staged.pages.clear();
    return staged;
}
