#include "grid/SheetPrint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kInch = 72.0; // points
constexpr double kLeftMargin = 0.5 * kInch;
constexpr double kRightMargin = 0.5 * kInch;
constexpr double kTopMargin = 1.0 * kInch;
constexpr double kBottomMargin = 0.5 * kInch;
// Where the header and footer stand, from the page's edge (the spreadsheet program's default).
constexpr double kHeaderMargin = 0.3 * kInch;
constexpr double kCellFontSize = 10.0;
constexpr double kRowHeight = kSheetLineHeight; // points, at full scale
constexpr double kCharacterWidth = 7.0;         // points per character width of a grid column
constexpr double kCellPadding = 2.0;

// The painter draws in points; a font's points are the device's, so they are scaled back by `perPoint`
// (points per device pixel).
QFont sheetFont(double pointSize, double perPoint, bool bold = false)
{
    QFont font(QStringLiteral("맑은 고딕"));
    font.setPointSizeF(pointSize * perPoint);
    font.setBold(bold);
    return font;
}

// The sheet's geometry on a page, in points at the sheet's scale.
struct Geometry {
    double scale = 1.0;
    double left = 0; // of the table, centred on the page
    QList<double> columnLefts;
    QList<double> columnWidths;
    QList<double> headerHeights;
    double rowHeight = kRowHeight;
    int rowsPerPage = 1;
    double perPoint = 1.0;

    double headerHeight() const { return std::accumulate(headerHeights.begin(), headerHeights.end(), 0.0); }
    QRectF headerCell(const SheetMerge& m, double top) const
    {
        double y = top;
        for (int r = 0; r < m.row; ++r)
            y += headerHeights[r];
        double height = 0;
        for (int r = m.row; r < m.row + m.rows && r < headerHeights.size(); ++r)
            height += headerHeights[r];
        const int last = std::min<int>(m.column + m.columns, int(columnWidths.size())) - 1;
        return {columnLefts[m.column], y, columnLefts[last] + columnWidths[last] - columnLefts[m.column], height};
    }
};

Geometry measure(const SheetContent& content, const QSizeF& page, double perPoint)
{
    Geometry g;
    g.perPoint = perPoint;
    const double available = page.width() - kLeftMargin - kRightMargin;
    double total = 0;
    for (const SheetColumn& column : content.columns)
        total += column.width * kCharacterWidth;
    // Fit to one page wide: scaled down, never up.
    g.scale = total > available ? available / total : 1.0;
    g.left = kLeftMargin + (available - total * g.scale) / 2;
    double x = g.left;
    for (const SheetColumn& column : content.columns) {
        g.columnLefts.append(x);
        g.columnWidths.append(column.width * kCharacterWidth * g.scale);
        x += g.columnWidths.last();
    }
    g.rowHeight = kRowHeight * g.scale;
    for (int r = 0; r < content.headerRows.size(); ++r)
        g.headerHeights.append(g.rowHeight * content.headerLineCount(r));
    const double body = page.height() - kTopMargin - kBottomMargin - g.headerHeight();
    g.rowsPerPage = std::max(1, int(std::floor(body / g.rowHeight)));
    return g;
}

// Every header cell on its own, as a block of one unless a join covers it.
QList<SheetMerge> headerBlocks(const SheetContent& content)
{
    QList<SheetMerge> blocks = content.headerMerges;
    for (int r = 0; r < content.headerRows.size(); ++r) {
        for (int c = 0; c < content.columns.size(); ++c) {
            const bool joined =
                std::any_of(content.headerMerges.begin(), content.headerMerges.end(), [&](const SheetMerge& m) {
                    return r >= m.row && r < m.row + m.rows && c >= m.column && c < m.column + m.columns;
                });
            if (!joined)
                blocks.append({r, c, 1, 1});
        }
    }
    return blocks;
}

