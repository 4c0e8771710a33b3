#include "data/Numbering.h"

#include "data/Database.h"

#include <algorithm>

namespace {
constexpr int kRunningDigits = 3;
constexpr int kPrefixLength = 8;
constexpr int kLastRunningNumber = 999;
} // namespace

std::optional<QString> nextNumberAfter(const QString& prefix, const QString& highest)
{
    if (highest.isEmpty())
        return prefix + QStringLiteral("001");
    const int next = highest.right(kRunningDigits).toInt() + 1;
    if (next > kLastRunningNumber)
        return std::nullopt;
    return highest.left(kPrefixLength) + QStringLiteral("%1").arg(next, kRunningDigits, 10, QLatin1Char('0'));
}

Statement highestNumberQuery(const NumberRule& rule)
{
    if (!rule.filterColumn.isEmpty()) {
        return {QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = ?").arg(rule.column, rule.table, rule.filterColumn),
                {rule.filterValue}};
    }
    // Each table's numbers of the prefix lie between its first and last possible number: a range
    // every engine's index seeks, whatever the collation (a LIKE pattern seeks only in some). The
    // pattern keeps the numbers of exactly this shape, so that a longer or foreign one never counts.
    QStringList selects;
    QVariantList values;
    const auto addRange = [&](const QString& table, const QString& column, int extraDigits) {
        const int digits = kRunningDigits + extraDigits;
        selects << QStringLiteral("SELECT MAX(%1) AS highest FROM %2 WHERE %1 BETWEEN ? AND ? AND %1 LIKE ?")
                       .arg(column, table);
        values << rule.prefix + QString(digits, u'0') << rule.prefix + QString(digits, u'9')
               << rule.prefix + QString(digits, u'_');
    };
    addRange(rule.table, rule.column, 0);
    for (const NumberCarrier& carrier : rule.carriers)
        addRange(carrier.table, carrier.column, carrier.extraDigits);
    const QString sql = selects.join(QStringLiteral(" UNION ALL "));
    return {sql, values};
}

QString highestNumberIn(const NumberRule& rule, const Rows& rows)
{
    QString highest;
    for (const QVariantList& row : rows.rows) {
        const QVariant value = row.value(0);
        const QString number =
            value.isNull() ? QString() : value.toString().trimmed().left(rule.prefix.size() + kRunningDigits);
        highest = std::max(highest, number);
    }
    return highest;
}

std::optional<QString> takeNextNumber(Transaction& tx, const NumberRule& rule)
{
    if (!tx.lock(rule.table + u':' + rule.prefix))
        return std::nullopt;

    Rows rows;
    if (!tx.query(highestNumberQuery(rule), rows))
        return std::nullopt;
    std::optional<QString> next = nextNumberAfter(rule.prefix, highestNumberIn(rule, rows));
    if (!next) {
        tx.refuse(QStringLiteral("%1 로 시작하는 번호가 999번까지 모두 사용되어 더 이상 번호를 만들 수 없습니다.\n"
                                 "전산실에 문의하여 주십시요.")
                      .arg(rule.prefix));
    }
    return next;
}
