#include "production/MoveSheet.h"

#include "DayReportFixture.h"
#include "fixtures/ModalAnswer.h"
#include "fixtures/XlsxReadBack.h"
#include "production/RunningJob.h"
#include "production/frm_S_operation_sheet.h"
#include "terminal/TerminalServices.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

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

// The bar code zbarimg (zbar-tools) reads from a picture: "CODE-39:..."; empty when it reads none.
QString scanned(const QString& picture)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), picture});
    if (!zbar.waitForFinished(30000) || zbar.exitStatus() != QProcess::NormalExit || zbar.exitCode() != 0)
        return {};
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

// The pictures of the sheet read back, each as "anchor|part's content type|drawing's content type|
// what zbarimg reads from it".
QStringList picturesOf(const QJsonObject& sheet)
{
    QStringList seen;
    for (const QJsonValue& picture : sheet[QStringLiteral("pictures")].toArray()) {
        const QJsonObject p = picture.toObject();
        seen.append(QStringList{p[QStringLiteral("anchor")].toString(), p[QStringLiteral("contentType")].toString(),
                                p[QStringLiteral("drawingContentType")].toString(),
                                scanned(p[QStringLiteral("file")].toString())}
                        .join(u'|'));
    }
    return seen;
}

const QString kPng = QStringLiteral("image/png");
const QString kDrawing = QStringLiteral("application/vnd.openxmlformats-officedocument.drawing+xml");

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

// Today's order 002 of the day shift before its first save: no lot yet.
RunningJob unsavedJob()
{
    RunningJob job = demoJob();
    job.seq = QStringLiteral("20261215002001");
    job.shift = QStringLiteral("주간");
    job.productCode = QStringLiteral("FG1004");
    job.lotNo.clear();
    return job;
}

// The template's bar-code font is missing on most PCs: the copy carries the bar code as a Code 39
// picture over B7 (a drawing of the sheet, with its relationships and content types), which scans,
// in place of B7's bar-code text. Before the job's first save its lot is the one that save will
// give it. The filled sheet is the
// copy's first, active and only visible sheet, so that a conversion to PDF prints it alone; its print
// area stays its own. The template does not change.
TEST(MoveSheetTest, TheCopyCarriesTheBarCodeAsAPictureOverB7AndShowsTheFilledSheetFirst)
{
    QTemporaryDir folder;
    const QByteArray before = digest(kTemplate);
    const RunningJob job = unsavedJob();
    const QString copy = folder.filePath(QStringLiteral("공정이동표261215093000.xlsx"));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("media"))));

    ASSERT_EQ(fillSheetCopy(kTemplate, copy, kMoveSheetName,
                            moveSheetCells(job, QStringLiteral("사출"), QDate(2026, 12, 15)), moveSheetBarcode(job)),
              QString());

    EXPECT_EQ(digest(kTemplate), before);
    EXPECT_EQ(moveSheetLot(job), QStringLiteral("20261215/A"));
    const QJsonObject sheet = readXlsxBack(copy, kMoveSheetName, folder.filePath(QStringLiteral("media")));
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_EQ(moveSheetCells(job, {}, {})[6].text, QStringLiteral("*20261215/A/FG1004*"));
    EXPECT_EQ(cellOf(sheet, QStringLiteral("B7")), QJsonObject()) << "no letters beside the picture";
    EXPECT_EQ(cellOf(sheet, QStringLiteral("B8"))[QStringLiteral("value")].toString(), QStringLiteral("20261215/A"));
    EXPECT_EQ(picturesOf(sheet), QStringList{QStringLiteral("B7:C7|") + kPng + u'|' + kDrawing +
                                             QStringLiteral("|CODE-39:20261215/A/FG1004")});
    EXPECT_EQ(sheet[QStringLiteral("sheets")].toArray(), (QJsonArray{kMoveSheetName, QStringLiteral("안내")}));
    EXPECT_EQ(sheet[QStringLiteral("active")].toString(), kMoveSheetName);
    EXPECT_EQ(
        sheet[QStringLiteral("states")].toObject(),
        (QJsonObject{{kMoveSheetName, QStringLiteral("visible")}, {QStringLiteral("안내"), QStringLiteral("hidden")}}));
    EXPECT_TRUE(sheet[QStringLiteral("printArea")].toString().endsWith(QStringLiteral("$A$1:$C$10")))
        << sheet[QStringLiteral("printArea")].toString().toStdString();
    EXPECT_EQ(readXlsxBack(copy, QStringLiteral("안내"))[QStringLiteral("printArea")].toString(), QString());
}

