#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QDate>
#include <optional>

// The open sales orders of the order status board, one row per order line, in the order of the
// board's sixteen columns (the aliases are the columns' identifiers).
Statement orderBoardQuery(const SqlDialect& dialect);

namespace orderboard {
inline const QString kOpen = QStringLiteral("미완료");
inline const QString kFinished = QStringLiteral("완료");
inline constexpr int kOverdueColor = 0x8080FF; // light red
inline constexpr int kOnTimeColor = 0xFFFFFF;
} // namespace orderboard

// Background of one board row (0xBBGGRR): light red once today is past the customer's requested
// date, white otherwise. Nothing when an open row's requested date is not a date "yyyy-mm-dd".
std::optional<int> orderBoardRowColor(const QString& status, const QString& requestDate, QDate today);
