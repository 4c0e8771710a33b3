#include "fixtures/TestDatabase.h"
#include "fixtures/XlsxReadBack.h"
#include "grid/GridCell.h"
#include "grid/SpreadView.h"
#include "grid/clsSpread.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A results-like grid: a part number kept as text, a hidden column, number columns, and two
// header rows whose first row joins the two count columns under one heading.
const GridColumn kColumns[] = {
    {.id = QStringLiteral("품번"), .width = 14},
    {.id = QStringLiteral("작업지시"), .width = 12, .hidden = true},
    {.id = QStringLiteral("품명"), .width = 30},
    {.id = QStringLiteral("양품"), .width = 10, .type = gridcell::Number, .halign = 1},
    {.id = QStringLiteral("불량"), .width = 10, .type = gridcell::Number, .halign = 1},
    {.id = QStringLiteral("비율"), .width = 8, .type = gridcell::Number, .halign = 1, .decimals = 2},
};

class ExportTest : public ::testing::Test {
protected:
    ExportTest() : database(DbEngine::Sqlite), terminal(database, false), spread(terminal.db)
    {
        spread.setSpr(&table);
        form.setWindowTitle(QStringLiteral("생산/실적 현황"));
        spread.setDocumentDesk(desk());
        spread.SetInit(0, int(std::size(kColumns)), 30, 0, 12, false, true, false, QStringLiteral("2"), true);
        spread.setColumns(kColumns, 1);
        spread.SPCellSpan(4, 2, QStringLiteral("수량"), -1000, 1);
        spread.SetText(1, -1000, QStringLiteral("제품"));
        spread.SetText(3, -1000, QStringLiteral("제품"));
        spread.SetText(6, -1000, QStringLiteral("율"));
    }

    // excel/ in the test's home; what it opens is kept; a print goes to a PDF.
    DocumentDesk desk()
    {
        DocumentDesk desk;
        desk.programFolder = home.path();
        desk.open = [this](const QString& path) {
            opened.append(path);
            return true;
        };
        desk.printToPdf = true;
        return desk;
    }

    void fill(int rows)
    {
        Rows data;
        data.columns = {QStringLiteral("품번"), QStringLiteral("작업지시"), QStringLiteral("품명"),
                        QStringLiteral("양품"), QStringLiteral("불량"),     QStringLiteral("비율")};
        for (int r = 0; r < rows; ++r) {
            data.rows.append({QStringLiteral("%1").arg(12 + r, 4, 10, QChar(u'0')),
                              QStringLiteral("W2026121500%1").arg(r), QStringLiteral("프론트 범퍼 커버 %1").arg(r),
                              1234567 + r, r % 3 == 0 ? QVariant() : QVariant(r), 0.25 * r});
        }
        spread.fill(data);
    }

    // Everything the operator sees of the grid: rows, header texts and joins, cells.
    QStringList snapshot() const
    {
        QStringList seen{QString::number(table.rowCount()), QString::number(table.columnCount())};
        for (int n = 0; n < 2; ++n) {
            for (int c = 0; c <= spread.MaxCols(); ++c)
                seen.append(spread.GetText(c, -1000 + n));
        }
        for (int r = 0; r < table.rowCount(); ++r) {
            for (int c = 0; c < table.columnCount(); ++c)
                seen.append(table.item(r, c).text());
        }
        return seen;
    }

    QStringList writtenFiles() const { return QDir(home.filePath(QStringLiteral("excel"))).entryList(QDir::Files); }

    QTemporaryDir home;
    TestDatabase database;
    TestTerminal terminal;
    QWidget form;
    SpreadView table;
    clsSpread spread;
    QStringList opened;
};

QJsonObject cell(const QJsonObject& sheet, const char* ref)
{
    return sheet[QStringLiteral("cells")].toObject()[QString::fromLatin1(ref)].toObject();
}

