#pragma once

#include "data/Database.h"
#include "data/Statement.h"

#include <QList>
#include <QString>

#include <optional>

class Notifier;
struct ResultRow;

// What one part identification tag shows.
struct PartTagCopy {
    QString carName; // "<car> - CAR"
    QString partNo;
    QString quantity;       // the row's good quantity (the container quantity)
    QString productionDate; // "2026년 12월 15일 "
    QString lotNo;
    QString barcode; // the production row number between Code 39's start and stop characters
    QString employeeName;
    QString recordNumber; // the production row number
};

// One page: two tags side by side, and the car model shown large on both.
struct PartTagPage {
    PartTagCopy left;
    PartTagCopy right;
    QString carModel;
};

// The tag's production date: "yyyy년 mm월 dd일 " of a "yyyy-mm-dd" date (trailing blank included);
// empty when the text is no date.
QString partTagDateText(const QString& endDate);

// The statements of one tag print: the product's palette_ea, the staging table emptied, the first
// copy inserted as row 1 and the second copy written into it, and every staged page read back.
Statement paletteQuantityQuery(const QString& productCode);
Statement partTagStagingDelete();
Statement partTagFirstCopyInsert(const ResultRow& row, const QString& lot);
Statement partTagSecondCopyUpdate(const ResultRow& row, const QString& lot);
Statement partTagPagesQuery();

// The checks and writes of a tag print for a results row: a product without a numeric palette_ea,
// or a production row whose quantity is no number, stops without a word; a row the production
// records do not hold refuses with "생산이 완료된 품번이 아닙니다. 확인후 다시 출력하세요.", one
// without a lot with "LOT NO가 없습니다." (boxes titled "오류"). Nothing is written then. Otherwise
// the staging table S_DATAREPORT1 is emptied and the page written in one transaction, which reads
// back the pages it holds: the outcome and those pages.
struct StagedPartTag {
    TxResult written;
    QList<PartTagPage> pages;
};
std::optional<StagedPartTag> stagePartTag(Database& db, Notifier& notifier, const ResultRow& row);
