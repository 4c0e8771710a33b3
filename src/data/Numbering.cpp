#include "data/Numbering.h"

#include "data/Database.h"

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
    // Exactly the prefix and three characters, so that a longer or foreign number never counts.
    return {QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %1 LIKE ?").arg(rule.column, rule.table),
            {rule.prefix + QStringLiteral("___")}};
}

std::optional<QString> takeNextNumber(Transaction& tx, const NumberRule& rule)
{
    if (!tx.lock(rule.table + u':' + rule.prefix))
        return std::nullopt;

    Rows rows;
    if (!tx.query(highestNumberQuery(rule), rows))
        return std::nullopt;
    const QVariant value = rows.isEmpty() ? QVariant() : rows.rows.first().value(0);
    const QString current = value.isNull() ? QString() : value.toString().trimmed();
    std::optional<QString> next = nextNumberAfter(rule.prefix, current);
    if (!next) {
        tx.refuse(QStringLiteral("%1 로 시작하는 번호가 999번까지 모두 사용되어 더 이상 번호를 만들 수 없습니다.\n"
                                 "전산실에 문의하여 주십시요.")
                      .arg(rule.prefix));
    }
    return next;
}
