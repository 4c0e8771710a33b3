#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QDateTime>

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

// The rows a board shows at one refresh: from `firstRow` (from 1), page `number` of `pages`.
struct BoardPage {
    int firstRow = 1;
    int number = 1;
    int pages = 1;
    bool operator==(const BoardPage&) const = default;
};

// Page `number` (from 1) of `rows` rows, `rowsPerPage` to a page; the first page when there is no
// such page. The board asks for one page further at each refresh, and so comes back to the first
// after the last: every row, overdue ones above all, comes on screen in turn.
BoardPage boardPage(int rows, int rowsPerPage, int number);

// The frame caption: "현황판", with "n / m" when the rows take several pages.
QString orderBoardCaption(const BoardPage& page);

// What the board says while it cannot refresh: that the connection is lost and how old its rows
// are (the time of the last good refresh, with the date when that was another day).
QString orderBoardStaleNote(const std::optional<QDateTime>& lastGoodRefresh, QDate today);
