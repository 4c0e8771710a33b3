#include "quality/InspectionSave.h"

#include "data/DateText.h"
#include "data/Schema.h"
#include "data/SchemaDefinition.h"
#include "data/SharedFunctions.h"

#include <QSet>

namespace code = schema::code;

namespace {

const QString kResultTable = QStringLiteral("Q_CHOJUNGJONGTEST_RESULT");
const QString kItemTable = QStringLiteral("Q_CHOJUNGJONGTEST_RESULT_SUB");
const QString kSelectFlag = QStringLiteral("0");

QString resultCode(const InspectionEntry& entry)
{
    return entry.passed ? code::inspectionPassed : code::inspectionFailed;
}

QString checkFlag(const InspectionEntry& entry)
{
    return entry.complete ? code::inspectionComplete : code::inspectionIncomplete;
}

int passQuantity(const InspectionEntry& entry)
{
    return entry.passed ? entry.quantity : 0;
}

int defectQuantity(const InspectionEntry& entry)
{
    return entry.passed ? 0 : entry.quantity;
}

QStringList sampleColumns()
{
    QStringList columns;
    for (int n = 1; n <= 9; ++n)
        columns << QStringLiteral("x%1").arg(n);
    return columns;
}

QVariantList sampleValues(const InspectionItemEntry& item)
{
    QVariantList values;
    for (const QString& sample : item.samples)
        values << orEmpty(sample);
    return values;
}

// Updates whose rows must be there: false (and nothing written) when one matched none.
bool updateRows(Transaction& tx, const StatementList& updates)
{
    for (const Statement& update : updates) {
        int affected = 0;
        if (!tx.execCounting(update, affected))
            return false;
        if (affected == 0)
            return tx.refuse(kInspectionMismatch);
    }
    return true;
}

// The items in one statement where the engine names the items it matched, else one each.
bool updateSavedInspection(Transaction& tx, const InspectionEntry& entry, const QString& userId, const QDateTime& now)
{
    if (!updateRows(tx, {inspectionResultUpdate(entry, userId, now)}))
        return false;
    QSet<QString> items;
    for (const InspectionItemEntry& item : entry.items)
        items.insert(item.itemNo);
    // A list naming an item twice is written in its order, the last values kept, as one update each.
    if (!tx.dialect().updatesFromValues() || items.size() != entry.items.size() || entry.items.isEmpty()) {
        StatementList updates;
        for (const InspectionItemEntry& item : entry.items)
            updates << inspectionItemUpdate(entry, item, userId, now);
        return updateRows(tx, updates);
    }
    Rows matched;
    if (!tx.query(inspectionItemsUpdate(entry, userId, now), matched))
        return false;
    for (const QVariantList& row : matched.rows)
        items.remove(row.value(0).toString());
    return items.isEmpty() || tx.refuse(kInspectionMismatch);
}

bool insertInspection(Transaction& tx, const InspectionEntry& entry, const QString& userId, const QDateTime& now,
                      QString& number)
{
    const QDate testDate = now.date();
    const std::optional<QString> taken = takeNextNumber(tx, inspectionNumberRule(testDate));
    if (!taken)
        return false;
    if (!tx.exec(inspectionResultInsert(entry, *taken, testDate, userId, now), 1))
        return false;
    for (const Statement& insert : inspectionItemInserts(tx.dialect(), entry, *taken, testDate, userId, now)) {
        if (!tx.exec(insert))
            return false;
    }
    number = *taken;
    return true;
}

} // namespace

NumberRule inspectionNumberRule(QDate testDate)
{
    return {kResultTable, QStringLiteral("process_num"), datetext::numberPrefix(testDate),
            QStringLiteral("process_test_date"), datetext::date(testDate)};
}

QString inspectionLockName(const InspectedJob& job)
{
    return QStringLiteral("%1:%2:%3:%4").arg(kResultTable, job.productCode, job.seq).arg(job.shiftCode);
}