TEST_F(ExportTest, ConvertWritesTheShownCellsWithThePageSetUpAndOpensTheFile)
{
    fill(3);
    const QStringList before = snapshot();

    const QString path = spread.Excel_Convert(&form, {}, QStringLiteral("2026-12-15"), QStringLiteral("사출 / 주간"));

    // The caption without its slash, the time to the second.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^생산실적 현황\\d{12}\\.xlsx$"))
                    .match(QFileInfo(path).fileName())
                    .hasMatch())
        << path.toStdString();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(home.filePath(QStringLiteral("excel"))).absolutePath());
    EXPECT_EQ(opened, QStringList{path});
    EXPECT_EQ(writtenFiles(), QStringList{QFileInfo(path).fileName()}) << "no temporary file is left";
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());

    const QJsonObject sheet = readXlsxBack(path);
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_EQ(sheet[QStringLiteral("sheets")].toArray(), QJsonArray{QStringLiteral("Sheet1")});
    // Header rows: centred texts; the join over the two counts; the hidden column left out.
    EXPECT_EQ(cell(sheet, "A1")[QStringLiteral("value")].toString(), QStringLiteral("제품"));
    EXPECT_EQ(cell(sheet, "C1")[QStringLiteral("value")].toString(), QStringLiteral("수량"));
    EXPECT_EQ(cell(sheet, "C1")[QStringLiteral("align")].toString(), QStringLiteral("center"));
    EXPECT_EQ(cell(sheet, "C2")[QStringLiteral("value")].toString(), QStringLiteral("양품"));
    EXPECT_EQ(cell(sheet, "B2")[QStringLiteral("value")].toString(), QStringLiteral("품명"));
    EXPECT_EQ(sheet[QStringLiteral("merged")].toArray(), QJsonArray{QStringLiteral("C1:D1")});
    // Data: the part number stays text, counts and rates are numbers, a null count is an empty cell.
    const struct {
        const char* ref;
        QJsonValue value;
        const char* type;
    } cells[] = {
        {"A3", QStringLiteral("0012"), "text"},
        {"B3", QStringLiteral("프론트 범퍼 커버 0"), "text"},
        {"C3", 1234567, "number"},
        {"D3", QJsonValue::Undefined, ""},
        {"E4", 0.25, "number"},
        {"D5", 2, "number"},
        {"A5", QStringLiteral("0014"), "text"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.ref);
        EXPECT_EQ(cell(sheet, c.ref).value(QStringLiteral("value")), c.value);
        EXPECT_EQ(cell(sheet, c.ref)[QStringLiteral("type")].toString(), QString::fromLatin1(c.type));
    }
    EXPECT_TRUE(cell(sheet, "A3")[QStringLiteral("shrink")].toBool()) << "column A shrinks to fit";
    EXPECT_TRUE(cell(sheet, "C1")[QStringLiteral("shrink")].toBool()) << "row 1 shrinks to fit";
    EXPECT_FALSE(cell(sheet, "B3")[QStringLiteral("shrink")].toBool());

    EXPECT_EQ(sheet[QStringLiteral("printArea")].toString(), QStringLiteral("$1:$5"));
    EXPECT_EQ(sheet[QStringLiteral("printTitleRows")].toString(), QStringLiteral("$1:$2"));
    EXPECT_EQ(sheet[QStringLiteral("printTitleCols")].toString(), QString());
    EXPECT_EQ(sheet[QStringLiteral("orientation")].toString(), QStringLiteral("landscape"));
    EXPECT_TRUE(sheet[QStringLiteral("fitToPage")].toBool());
    EXPECT_EQ(sheet[QStringLiteral("fitToWidth")].toInt(), 1);
    EXPECT_EQ(sheet[QStringLiteral("fitToHeight")].toInt(), 10000);
    EXPECT_EQ(sheet[QStringLiteral("margins")].toArray(), (QJsonArray{0.5, 0.5, 1.0, 0.5}));
    EXPECT_TRUE(sheet[QStringLiteral("centeredHorizontally")].toBool());
    EXPECT_FALSE(sheet[QStringLiteral("centeredVertically")].toBool());
    EXPECT_FALSE(sheet[QStringLiteral("gridLines")].toBool());
    EXPECT_FALSE(sheet[QStringLiteral("headings")].toBool());
    EXPECT_TRUE(sheet[QStringLiteral("protected")].toBool());
    const QJsonObject header = sheet[QStringLiteral("header")].toObject();
    EXPECT_EQ(header[QStringLiteral("center")].toObject(),
              (QJsonObject{{QStringLiteral("text"), QStringLiteral("생산/실적 현황")}, {QStringLiteral("size"), 24}}));
    EXPECT_EQ(header[QStringLiteral("left")].toObject(),
              (QJsonObject{{QStringLiteral("text"), QStringLiteral("2026-12-15")}, {QStringLiteral("size"), 10}}));
    EXPECT_EQ(header[QStringLiteral("right")].toObject(),
              (QJsonObject{{QStringLiteral("text"), QStringLiteral("사출 / 주간")}, {QStringLiteral("size"), 10}}));
    EXPECT_EQ(sheet[QStringLiteral("footer")].toObject()[QStringLiteral("center")].toObject()[QStringLiteral("text")],
              QStringLiteral("&N페이지 중 &P페이지"));
}

