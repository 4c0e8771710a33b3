#pragma once

#include "grid/SheetExport.h"

#include <QPageLayout>

class QPagedPaintDevice;

// The printed sheet, laid out as the spreadsheet export's page set-up: A4 in the sheet's
// orientation, margins left and right 0.5 inch, top 1 inch, bottom 0.5 inch, the page header in the
// top margin and "N페이지 중 P페이지" in the bottom one, the columns scaled down to the page width and
// centred, the header rows on every page.
QPageLayout sheetPageLayout(const SheetExport& sheet);

// Draws the sheet onto `device` (whose page layout is sheetPageLayout's, perhaps with another paper
// size chosen in the print dialog). Returns the number of pages; 0 when the device cannot be painted on.
int printSheet(const SheetExport& sheet, QPagedPaintDevice& device);
