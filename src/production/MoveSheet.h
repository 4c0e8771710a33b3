#pragma once

#include <QDate>
#include <QList>
#include <QString>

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

// A1 the title with the work centre as the day report shows it ("사출 (사출기 2호기)"), B2 product
// name, B3 vehicle model, B4 good count + "EA", B5 worker, B6 `today` as yyyy-MM-dd, B7 the bar-code
// text "*lot/product code*", B8 lot number.
QList<MoveSheetCell> moveSheetCells(const RunningJob& job, const QString& workCenterTitle, const QDate& today);

// Copies `templatePath` to `outputPath` (written under a temporary name, renamed when complete) with
// the cells written into the sheet named `sheetName`: an existing cell keeps its style and takes the
// text, a missing cell (or row) is added in its place. Empty when written, else the reason as the
// operator reads it.
QString fillSheetCopy(const QString& templatePath, const QString& outputPath, const QString& sheetName,
                      const QList<MoveSheetCell>& cells);