TEST_F(ExportTest, CentreHeaderSizeDependsOnThePurpose)
{
    fill(2);
    const QString converted = spread.Excel_Convert(&form, QStringLiteral("생산실적 & 포장"), {}, {});
    const QJsonObject convertedHeader = readXlsxBack(converted)[QStringLiteral("header")].toObject();
    EXPECT_EQ(convertedHeader[QStringLiteral("center")].toObject(),
              (QJsonObject{{QStringLiteral("text"), QStringLiteral("생산실적 & 포장")}, {QStringLiteral("size"), 24}}));

    const QString pdf = spread.Excel_Print(&form, QStringLiteral("생산실적 & 포장"), {}, {}, kPortrait);
    ASSERT_TRUE(pdf.endsWith(QStringLiteral(".pdf")));
    const QString printed = QString(pdf).replace(QStringLiteral(".pdf"), QStringLiteral(".xlsx"));
    const QJsonObject sheet = readXlsxBack(printed);
    EXPECT_EQ(sheet[QStringLiteral("header")].toObject()[QStringLiteral("center")].toObject(),
              (QJsonObject{{QStringLiteral("text"), QStringLiteral("생산실적 & 포장")}, {QStringLiteral("size"), 0}}));
    EXPECT_EQ(sheet[QStringLiteral("orientation")].toString(), QStringLiteral("portrait"));
}

QString pdfText(const QString& pdf, int page)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                               QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    reader.waitForFinished(30000);
    // Spaces come out as blanks or control characters, depending on the font: all left out.
    return QString::fromUtf8(reader.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("[\\s\\x01]")));
}

TEST_F(ExportTest, PrintDrawsEveryRowWithTheHeaderRowsOnEveryPage)
{
    fill(60); // more rows than one portrait page holds
    const QStringList before = snapshot();

    const QString pdf = spread.Excel_Print(&form, {}, QStringLiteral("2026-12-15"), QStringLiteral("사출"), kPortrait);

    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(opened.isEmpty()) << "a print opens no spreadsheet program";
    const QString first = pdfText(pdf, 1);
    const QString second = pdfText(pdf, 2);
    for (const QString& page : {first, second}) {
        EXPECT_TRUE(page.contains(QStringLiteral("품명"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("생산/실적현황")));
        EXPECT_TRUE(page.contains(QStringLiteral("2026-12-15")));
    }
    EXPECT_TRUE(first.contains(QStringLiteral("2페이지중1페이지"))) << first.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("2페이지중2페이지"))) << second.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("0012")));
    EXPECT_TRUE(first.contains(QStringLiteral("1,234,567")));
    EXPECT_TRUE(second.contains(QStringLiteral("0071"))) << "the last row";
    EXPECT_FALSE(first.contains(QStringLiteral("W202612150"))) << "the hidden column is not printed";
}