// A template whose sheet has pictures of its own (a plant's logo): they stay, and the bar code joins
// them in the sheet's drawing. Here the template is a filled copy, and the second bar code stands
// over B10.
TEST(MoveSheetTest, PicturesTheTemplateHasStayBesideTheBarCode)
{
    QTemporaryDir folder;
    const RunningJob job = unsavedJob();
    const QString first = folder.filePath(QStringLiteral("first.xlsx"));
    ASSERT_EQ(fillSheetCopy(kTemplate, first, kMoveSheetName, {}, moveSheetBarcode(job)), QString());
    const QString second = folder.filePath(QStringLiteral("second.xlsx"));

    ASSERT_EQ(fillSheetCopy(first, second, kMoveSheetName, {}, MoveSheetBarcode{10, 2, QStringLiteral("LOGO-2")}),
              QString());

    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("media"))));
    const QJsonObject sheet = readXlsxBack(second, kMoveSheetName, folder.filePath(QStringLiteral("media")));
    EXPECT_EQ(
        picturesOf(sheet),
        (QStringList{QStringLiteral("B7:C7|") + kPng + u'|' + kDrawing + QStringLiteral("|CODE-39:20261215/A/FG1004"),
                     QStringLiteral("B10:B10|") + kPng + u'|' + kDrawing + QStringLiteral("|CODE-39:LOGO-2")}));
    EXPECT_EQ(sheet[QStringLiteral("states")].toObject()[QStringLiteral("안내")].toString(), QStringLiteral("hidden"));
}

// A product code Code 39 cannot write is told, and nothing is written.
TEST(MoveSheetTest, ABarCodeCode39CannotWriteIsToldAndNothingIsWritten)
{
    QTemporaryDir folder;
    RunningJob job = unsavedJob();
    job.productCode = QStringLiteral("범퍼#1");
    const QString copy = folder.filePath(QStringLiteral("공정이동표.xlsx"));

    const QString failure = fillSheetCopy(kTemplate, copy, kMoveSheetName, {}, moveSheetBarcode(job));

    EXPECT_TRUE(failure.startsWith(QStringLiteral("바코드를 만들 수 없습니다"))) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QStringLiteral("20261215/A/범퍼#1"))) << failure.toStdString();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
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

class MoveSheetScreenTest : public DayReportTest {
protected:
    void SetUp() override
    {
        DayReportTest::SetUp();
        services.documents.programFolder = home.path();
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
    // Clicks "공정이동표 발행" on the day report, then the dialog's "발행", which closes it.
    void issueFromTheDayReport()
    {
        answerNextModal([](QWidget& modal) {
            EXPECT_EQ(modal.objectName(), QStringLiteral("frm_S_operation_sheet"));
            clickButtons(modal, {QStringLiteral("cmdmakestatement")});
            if (modal.isVisible()) {
                ADD_FAILURE() << "the answered question stays open";
                modal.close();
            }
        });
        QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("btnOperationSheet")), Qt::LeftButton);
    }

    QTemporaryDir home;
    QStringList opened;
};