Statement inspectionCountQuery(const InspectedJob& job)
{
    return {QStringLiteral("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT"
                           " WHERE product_code = ? AND process_juya = ? AND seq = ?"),
            {job.productCode, job.shiftCode, job.seq}};
}

Statement inspectionResultInsert(const InspectionEntry& entry, const QString& number, QDate testDate,
                                 const QString& userId, const QDateTime& now)
{
    const InspectedJob& job = entry.job;
    return insertStatement(kResultTable,
                           {QStringLiteral("prod_no"), QStringLiteral("seq"), QStringLiteral("product_code"),
                            QStringLiteral("process_test_num"), QStringLiteral("process_test_check"),
                            QStringLiteral("process_test_result"), QStringLiteral("process_test_select"),
                            QStringLiteral("process_test_su"), QStringLiteral("process_tester_id"),
                            QStringLiteral("lot_no"), QStringLiteral("process_test_date"),
                            QStringLiteral("process_pass_su"), QStringLiteral("process_bad_su"),
                            QStringLiteral("process_num"), QStringLiteral("process_juya"), QStringLiteral("bigo"),
                            QStringLiteral("last_date"), QStringLiteral("last_time"), QStringLiteral("user_id")},
                           {kEmptyText, job.seq, job.productCode, job.standardNumber, checkFlag(entry),
                            resultCode(entry), kSelectFlag, entry.quantity, orEmpty(entry.inspectorNo), kEmptyText,
                            datetext::date(testDate), passQuantity(entry), defectQuantity(entry), number, job.shiftCode,
                            kEmptyText, datetext::date(now.date()), datetext::audit(now.time()), userId});
}

StatementList inspectionItemInserts(const SqlDialect& dialect, const InspectionEntry& entry, const QString& number,
                                    QDate testDate, const QString& userId, const QDateTime& now)
{
    const InspectedJob& job = entry.job;
    QList<QVariantList> rows;
    for (const InspectionItemEntry& item : entry.items)
        rows << QVariantList{job.seq, job.standardNumber, item.itemNo, datetext::date(testDate), job.productCode,
                             number} +
                    sampleValues(item) +
                    QVariantList{orEmpty(item.check), orEmpty(item.verdict), job.shiftCode, orEmpty(item.remark),
                                 datetext::date(now.date()), datetext::audit(now.time()), kEmptyText, userId};
    return insertRowsStatements(
        dialect, kItemTable,
        QStringList{QStringLiteral("seq"), QStringLiteral("process_test_num"), QStringLiteral("process_test_num_sub"),
                    QStringLiteral("process_test_date"), QStringLiteral("product_code"),
                    QStringLiteral("process_num")} +
            sampleColumns() +
            QStringList{QStringLiteral("process_check"), QStringLiteral("process_test_result_sub"),
                        QStringLiteral("process_juya"), QStringLiteral("contents_sub"), QStringLiteral("last_date"),
                        QStringLiteral("last_time"), QStringLiteral("time"), QStringLiteral("user_id")},
        rows);
}

Statement inspectionResultUpdate(const InspectionEntry& entry, const QString& userId, const QDateTime& now)
{
    const InspectedJob& job = entry.job;
    return {QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_RESULT SET process_test_check = ?, process_test_result = ?,"
                           " process_test_select = ?, process_test_su = ?, process_tester_id = ?, lot_no = ?,"
                           " bigo = ?, process_pass_su = ?, process_bad_su = ?, last_date = ?, last_time = ?,"
                           " user_id = ?"
                           " WHERE product_code = ? AND process_juya = ? AND process_test_num = ? AND seq = ?"),
            {checkFlag(entry), resultCode(entry), kSelectFlag, entry.quantity, orEmpty(entry.inspectorNo), kEmptyText,
             kEmptyText, passQuantity(entry), defectQuantity(entry), datetext::date(now.date()),
             datetext::audit(now.time()), userId, job.productCode, job.shiftCode, job.standardNumber, job.seq}};
}

