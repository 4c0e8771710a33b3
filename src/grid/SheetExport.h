#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a grid hands to the spreadsheet program or the printer: its header rows and data rows as
// they stand, and the page set-up every export shares. No widget: the grid wrapper fills it in.

// A block of joined header cells, in sheet rows and columns from 0.
struct SheetMerge {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
};

// A data cell: the text the grid shows, and the number it holds when its column is a number column.
struct SheetCell {
    QString text;
    std::optional<double> number;
};

struct SheetColumn {
    int width = 10; // in character widths
    // A number column: its values go out as numbers in this spreadsheet format ("#,##0.00").
    std::optional<QString> numberFormat;
};

struct SheetContent {
    QList<SheetColumn> columns;
    QList<QStringList> headerRows; // one text per column
    QList<SheetMerge> headerMerges;
    QList<QList<SheetCell>> dataRows;

    int rowCount() const { return int(headerRows.size() + dataRows.size()); }
    // The lines of header row `row`: those of its tallest text ("계획\n수량" has two).
    int headerLineCount(int row) const;
};

// The height of one line of the sheet's text, in points: the spreadsheet's default row height. A
// header row of several lines is that many times as tall.
constexpr double kSheetLineHeight = 15.0;

// Convert: the workbook is shown to the operator; Print: it goes to the printer.
enum class SheetPurpose { Convert, Print };

// Orientation codes as the callers pass them to the spreadsheet program.
constexpr int kPortrait = 1;
constexpr int kLandscape = 2;

struct SheetExport {
    SheetContent content;
    QString caption; // of the calling screen
    QString centerHeader;
    QString leftHeader;
    QString rightHeader;
    SheetPurpose purpose = SheetPurpose::Convert;
    int orientation = kLandscape; // of a print; a conversion is always landscape

    bool landscape() const { return purpose == SheetPurpose::Convert || orientation == kLandscape; }
};

// One section of the page header: its text and font size (0: the spreadsheet's default size).
struct HeaderSection {
    QString text;
    int fontSize = 0;
};
struct PageHeader {
    HeaderSection left;
    HeaderSection center;
    HeaderSection right;
};

// Left and right at size 10; the centre at size 24, the caption when the centre argument is empty, and
// a print's own centre text at the default size.
PageHeader pageHeader(const SheetExport& sheet);
// The header in the spreadsheet's header code ("&L&10...&C&24...&R&10...").
QString headerCode(const PageHeader& header);
// "&C&N페이지 중 &P페이지": page P of N pages, centred.
QString footerCode();
// The footer of page `page` (from 1) of `pages` as it prints.
QString footerText(int page, int pages);

// excel/ under the program folder, the caption without "/", the time as yyMMddhhmmss, ".xlsx".
QString exportFilePath(const QString& excelFolder, const QString& caption, const QDateTime& at);

// Writes the sheet "Sheet1" with the page set-up to `path` (written under a temporary name and renamed
// when complete, so that no half file stands under the final name). Empty when written, else the
// reason, as the operator reads it.
QString writeSheetFile(const SheetExport& sheet, const QString& path);