// The results report's shape: one header row of two-line texts, and a column of "출력" buttons
// between two counts. A button is no data: its column stays out of the sheet and the print, and the
// counts beside it stay numbers. The header row is as tall as its two lines and wraps them, so that
// a spreadsheet program prints it above the first data row rather than over it.
TEST_F(ExportTest, ButtonColumnsStayOutAndHeaderRowsAreAsTallAsTheirLines)
{
    const GridColumn columns[] = {
        {.id = QStringLiteral("품번"), .width = 14},
        {.id = QStringLiteral("양품"),
         .header = QStringLiteral("양품\n수량"),
         .width = 10,
         .type = gridcell::Number,
         .halign = 1},
        {.id = QStringLiteral("출력"),
         .header = QStringLiteral("바코드\n소포장"),
         .width = 10,
         .type = gridcell::Button,
         .halign = 2},
        {.id = QStringLiteral("불량"),
         .header = QStringLiteral("불량\n수량"),
         .width = 10,
         .type = gridcell::Number,
         .halign = 1},
    };
    SpreadView resultsTable;
    clsSpread results(terminal.db);
    results.setSpr(&resultsTable);
    results.setDocumentDesk(desk());
    results.SetInit(0, int(std::size(columns)), 35, 0, 13, true, true, false, QStringLiteral("1"), true);
    results.setColumns(columns);
    results.SetCellText(QStringLiteral("출력"), -1, QStringLiteral("출력"));
    Rows data;
    data.columns = {QStringLiteral("품번"), QStringLiteral("양품"), QStringLiteral("출력"), QStringLiteral("불량")};
    data.rows = {{QStringLiteral("0012"), 1200, QVariant(), 3}, {QStringLiteral("0013"), 800, QVariant(), 0}};
    results.fill(data);

    const QString path = results.Excel_Convert(&form, {}, {}, {});

    const QJsonObject sheet = readXlsxBack(path);
    ASSERT_FALSE(sheet.isEmpty());
    const QJsonObject cells = sheet[QStringLiteral("cells")].toObject();
    EXPECT_EQ(cells.keys(), (QStringList{"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"}))
        << "three columns: the button column is left out";
    for (auto c = cells.begin(); c != cells.end(); ++c) {
        const QString value = c.value()[QStringLiteral("value")].toVariant().toString();
        EXPECT_FALSE(value.contains(QStringLiteral("출력")) || value.contains(QStringLiteral("바코드")))
            << c.key().toStdString() << ": " << value.toStdString();
    }
    EXPECT_EQ(cell(sheet, "B1")[QStringLiteral("value")].toString(), QStringLiteral("양품\n수량"));
    EXPECT_EQ(cell(sheet, "C1")[QStringLiteral("value")].toString(), QStringLiteral("불량\n수량"));
    EXPECT_TRUE(cell(sheet, "B1")[QStringLiteral("wrap")].toBool()) << "two lines show as two lines";
    EXPECT_FALSE(cell(sheet, "A1")[QStringLiteral("wrap")].toBool()) << "a one-line text of row 1 shrinks";
    EXPECT_TRUE(cell(sheet, "A1")[QStringLiteral("shrink")].toBool());
    for (const char* ref : {"B2", "C2", "B3", "C3"}) {
        SCOPED_TRACE(ref);
        EXPECT_EQ(cell(sheet, ref)[QStringLiteral("type")].toString(), QStringLiteral("number"));
    }
    EXPECT_EQ(cell(sheet, "B2")[QStringLiteral("value")].toDouble(), 1200);
    EXPECT_EQ(cell(sheet, "C2")[QStringLiteral("value")].toDouble(), 3);
    const QJsonObject heights = sheet[QStringLiteral("rowHeights")].toObject();
    EXPECT_GE(heights[QStringLiteral("1")].toDouble(), 2 * kSheetLineHeight) << "the two-line header row";
    EXPECT_FALSE(heights.contains(QStringLiteral("2"))) << "data rows keep the default height";

    const QString pdf = results.Excel_Print(&form, {}, {}, {}, kLandscape);
    const QString printed = pdfText(pdf, 1);
    EXPECT_TRUE(printed.contains(QStringLiteral("1,200"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("양품"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("출력"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("바코드"))) << printed.toStdString();
}

TEST_F(ExportTest, NothingIsWrittenForAnEmptyGridOrWhenTheFolderCannotBeMade)
{
    const QString warning = QStringLiteral("현재 레코드가 존재하지 않습니다\n엑셀로 변환할 데이터가 없습니다");
    EXPECT_TRUE(spread.Excel_Convert(&form, {}, {}, {}).isEmpty());
    EXPECT_TRUE(spread.Excel_Print(&form, {}, {}, {}, kLandscape).isEmpty());
    ASSERT_EQ(terminal.notifier.shown.size(), 2);
    for (const auto& shown : terminal.notifier.shown) {
        EXPECT_EQ(shown.text, warning);
        EXPECT_EQ(shown.icon, Notifier::Icon::Warning);
    }
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("excel"))));

    // excel/ is a file: the export fails with a message, the grid stays as it was.
    fill(3);
    const QStringList before = snapshot();
    QFile blocker(home.filePath(QStringLiteral("excel")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    terminal.notifier.shown.clear();
    EXPECT_TRUE(spread.Excel_Convert(&form, {}, {}, {}).isEmpty());
    ASSERT_EQ(terminal.notifier.shown.size(), 1);
    EXPECT_EQ(terminal.notifier.shown[0].icon, Notifier::Icon::Error);
    EXPECT_TRUE(terminal.notifier.shown[0].text.contains(home.filePath(QStringLiteral("excel"))));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ExportTest, AFailedWriteLeavesNoFileUnderTheFinalName)
{
    fill(2);
    SheetExport sheet;
    sheet.content = spread.sheetContent();
    sheet.caption = form.windowTitle();
    // The temporary name is taken by a folder: libxlsxwriter cannot write the file.
    const QString path = home.filePath(QStringLiteral("실적.xlsx"));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral(".part")));

    const QString failure = writeSheetFile(sheet, path);

    EXPECT_TRUE(failure.startsWith(QStringLiteral("엑셀 파일을 저장하지 못했습니다"))) << failure.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    // Written again once the name is free.
    ASSERT_TRUE(QDir(path + QStringLiteral(".part")).removeRecursively());
    EXPECT_EQ(writeSheetFile(sheet, path), QString());
    EXPECT_EQ(readXlsxBack(path)[QStringLiteral("sheet")].toString(), QStringLiteral("Sheet1"));
}

} // namespace