Statement inspectionItemUpdate(const InspectionEntry& entry, const InspectionItemEntry& item, const QString& userId,
                               const QDateTime& now)
{
    const InspectedJob& job = entry.job;
    QString assignments;
    for (const QString& column : sampleColumns())
        assignments += column + QStringLiteral(" = ?, ");
    return {QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_RESULT_SUB SET ") + assignments +
                QStringLiteral("process_check = ?, process_test_result_sub = ?, contents_sub = ?, last_date = ?,"
                               " last_time = ?, time = ?, user_id = ?"
                               " WHERE product_code = ? AND process_juya = ? AND process_test_num_sub = ? AND seq = ?"),
            sampleValues(item) + QVariantList{orEmpty(item.check), orEmpty(item.verdict), orEmpty(item.remark),
                                              datetext::date(now.date()), datetext::audit(now.time()), kEmptyText,
                                              userId, job.productCode, job.shiftCode, item.itemNo, job.seq}};
}

Statement inspectionItemsUpdate(const InspectionEntry& entry, const QString& userId, const QDateTime& now)
{
    const InspectedJob& job = entry.job;
    const QStringList entered = sampleColumns() + QStringList{QStringLiteral("process_check"),
                                                              QStringLiteral("process_test_result_sub"),
                                                              QStringLiteral("contents_sub")};
    QString assignments;
    for (const QString& column : entered)
        assignments += column + QStringLiteral(" = v.") + column + QStringLiteral(", ");
    const QString row = u'(' + valueMarks(entered.size() + 1) + u')';
    QVariantList values;
    for (const InspectionItemEntry& item : entry.items)
        values += QVariantList{item.itemNo} + sampleValues(item) +
                  QVariantList{orEmpty(item.check), orEmpty(item.verdict), orEmpty(item.remark)};
    values += QVariantList{datetext::date(now.date()), datetext::audit(now.time()), kEmptyText, userId,
                           job.productCode, job.shiftCode, job.seq};
    // Materialised, the list is built once: the join reads it again for every item row.
    return {QStringLiteral("WITH v(item, ") + entered.join(QStringLiteral(", ")) +
                QStringLiteral(") AS MATERIALIZED (VALUES ") +
                QStringList(entry.items.size(), row).join(QStringLiteral(", ")) +
                QStringLiteral(") UPDATE Q_CHOJUNGJONGTEST_RESULT_SUB SET ") + assignments +
                QStringLiteral("last_date = ?, last_time = ?, time = ?, user_id = ? FROM v"
                               " WHERE product_code = ? AND process_juya = ? AND process_test_num_sub = v.item"
                               " AND seq = ? RETURNING v.item"),
            values};
}

StatementList inspectionDeleteStatements(const InspectedJob& job)
{
    const QVariantList values{job.standardNumber, job.productCode, job.shiftCode, job.seq};
    const QString where =
        QStringLiteral(" WHERE process_test_num = ? AND product_code = ? AND process_juya = ? AND seq = ?");
    return {{QStringLiteral("DELETE FROM Q_CHOJUNGJONGTEST_RESULT") + where, values},
            {QStringLiteral("DELETE FROM Q_CHOJUNGJONGTEST_RESULT_SUB") + where, values}};
}

InspectionSaveResult saveInspection(Database& db, const InspectionEntry& entry, const QString& userId,
                                    const QDateTime& now, const QString& location)
{
    QString number;
    const TxResult result = db.RunTransaction(location, [&](Transaction& tx) {
        // Decided under the lock, so that two terminals saving the job's first inspection of the
        // shift at once make one result, not two.
        Rows saved;
        if (!tx.lock(inspectionLockName(entry.job)) || !tx.query(inspectionCountQuery(entry.job), saved))
            return false;
        if (!saved.isEmpty() && saved.rows.first().value(0).toInt() > 0)
            return updateSavedInspection(tx, entry, userId, now);
        return insertInspection(tx, entry, userId, now, number);
    });
    return {result, result ? number : QString()};
}

bool deleteInspection(Database& db, const InspectedJob& job, const QString& location)
{
    return db.ExecSqlList(inspectionDeleteStatements(job), location);
}