void drawPageHeader(QPainter& painter, const PageHeader& header, const QSizeF& page, double perPoint)
{
    const QRectF band(kLeftMargin, kHeaderMargin, page.width() - kLeftMargin - kRightMargin,
                      kTopMargin - kHeaderMargin);
    const std::pair<const HeaderSection*, Qt::Alignment> sections[] = {
        {&header.left, Qt::AlignLeft}, {&header.center, Qt::AlignHCenter}, {&header.right, Qt::AlignRight}};
    for (const auto& [section, alignment] : sections) {
        painter.setFont(sheetFont(section->fontSize > 0 ? section->fontSize : 11, perPoint));
        painter.drawText(band, int(alignment | Qt::AlignTop), section->text);
    }
}

void drawFooter(QPainter& painter, int page, int pages, const QSizeF& size, double perPoint)
{
    painter.setFont(sheetFont(11, perPoint));
    const QRectF band(kLeftMargin, size.height() - kBottomMargin, size.width() - kLeftMargin - kRightMargin,
                      kBottomMargin - kHeaderMargin);
    painter.drawText(band, int(Qt::AlignHCenter | Qt::AlignBottom), footerText(page, pages));
}

void drawHeaderRows(QPainter& painter, const SheetContent& content, const QList<SheetMerge>& blocks, const Geometry& g)
{
    painter.setFont(sheetFont(kCellFontSize * g.scale, g.perPoint, true));
    for (const SheetMerge& block : blocks) {
        const QRectF cell = g.headerCell(block, kTopMargin);
        painter.fillRect(cell, QColor(217, 222, 253));
        painter.drawRect(cell);
        painter.drawText(cell, int(Qt::AlignCenter), content.headerRows[block.row].value(block.column));
    }
}

void drawDataRows(QPainter& painter, const SheetContent& content, int first, int count, const Geometry& g)
{
    painter.setFont(sheetFont(kCellFontSize * g.scale, g.perPoint));
    double y = kTopMargin + g.headerHeight();
    for (int r = first; r < first + count; ++r, y += g.rowHeight) {
        const QList<SheetCell>& cells = content.dataRows[r];
        for (int c = 0; c < cells.size() && c < g.columnLefts.size(); ++c) {
            const QRectF cell(g.columnLefts[c] + kCellPadding * g.scale, y,
                              g.columnWidths[c] - 2 * kCellPadding * g.scale, g.rowHeight);
            const Qt::Alignment alignment = cells[c].number ? Qt::AlignRight : Qt::AlignLeft;
            painter.drawText(cell, int(alignment | Qt::AlignVCenter), cells[c].text);
        }
    }
}

} // namespace

QPageLayout sheetPageLayout(const SheetExport& sheet)
{
    // The margins are drawn by printSheet; the device paints the whole page.
    QPageLayout layout(QPageSize(QPageSize::A4), sheet.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(), QPageLayout::Point);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

int printSheet(const SheetExport& sheet, QPagedPaintDevice& device)
{
    const SheetContent& content = sheet.content;
    const QSizeF page = device.pageLayout().fullRect(QPageLayout::Point).size();
    const double perPoint = kInch / device.logicalDpiY();
    const Geometry g = measure(content, page, perPoint);
    const int dataRows = int(content.dataRows.size());
    const int pages = std::max(1, (dataRows + g.rowsPerPage - 1) / g.rowsPerPage);
    const QList<SheetMerge> blocks = headerBlocks(content);
    const PageHeader header = pageHeader(sheet);

    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // Points on every device.
    painter.scale(device.logicalDpiX() / kInch, device.logicalDpiY() / kInch);
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device.newPage();
        drawPageHeader(painter, header, page, perPoint);
        drawHeaderRows(painter, content, blocks, g);
        const int first = p * g.rowsPerPage;
        drawDataRows(painter, content, first, std::min(g.rowsPerPage, dataRows - first), g);
        drawFooter(painter, p + 1, pages, page, perPoint);
    }
    painter.end();
    return pages;
}
