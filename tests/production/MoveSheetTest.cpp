/*
 * Checks that the process move sheet is issued as a filled copy of an Excel template. The plain
 * tests build cells from a made-up job, write them into a copy in a temporary folder and read the
 * workbook back, or provoke a failure and check the message and that no copy appears. The screen
 * tests go through the day report's button and its dialog on each available engine, with a
 * temporary program folder and a recorder in place of the program that would open the document.
 */
#include "production/MoveSheet.h"

#include "DayReportFixture.h"
#include "fixtures/ModalAnswer.h"
#include "fixtures/XlsxReadBack.h"
#include "production/RunningJob.h"
#include "production/frm_S_operation_sheet.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The macro has to expand to a string literal, because it is joined with the slash at compile
// time.
const QString kTemplate = QStringLiteral(MES_EXCEL_TEMPLATES "/") + kMoveSheetTemplate;

// Gives an empty array when the file cannot be opened. A SHA-256 digest is never empty, so callers
// can tell the two apart.
QByteArray digest(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// A missing cell gives an empty object, whose value then reads as an empty string, so a lost cell
// fails the text comparison instead of stopping the test.
QJsonObject cellOf(const QJsonObject& sheet, const QString& ref)
{
    return sheet[QStringLiteral("cells")].toObject().value(ref).toObject();
}

// The product name carries <, > and &, which have to be escaped in the workbook's XML and come
// back unchanged. Lot number and product code together make the bar-code text
// *L2612150021/SF2001*, and the good count 1250 becomes 1250EA.
RunningJob demoJob()
{
    RunningJob job;
    job.opSeqSub = QStringLiteral("20261215002001");
    job.productName = QStringLiteral("프론트 범퍼 커버 <좌> & 우");
    job.carName = QStringLiteral("NX4");
    job.good = 1250;
    job.worker = {QStringLiteral("E1003"), QStringLiteral("박민수")};
    job.lotNo = QStringLiteral("L2612150021");
    job.productCode = QStringLiteral("SF2001");
    return job;
}

// The template's cells take the job; the labels beside them and each cell's style stay; cells the
// template does not have are added in their place; the template's bytes do not change.
TEST(MoveSheetTest, FillsACopyOfTheTemplate)
{
    QTemporaryDir folder;
    // Must not be empty: two failed reads would otherwise compare as equal further down and hide a
    // missing template.
    const QByteArray before = digest(kTemplate);
    ASSERT_FALSE(before.isEmpty()) << kTemplate.toStdString();
    // Each cell is row, column and text, both counted from 1, so {9, 2} is B9 and {12, 1} is A12.
    // The extra cells are not in sheet order: row 1 comes after row 10.
    QList<MoveSheetCell> cells = moveSheetCells(demoJob(), QStringLiteral("사출 (사출기 2호기)"), QDate(2026, 12, 15));
    // Beyond the template's own cells: a new row between two, a cell right of a row's last, a new last row.
    cells += {{9, 2, QStringLiteral("새 행")},
              {10, 3, QStringLiteral("비고 옆")},
              {1, 5, QStringLiteral("E1")},
              {12, 1, QStringLiteral("끝")}};
    const QString copy = folder.filePath(QStringLiteral("공정이동표261215093000.xlsx"));

    ASSERT_EQ(fillSheetCopy(kTemplate, copy, kMoveSheetName, cells), QString());

    EXPECT_EQ(digest(kTemplate), before);
    // The copy must be the only file in the folder, so no working file may stay behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QFileInfo(copy).fileName()});
    const QJsonObject sheet = readXlsxBack(copy, kMoveSheetName);
    ASSERT_FALSE(sheet.isEmpty());
    // The B cells and A1 come from the job, A2, A8 and A10 are labels that no passed cell touches,
    // and the last four are the added cells.
    const struct {
        const char* ref;
        const char* text;
    } expected[] = {
        {"A1", "공정이동표(공정명 :사출 (사출기 2호기))"},
        {"B2", "프론트 범퍼 커버 <좌> & 우"},
        {"B3", "NX4"},
        {"B4", "1250EA"},
        {"B5", "박민수"},
        {"B6", "2026-12-15"},
        {"B7", "*L2612150021/SF2001*"},
        {"B8", "L2612150021"},
        {"A2", "품명"},
        {"A8", "LOT NO"},
        {"A10", "비고"},
        {"B9", "새 행"},
        {"C10", "비고 옆"},
        {"E1", "E1"},
        {"A12", "끝"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.ref);
        EXPECT_EQ(cellOf(sheet, QString::fromLatin1(e.ref))[QStringLiteral("value")].toString(),
                  QString::fromUtf8(e.text));
    }
    EXPECT_EQ(cellOf(sheet, QStringLiteral("B7"))[QStringLiteral("font")].toString(), QStringLiteral("Free 3 of 9"))
        << "the bar-code cell keeps its style";
    EXPECT_EQ(cellOf(sheet, QStringLiteral("A1"))[QStringLiteral("align")].toString(), QStringLiteral("center"));
}

// Three failures run one after another against the same target path: no template file, no such
// sheet, and a file that is not a workbook. An empty return means success, so each must return its
// own message.
TEST(MoveSheetTest, AMissingTemplateOrSheetIsNamedAndNothingIsWritten)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("공정이동표.xlsx"));
    const QList<MoveSheetCell> cells = moveSheetCells(demoJob(), QStringLiteral("사출"), QDate(2026, 12, 15));
    const QString missing = folder.filePath(QStringLiteral("excel/공정이동표.xlsx"));

    const QString noTemplate = fillSheetCopy(missing, copy, kMoveSheetName, cells);
    EXPECT_EQ(noTemplate, QStringLiteral("공정이동표 양식 파일이 없습니다.\n") + missing);

    const QString noSheet = fillSheetCopy(kTemplate, copy, QStringLiteral("이동표2"), cells);
    EXPECT_TRUE(noSheet.contains(QStringLiteral("'이동표2'"))) << noSheet.toStdString();

    const QString notASpreadsheet = folder.filePath(QStringLiteral("text.xlsx"));
    QFile text(notASpreadsheet);
    // Written and closed before use, so that the content is on disk when the file is opened as a
    // template.
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a workbook");
    text.close();
    EXPECT_TRUE(fillSheetCopy(notASpreadsheet, copy, kMoveSheetName, cells)
                    .startsWith(QStringLiteral("공정이동표 양식을 열 수 없습니다")));
    // Checked once after all three attempts: only the text file made here may exist, so none of
    // them left a copy.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("text.xlsx")});
}

