#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QDateTime>

#include <optional>

// The board's columns as its query names them (the grid's column identifiers).
namespace boardcolumn {
inline const QString kStatus = QStringLiteral("완료유무");
inline const QString kOrderNo = QStringLiteral("수주번호");
inline const QString kLineNo = QStringLiteral("No");
inline const QString kCustomerCode = QStringLiteral("거래처코드");
inline const QString kCustomer = QStringLiteral("거래처");
inline const QString kReceived = QStringLiteral("접수일자");
inline const QString kRequestedDate = QStringLiteral("요청일자");
inline const QString kPartNo = QStringLiteral("품번");
inline const QString kProductName = QStringLiteral("품명");
inline const QString kStandard = QStringLiteral("규격");
inline const QString kRequestedQty = QStringLiteral("요청수량");
inline const QString kDeliveredQty = QStringLiteral("납품수량");
inline const QString kDeliveryDate = QStringLiteral("납품일자");
inline const QString kNote = QStringLiteral("비고");
inline const QString kRegistered = QStringLiteral("등록일자");
inline const QString kRegisteredBy = QStringLiteral("등록자");
} // namespace boardcolumn

// The open sales orders of the order status board, one row per order line, by receipt date,
// requested date, customer and part number.
Statement orderBoardQuery(const SqlDialect& dialect);

namespace orderboard {
inline const QString kOpen = QStringLiteral("미완료");
inline const QString kFinished = QStringLiteral("완료");
inline constexpr int kOverdueColor = 0x8080FF; // light red
inline constexpr int kOnTimeColor = 0xFFFFFF;
// The text of every row, whatever grey the grid gives locked cells: black reads across a room on
// both backgrounds (8.6:1 on the light red, 21:1 on white).
inline constexpr int kTextColor = 0x000000;
} // namespace orderboard

// Background of one board row (0xBBGGRR): light red once today is past the customer's requested
// date, white otherwise. Nothing when an open row's requested date is not a date "yyyy-mm-dd".
std::optional<int> orderBoardRowColor(const QString& status, const QString& requestDate, QDate today);

// The rows a board shows at one refresh: `firstRow` to `lastRow` (from 1; none when `lastRow` is
// before `firstRow`), page `number` of `pages`.
struct BoardPage {
    int firstRow = 1;
    int lastRow = 0;
    int number = 1;
    int pages = 1;
    bool operator==(const BoardPage&) const = default;
};

// Page `number` (from 1) of `rows` rows, `rowsPerPage` to a page; the first page when there is no
// such page; the last page holds only the rows left over. The board asks for one page further at
// each refresh, and so comes back to the first after the last: every row, overdue ones above all,
// comes on screen in turn.
BoardPage boardPage(int rows, int rowsPerPage, int number);

// The frame caption: "현황판", with "n / m" when the rows take several pages.
QString orderBoardCaption(const BoardPage& page);