// "발행" closes the question and opens the filled copy: the day report's job, its bar code picture
// with the lot its first save will give it.
TEST_P(MoveSheetScreenTest, IssuesTheRunningJobFromTheDayReport)
{
    installTemplate();
    handOver(demojob::kToday002);
    screen->resize(1280, 1024);
    screen->show();
    const RunningJob& job = screen->job();
    ASSERT_EQ(job.lotNo, QString()) << "not saved yet";
    issueFromTheDayReport();

    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened[0]).fileName(), QStringLiteral("공정이동표261215093000.xlsx"));
    const QString media = home.filePath(QStringLiteral("media"));
    ASSERT_TRUE(QDir().mkpath(media));
    const QJsonObject sheet = readXlsxBack(opened[0], kMoveSheetName, media);
    EXPECT_EQ(cellOf(sheet, QStringLiteral("A1"))[QStringLiteral("value")].toString(),
              QStringLiteral("공정이동표(공정명 :") + label("lblWC_name")->text() + u')');
    EXPECT_EQ(cellOf(sheet, QStringLiteral("B2"))[QStringLiteral("value")].toString(), job.productName);
    EXPECT_EQ(cellOf(sheet, QStringLiteral("B4"))[QStringLiteral("value")].toString(),
              label("lblOk_Cnt")->text() + QStringLiteral("EA"));
    EXPECT_EQ(cellOf(sheet, QStringLiteral("B5"))[QStringLiteral("value")].toString(), QStringLiteral("박민수"));
    EXPECT_EQ(cellOf(sheet, QStringLiteral("B8"))[QStringLiteral("value")].toString(), QStringLiteral("20261215/A"));
    EXPECT_EQ(picturesOf(sheet), QStringList{QStringLiteral("B7:C7|") + kPng + u'|' + kDrawing +
                                             QStringLiteral("|CODE-39:20261215/A/") + job.productCode});
    EXPECT_EQ(sheet[QStringLiteral("sheets")].toArray().first().toString(), kMoveSheetName);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// Tells what it is told and does what the test asks at that moment.
class WatchingNotifier final : public Notifier {
public:
    explicit WatchingNotifier(std::function<void(const QString&)> watch) : m_watch(std::move(watch)) {}
    void message(const QString&, const QString& text, Icon) override { m_watch(text); }
    bool askRetry(const QString&, const QString&) override { return false; }
    void setBusy(bool) override {}

private:
    std::function<void(const QString&)> m_watch;
};

// With no program to open the copy (or no template), the message comes once the question has
// closed: it stands over nothing of the question.
TEST_P(MoveSheetScreenTest, AMessageComesOnceTheQuestionHasClosed)
{
    handOver(demojob::kToday002);
    for (const bool withTemplate : {true, false}) {
        SCOPED_TRACE(withTemplate ? "no program to open the copy" : "no template");
        QDir(home.filePath(QStringLiteral("excel"))).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("excel"))));
        if (withTemplate)
            installTemplate();
        std::unique_ptr<frm_S_operation_sheet> question;
        QStringList told;
        WatchingNotifier notifier([&](const QString& text) {
            told.append(text);
            EXPECT_FALSE(question->isVisible()) << "the question is still open under the message";
            EXPECT_NE(QApplication::activeModalWidget(), question.get());
        });
        TerminalServices watched{services.db, notifier, services.clock, services.signIn, services.terminalIpSetting};
        watched.documents = services.documents;
        watched.documents.open = [](const QString&) { return false; };
        question =
            std::make_unique<frm_S_operation_sheet>(watched, screen->job(), QStringLiteral("사출"), screen.get());
        answerNextModal([](QWidget& modal) {
            clickButtons(modal, {QStringLiteral("cmdmakestatement")});
            if (modal.isVisible()) {
                ADD_FAILURE() << "the answered question stays open";
                modal.close();
            }
        });

        question->exec();

        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(withTemplate ? QStringLiteral("엑셀 파일을 열 프로그램이 없습니다")
                                                    : QStringLiteral("공정이동표 양식 파일이 없습니다")))
            << told[0].toStdString();
    }
}

TEST_P(MoveSheetScreenTest, AMissingTemplateIsToldAndNothingOpens)
{
    handOver(demojob::kToday002);
    issueFromTheDayReport();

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
