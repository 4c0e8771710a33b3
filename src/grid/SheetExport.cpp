#include "grid/SheetExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <xlsxwriter.h>

namespace {

constexpr int kSideHeaderSize = 10;
constexpr int kCenterHeaderSize = 24;

// A section of the header code: "&&" for a literal ampersand, and a space after the size code when
// the text starts with a digit, which would otherwise read as part of the size.
QString sectionCode(const QString& position, const HeaderSection& section)
{
    QString text = section.text;
    text.replace(u'&', QStringLiteral("&&"));
    if (section.fontSize <= 0)
        return position + text;
    const bool digitFirst = !text.isEmpty() && text.front().isDigit();
    return position + u'&' + QString::number(section.fontSize) + (digitFirst ? QStringLiteral(" ") : QString()) + text;
}

QString statusText(lxw_error status)
{
    return QString::fromUtf8(lxw_strerror(status));
}

// The workbook being written; dropped without writing when the writing stops before close().
class Workbook {
public:
    explicit Workbook(const QString& path) : m_book(workbook_new(QFile::encodeName(path).constData())) {}
    ~Workbook()
    {
        if (m_book)
            lxw_workbook_free(m_book);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return m_book; }
    // Writes the file; the workbook is gone afterwards.
    lxw_error close() { return workbook_close(std::exchange(m_book, nullptr)); }

private:
    lxw_workbook* m_book;
};

// The formats of the sheet. Column A and row 1 shrink their texts to fit the cell.
struct Formats {
    lxw_format* header = nullptr;
    lxw_format* headerShrink = nullptr;
    lxw_format* textShrink = nullptr;
    QList<lxw_format*> numbers; // per column; null for a text column
    QList<lxw_format*> numbersShrink;
};

// Header texts wrap at their line breaks. Row 1 and column A shrink their one-line texts to fit; a
// shrinking cell cannot also wrap, so a text of several lines wraps there too.
lxw_format* centredText(lxw_workbook* book, bool shrink)
{
    lxw_format* format = workbook_add_format(book);
    format_set_align(format, LXW_ALIGN_CENTER);
    format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    format_set_num_format(format, "@");
    if (shrink)
        format_set_shrink(format);
    else
        format_set_text_wrap(format);
    return format;
}

lxw_format* numberFormat(lxw_workbook* book, const QString& code, bool shrink)
{
    lxw_format* format = workbook_add_format(book);
    format_set_num_format(format, code.toUtf8().constData());
    if (shrink)
        format_set_shrink(format);
    return format;
}

Formats makeFormats(lxw_workbook* book, const SheetContent& content)
{
    Formats formats;
    formats.header = centredText(book, false);
    formats.headerShrink = centredText(book, true);
    formats.textShrink = workbook_add_format(book);
    format_set_shrink(formats.textShrink);
    for (int c = 0; c < content.columns.size(); ++c) {
        const std::optional<QString>& code = content.columns[c].numberFormat;
        formats.numbers.append(code ? numberFormat(book, *code, false) : nullptr);
        formats.numbersShrink.append(code ? numberFormat(book, *code, true) : nullptr);
    }
    return formats;
}

// The first failing status of a run of calls.
class Status {
public:
    void operator<<(lxw_error status)
    {
        if (m_status == LXW_NO_ERROR)
            m_status = status;
    }
    lxw_error value() const { return m_status; }

private:
    lxw_error m_status = LXW_NO_ERROR;
};

lxw_format* headerFormat(const Formats& formats, int row, int column, const QString& text)
{
    return (row == 0 || column == 0) && !text.contains(u'\n') ? formats.headerShrink : formats.header;
}

lxw_error writeCells(lxw_worksheet* sheet, const SheetContent& content, const Formats& formats)
{
    Status status;
    const int headerRows = int(content.headerRows.size());
    for (int r = 0; r < headerRows; ++r) {
        const QStringList& texts = content.headerRows[r];
        for (int c = 0; c < texts.size(); ++c)
            status << worksheet_write_string(sheet, r, c, texts[c].toUtf8().constData(),
                                             headerFormat(formats, r, c, texts[c]));
        // As tall as its lines, so that a printed header row does not run over the row below it.
        if (const int lines = content.headerLineCount(r); lines > 1)
            status << worksheet_set_row(sheet, r, kSheetLineHeight * lines, nullptr);
    }
    for (const SheetMerge& merge : content.headerMerges) {
        const QString text = content.headerRows.value(merge.row).value(merge.column);
        lxw_format* format = headerFormat(formats, merge.row, merge.column, text);
        status << worksheet_merge_range(sheet, merge.row, merge.column, merge.row + merge.rows - 1,
                                        merge.column + merge.columns - 1, text.toUtf8().constData(), format);
    }
    for (int r = 0; r < content.dataRows.size(); ++r) {
        const QList<SheetCell>& cells = content.dataRows[r];
        const lxw_row_t row = lxw_row_t(headerRows + r);
        for (int c = 0; c < cells.size(); ++c) {
            const SheetCell& cell = cells[c];
            if (cell.number) {
                lxw_format* format = c == 0 ? formats.numbersShrink.value(c) : formats.numbers.value(c);
                status << worksheet_write_number(sheet, row, lxw_col_t(c), *cell.number, format);
            } else if (!cell.text.isEmpty()) {
                status << worksheet_write_string(sheet, row, lxw_col_t(c), cell.text.toUtf8().constData(),
                                                 c == 0 ? formats.textShrink : nullptr);
            }
        }
    }
    return status.value();
}

lxw_error layOutPage(lxw_worksheet* sheet, const SheetExport& export_)
{
    Status status;
    const SheetContent& content = export_.content;
    for (int c = 0; c < content.columns.size(); ++c)
        status << worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), content.columns[c].width, nullptr);
    // Whole rows 1 to the last: "$1:$n".
    status << worksheet_print_area(sheet, 0, 0, lxw_row_t(content.rowCount() - 1), LXW_COL_MAX - 1);
    if (!content.headerRows.isEmpty())
        status << worksheet_repeat_rows(sheet, 0, lxw_row_t(content.headerRows.size() - 1));
    status << worksheet_set_header(sheet, headerCode(pageHeader(export_)).toUtf8().constData());
    status << worksheet_set_footer(sheet, footerCode().toUtf8().constData());
    if (export_.landscape())
        worksheet_set_landscape(sheet);
    else
        worksheet_set_portrait(sheet);
    worksheet_fit_to_pages(sheet, 1, 10000);
    worksheet_set_margins(sheet, 0.5, 0.5, 1.0, 0.5);
    worksheet_center_horizontally(sheet);
    // The operator reads the export; the shrunk cells of column A and row 1 stay as they are.
    worksheet_protect(sheet, nullptr, nullptr);
    return status.value();
}

} // namespace