// A day report whose documents live under a temporary program folder. The excel folder exists from
// the start but is empty, so a test that needs the template has to install it first.
class MoveSheetScreenTest : public DayReportTest {
protected:
    void SetUp() override
    {
        DayReportTest::SetUp();
        services.documents.programFolder = home.path();
        // Records the path and reports success, so no spreadsheet program starts and the tests can
        // see which file would have been opened.
        services.documents.open = [this](const QString& path) {
            opened.append(path);
            return true;
        };
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("excel"))));
    }
    void installTemplate()
    {
        ASSERT_TRUE(QFile::copy(kTemplate, home.filePath(QStringLiteral("excel/")) + kMoveSheetTemplate));
    }
    // Clicks "공정이동표 발행" on the day report, then the dialog's buttons.
    void issueFromTheDayReport(const QStringList& buttons)
    {
        // The answer is set up before the click, because the click is what brings up the modal
        // dialog.
        answerNextModal([buttons](QWidget& modal) {
            EXPECT_EQ(modal.objectName(), QStringLiteral("frm_S_operation_sheet"));
            clickButtons(modal, buttons);
        });
        QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("btnOperationSheet")), Qt::LeftButton);
    }

    QTemporaryDir home;
    QStringList opened;
};

TEST_P(MoveSheetScreenTest, IssuesTheRunningJobFromTheDayReport)
{
    installTemplate();
    handOver(demojob::kToday002);
    screen->resize(1280, 1024);
    screen->show();
    const RunningJob& job = screen->job();

    // The first button issues the sheet and the second leaves the dialog, in that order.
    issueFromTheDayReport({QStringLiteral("cmdmakestatement"), QStringLiteral("cmdUnload")});

    ASSERT_EQ(opened.size(), 1);
    // The name ends in a time to the second, 261215093000 for 2026-12-15 09:30:00, so this relies
    // on the terminal's clock standing at that moment.
    EXPECT_EQ(QFileInfo(opened[0]).fileName(), QStringLiteral("공정이동표261215093000.xlsx"));
    const QJsonObject sheet = readXlsxBack(opened[0], kMoveSheetName);
    EXPECT_EQ(cellOf(sheet, QStringLiteral("A1"))[QStringLiteral("value")].toString(),
              QStringLiteral("공정이동표(공정명 :") + label("lblWC_name")->text() + u')');
    EXPECT_EQ(cellOf(sheet, QStringLiteral("B2"))[QStringLiteral("value")].toString(), job.productName);
    // The expected count is taken from the screen's label, which ties the sheet to what the
    // operator sees.
    EXPECT_EQ(cellOf(sheet, QStringLiteral("B4"))[QStringLiteral("value")].toString(),
              label("lblOk_Cnt")->text() + QStringLiteral("EA"));
    EXPECT_EQ(cellOf(sheet, QStringLiteral("B5"))[QStringLiteral("value")].toString(), QStringLiteral("박민수"));
    EXPECT_EQ(cellOf(sheet, QStringLiteral("B7"))[QStringLiteral("value")].toString(),
              u'*' + job.lotNo + u'/' + job.productCode + u'*');
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// The template is deliberately not installed. The one message must name the full path looked for
// under the program folder, and the excel folder must still be empty afterwards.
TEST_P(MoveSheetScreenTest, AMissingTemplateIsToldAndNothingOpens)
{
    handOver(demojob::kToday002);
    issueFromTheDayReport({QStringLiteral("cmdmakestatement"), QStringLiteral("cmdUnload")});

    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(terminal.notifier.shown.size(), 1);
    EXPECT_EQ(terminal.notifier.shown[0].text, QStringLiteral("공정이동표 양식 파일이 없습니다.\n") +
                                                   home.filePath(QStringLiteral("excel/")) + kMoveSheetTemplate);
    EXPECT_TRUE(QDir(home.filePath(QStringLiteral("excel"))).entryList(QDir::Files).isEmpty());
}

// Only the screen tests run per engine; the template tests above use no database and run once.
INSTANTIATE_TEST_SUITE_P(Engines, MoveSheetScreenTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
