#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

struct RunningJob;

// The process move sheet: a copy of the plant's spreadsheet template (excel/공정이동표.xlsx in the
// program folder, edited by plant staff in their spreadsheet program), its sheet "공정이동표" filled
// with the running job. The template itself is never written.

inline const QString kMoveSheetTemplate = QStringLiteral("공정이동표.xlsx");
inline const QString kMoveSheetName = QStringLiteral("공정이동표");

// A cell by row and column (from 1) and the text it takes.
struct MoveSheetCell {
    int row = 1;
    int column = 1;
    QString text;

    // "A1", "B2", ... "AA10".
    QString reference() const;
};

// The job's lot as the move sheet shows it: the lot of its last save, or before its first save the
// lot that save will give it (outputLotNumber: the work order's date and the shift letter).
QString moveSheetLot(const RunningJob& job);

// A1 the title with the work centre as the day report shows it ("사출 (사출기 2호기)"), B2 product
// name, B3 vehicle model, B4 good count + "EA", B5 worker, B6 `today` as yyyy-MM-dd, B7 the bar-code
// text "*lot/product code*", B8 lot number (both with moveSheetLot).
QList<MoveSheetCell> moveSheetCells(const RunningJob& job, const QString& workCenterTitle, const QDate& today);

// A Code 39 bar code drawn as a picture over a cell of the filled sheet and the cells joined with it:
// it scans on any PC, also where the template's bar-code font ("Free 3 of 9") is missing.
struct MoveSheetBarcode {
    int row = 1;
    int column = 1;
    QString data; // without Code 39's start and stop characters "*"
};

// Over B7: what B7 holds without its stars, "lot/product code".
MoveSheetBarcode moveSheetBarcode(const RunningJob& job);

// Copies `templatePath` to `outputPath` (written under a temporary name, renamed when complete) with
// the cells written into the sheet named `sheetName`: an existing cell keeps its style and takes the
// text, a missing cell (or row) is added in its place. The filled sheet becomes the copy's first,
// active and only visible sheet (the template's other sheets, such as its guide "안내", are hidden),
// so that the copy prints it alone, as its first page. With a bar code, the copy carries its picture
// over its cell (in the sheet's drawing: one the template's sheet has already keeps its pictures),
// and the cell's own bar-code text is left out, so that no letters show beside the picture. Empty
// when written, else the reason as the operator reads it.
QString fillSheetCopy(const QString& templatePath, const QString& outputPath, const QString& sheetName,
                      const QList<MoveSheetCell>& cells, const std::optional<MoveSheetBarcode>& barcode = {});