int SheetContent::headerLineCount(int row) const
{
    qsizetype lines = 1;
    for (const QString& text : headerRows.value(row))
        lines = std::max(lines, text.count(u'\n') + 1);
    return int(lines);
}

PageHeader pageHeader(const SheetExport& sheet)
{
    PageHeader header{{sheet.leftHeader, kSideHeaderSize}, {}, {sheet.rightHeader, kSideHeaderSize}};
    if (sheet.centerHeader.isEmpty())
        header.center = {sheet.caption, kCenterHeaderSize};
    else if (sheet.purpose == SheetPurpose::Convert)
        header.center = {sheet.centerHeader, kCenterHeaderSize};
    else
        header.center = {sheet.centerHeader, 0};
    return header;
}

QString headerCode(const PageHeader& header)
{
    return sectionCode(QStringLiteral("&L"), header.left) + sectionCode(QStringLiteral("&C"), header.center) +
           sectionCode(QStringLiteral("&R"), header.right);
}

QString footerCode()
{
    return QStringLiteral("&C&N페이지 중 &P페이지");
}

QString footerText(int page, int pages)
{
    return QStringLiteral("%1페이지 중 %2페이지").arg(pages).arg(page);
}

QString exportFilePath(const QString& excelFolder, const QString& caption, const QDateTime& at)
{
    return QDir(excelFolder)
        .filePath(QString(caption).remove(u'/') + at.toString(QStringLiteral("yyMMddhhmmss")) +
                  QStringLiteral(".xlsx"));
}

QString writeSheetFile(const SheetExport& sheet, const QString& path)
{
    const QString partPath = path + QStringLiteral(".part");
    QFile::remove(partPath);
    Workbook book(partPath);
    if (!book.get())
        return QStringLiteral("엑셀 파일을 준비하지 못했습니다.");
    lxw_worksheet* worksheet = workbook_add_worksheet(book.get(), "Sheet1");
    if (!worksheet)
        return QStringLiteral("엑셀 시트를 만들지 못했습니다.");
    const Formats formats = makeFormats(book.get(), sheet.content);
    if (const lxw_error status = writeCells(worksheet, sheet.content, formats); status != LXW_NO_ERROR)
        return QStringLiteral("엑셀 셀을 쓰지 못했습니다: %1").arg(statusText(status));
    if (const lxw_error status = layOutPage(worksheet, sheet); status != LXW_NO_ERROR)
        return QStringLiteral("엑셀 페이지 설정을 하지 못했습니다: %1").arg(statusText(status));
    if (const lxw_error status = book.close(); status != LXW_NO_ERROR) {
        QFile::remove(partPath);
        return QStringLiteral("엑셀 파일을 저장하지 못했습니다: %1").arg(statusText(status));
    }
    QFile::remove(path);
    if (!QFile::rename(partPath, path)) {
        QFile::remove(partPath);
        return QStringLiteral("엑셀 파일의 이름을 바꾸지 못했습니다.");
    }
    return {};
}
