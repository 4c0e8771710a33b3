#include "data/Database.h"
#include "data/Notifier.h"
#include "grid/GridCell.h"
#include "grid/GridHeaderView.h"
#include "grid/SheetPrint.h"
#include "grid/clsSpread.h"

#include <QDateTime>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The spreadsheet number format of a number column, as the grid shows it.
QString numberFormatOf(const gridcell::CellFormat& format)
{
    const bool separator = format.separator || format.type == gridcell::Currency;
    QString code = separator ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (format.decimals > 0)
        code += u'.' + QString(format.decimals, u'0');
    return code;
}

SheetCell sheetCell(const QModelIndex& index)
{
    const gridcell::CellFormat format = gridcell::format(index);
    if (format.type == gridcell::Button)
        return {};
    const QVariant value = index.data(Qt::EditRole);
    SheetCell cell{gridcell::displayText(value, format), std::nullopt};
    if (format.isNumeric() && value.typeId() == QMetaType::Double)
        cell.number = value.toDouble();
    return cell;
}

} // namespace

SheetContent clsSpread::sheetContent() const
{
    SheetContent content;
    if (!m_grid)
        return content;
    QList<int> shown; // grid columns that go out, in order: neither hidden nor buttons
    for (int c = 1; c <= MaxCols(); ++c) {
        if (!m_grid->isColumnHidden(c) && gridcell::format(m_cells->cell(-1, c)).type != gridcell::Button)
            shown.append(c);
    }
    for (int c : shown) {
        SheetColumn column{m_columnWidths.value(c, 10), std::nullopt};
        const gridcell::CellFormat format = gridcell::format(m_cells->cell(-1, c));
        if (format.isNumeric())
            column.numberFormat = numberFormatOf(format);
        content.columns.append(column);
    }
    for (int n = 0; n < m_header->rowCount(); ++n) {
        QStringList texts;
        for (int c : shown)
            texts.append(m_header->text(n, c));
        content.headerRows.append(texts);
    }
    // A join keeps the shown columns it covers and the text of its first cell, as the header paints it.
    for (const GridHeaderView::Span& span : m_header->spans()) {
        QList<int> covered;
        for (int i = 0; i < shown.size(); ++i) {
            if (shown[i] >= span.column && shown[i] < span.column + span.columns)
                covered.append(i);
        }
        const int rows = qMin(span.rows, m_header->rowCount() - span.row);
        if (covered.isEmpty() || rows < 1 || span.row < 0 || rows * covered.size() < 2)
            continue;
        content.headerRows[span.row][covered.first()] = m_header->text(span.row, span.column);
        content.headerMerges.append({span.row, int(covered.first()), rows, int(covered.size())});
    }
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        if (m_grid->isRowHidden(r))
            continue;
        QList<SheetCell> cells;
        cells.reserve(shown.size());
        for (int c : shown)
            cells.append(sheetCell(m_cells->index(r, c)));
        content.dataRows.append(std::move(cells));
    }
    return content;
}

QString clsSpread::writeWorkbook(const SheetExport& sheet)
{
    Notifier& notifier = m_db.notifier();
    if (sheet.content.dataRows.isEmpty()) {
        notifier.message(kProgramTitle,
                         QStringLiteral("현재 레코드가 존재하지 않습니다\n엑셀로 변환할 데이터가 없습니다"),
                         Notifier::Icon::Warning);
        return {};
    }
    const QString folder = m_desk.excelFolder();
    if (!QDir().mkpath(folder)) {
        notifier.message(kProgramTitle, QStringLiteral("엑셀 폴더를 만들 수 없습니다.\n%1").arg(folder),
                         Notifier::Icon::Error);
        return {};
    }
    const QString path = exportFilePath(folder, sheet.caption, QDateTime::currentDateTime());
    BusyPointer busy(notifier);
    if (const QString failure = writeSheetFile(sheet, path); !failure.isEmpty()) {
        notifier.message(kProgramTitle, failure + u'\n' + path, Notifier::Icon::Error);
        return {};
    }
    return path;
}

QString clsSpread::Excel_Convert(QWidget* argForm, const QString& argCenterHeader, const QString& argLeftHeader,
                                 const QString& argRightHeader)
{
    const SheetExport sheet{sheetContent(),  argForm ? argForm->windowTitle() : QString(),
                            argCenterHeader, argLeftHeader,
                            argRightHeader,  SheetPurpose::Convert};
    const QString path = writeWorkbook(sheet);
    if (!path.isEmpty() && !m_desk.open(path)) {
        m_db.notifier().message(kProgramTitle, QStringLiteral("엑셀 파일을 열 프로그램이 없습니다.\n%1").arg(path),
                                Notifier::Icon::Warning);
    }
    return path;
}

QString clsSpread::Excel_Print(QWidget* argForm, const QString& argCenterHeader, const QString& argLeftHeader,
                               const QString& argRightHeader, int argOrientation)
{
    const SheetExport sheet{sheetContent(),  argForm ? argForm->windowTitle() : QString(),
                            argCenterHeader, argLeftHeader,
                            argRightHeader,  SheetPurpose::Print,
                            argOrientation};
    const QString path = writeWorkbook(sheet);
    if (path.isEmpty())
        return {};
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(sheetPageLayout(sheet));
    printer.setDocName(QFileInfo(path).completeBaseName());
    QString printed = path;
    if (m_desk.printToPdf) {
        printed = QDir(QFileInfo(path).path()).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".pdf"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
    } else if (QPrintDialog dialog(&printer, argForm); dialog.exec() != QDialog::Accepted) {
        return path;
    }
    if (printSheet(sheet, printer) == 0) {
        m_db.notifier().message(kProgramTitle, QStringLiteral("인쇄하지 못했습니다.\n%1").arg(printed),
                                Notifier::Icon::Error);
        return {};
    }
    return printed;
}
