#include "reports/BoxLabelPrint.h"

#include "PtyPair.h"
#include "ZplGraphicReader.h"
#include "fixtures/DemoPlantFixture.h"
#include "fixtures/QtPrinters.h"
#include "reports/DemoResultRows.h"

#include <gtest/gtest.h>

namespace {

// The label as the printer must receive it, piece by piece, with the variable fields marked.
const QStringList kLabelPieces{
    QStringLiteral("\x10"
                   "CT~~CD,~CC^~CT~"),
    QStringLiteral("^XA~TA000~JSN^LT0^MNW^MTT^PON^PMN^LH0,0^JMA^PR2,2~SD15^JUS^LRN^CI0^XZ"),
    QStringLiteral("^XA"),
    QStringLiteral("^MMT"),
    QStringLiteral("^PW799"),
    QStringLiteral("^LL0759"),
    QStringLiteral("^LS0"),
    QStringLiteral("^FO22,30^GB765,715,8^FS"),
    QStringLiteral("^FT44,99^A0N,73,72^FH\\^FDORV CORP^FS"),
    QStringLiteral("^FO25,112^GB755,0,3^FS"),
    QStringLiteral("^FO25,467^GB755,0,3^FS"),
    QStringLiteral("^FO25,522^GB755,0,3^FS"),
    QStringLiteral("^FO25,678^GB550,0,3^FS"),
    QStringLiteral("^FO25,181^GB755,0,3^FS"),
    QStringLiteral("^FT55,367^A0N,34,33^FH\\^FDNO^FS"),
    QStringLiteral("^FT35,723^A0N,34,33^FH\\^FDQTY / BOX^FS"),
    QStringLiteral("^FT602,511^A0N,34,33^FH\\^FDJUDGMENT^FS"),
    QStringLiteral("^FT165,511^A0N,34,33^FH\\^FDDELIVERY LOT NO^FS"),
    QStringLiteral("^FT39,316^A0N,34,33^FH\\^FDPART^FS"),
    QStringLiteral("^FT35,163^A0N,34,33^FH\\^FDCONTROL NUMBER^FS"),
    QStringLiteral("^FO123,184^GB0,286,3^FS"),
    QStringLiteral("^FO303,115^GB0,67,3^FS"),
    QStringLiteral("^FO183,682^GB0,59,3^FS"),
    QStringLiteral("^FO575,470^GB0,267,3^FS"),
    QStringLiteral("^BY4,3,92^FT{barX},380^BCN,,N,N"),
    QStringLiteral("^FD>;{number}^FS"),
    QStringLiteral("^FT325,165^A0N,50,35^FH\\^FD{part}^FS"),
    QStringLiteral("{shipping}"),
    QStringLiteral("{name}"),
    QStringLiteral("^FT95,630^A0N,90,50^FH\\^FD{lot}^FS"),
    QStringLiteral("^FT335,720^A0N,35,35^FH\\^FD{perBox}^FS"),
    QStringLiteral("^PQ{count},0,1,Y^XZ"),
};

// A text font 0 cannot print goes as a graphic field: the test checks that one is there, at its
// place, and takes the rest of the line exactly.
const QString kPictureAt210 = QStringLiteral("^FO210,");

QByteArray withPictureMarked(QByteArray line, int* pictures)
{
    const qsizetype start = line.indexOf("^GFA,");
    if (start < 0)
        return line;
    const qsizetype origin = line.lastIndexOf("^FO", start);
    const qsizetype end = line.indexOf("^FS", start) + 3;
    *pictures += readGraphicFields(QString::fromLatin1(line.mid(origin, end - origin))).size();
    return line.left(line.indexOf(',', origin) + 1) + line.mid(end);
}

struct ExpectedFields {
    QString number, part, shipping, name, lot, perBox, count;
};

QByteArray expectedBytes(BoxKind kind, const ExpectedFields& f)
{
    QString text;
    for (QString piece : kLabelPieces) {
        piece.replace(QStringLiteral("{barX}"), kind == BoxKind::Large ? QStringLiteral("230") : QStringLiteral("270"))
            .replace(QStringLiteral("{number}"), f.number)
            .replace(QStringLiteral("{part}"), f.part)
            .replace(QStringLiteral("{shipping}"), f.shipping)
            .replace(QStringLiteral("{name}"), f.name)
            .replace(QStringLiteral("{lot}"), f.lot)
            .replace(QStringLiteral("{perBox}"), f.perBox)
            .replace(QStringLiteral("{count}"), f.count);
        text += piece;
        if (kind == BoxKind::Small)
            text += u'\n';
    }
    return text.toUtf8();
}

class BoxLabelPrintTest : public DemoPlantFixture {
protected:
    void SetUp() override
    {
        DemoPlantFixture::SetUp();
        ASSERT_TRUE(pty.isReady()) << "socat could not join two pseudo-terminals";
        services.labelPort = pty.printerPort();
    }

    void addProduct(const QString& code, const QVariant& pumbun, const QVariant& name, const QVariant& shipping)
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, "
                                        "culha_pumbun, car_code) VALUES (?, ?, ?, ?, 'CN7')"),
                         {code, pumbun, name, shipping}));
    }

    PtyPair pty;
};

} // namespace

// The bytes on the line, exactly, for both kinds: the names from the product master with their
// escapes and the "NULL" rule (a Hangul name as a picture), the fonts by length (9 and 10 characters), the delivery lot from the
// production row (whole: the order date and the shift's letter), counts from the row.
TEST_P(BoxLabelPrintTest, SendsTheLabelOverTheSerialLine)
{
    addProduct(QStringLiteral("LB9001"), nullText(), QStringLiteral("BUMPER^~\\"), QStringLiteral("86511-AA0"));
    addProduct(QStringLiteral("LB9002"), QStringLiteral("A~B\\C"), QStringLiteral("BUMPER^COV"),
               QStringLiteral("86511^AA00"));
    addProduct(QStringLiteral("LB9003"), QStringLiteral("86520-AA000"), nullText(), QStringLiteral(""));

    const struct {
        const char* name;
        ResultRow row;
        BoxKind kind;
        ExpectedFields expected;
    } cases[] = {
        {"demo row, large box",
         finishedMouldingRow(),
         BoxKind::Large,
         {QStringLiteral("20261215001001"), QStringLiteral("87721-S1000"),
          QStringLiteral("^FT230,255^A0N,70,50^FH\\^FD87721-S1000^FS"),
          kPictureAt210, QStringLiteral("20261215/A"),
          QStringLiteral("120"), QStringLiteral("5")}},
        {"demo row, small box",
         finishedMouldingRow(),
         BoxKind::Small,
         {QStringLiteral("20261215001001"), QStringLiteral("87721-S1000"),
          QStringLiteral("^FT230,255^A0N,70,50^FH\\^FD87721-S1000^FS"),
          kPictureAt210, QStringLiteral("20261215/A"),
          QStringLiteral("30"), QStringLiteral("20")}},
        {"null part number, nine characters, escapes",
         [] {
             ResultRow row = finishedMouldingRow();
             row.productCode = QStringLiteral("LB9001");
             return row;
         }(),
         BoxKind::Large,
         {QStringLiteral("20261215001001"), QStringLiteral("NULL"),
          QStringLiteral("^FT290,255^A0N,80,60^FH\\^FD86511-AA0^FS"),
          QStringLiteral("^FT385,450^A0N,80,45^FH\\^FDBUMPER\\5E\\7E\\5C^FS"), QStringLiteral("20261215/A"),
          QStringLiteral("120"), QStringLiteral("5")}},
        {"ten characters with escapes, small box",
         [] {
             ResultRow row = finishedMouldingRow();
             row.productCode = QStringLiteral("LB9002");
             return row;
         }(),
         BoxKind::Small,
         {QStringLiteral("20261215001001"), QStringLiteral("A\\7EB\\5CC"),
          QStringLiteral("^FT230,255^A0N,70,50^FH\\^FD86511\\5EAA00^FS"),
          QStringLiteral("^FT210,450^A0N,80,35^FH\\^FDBUMPER\\5ECOV^FS"), QStringLiteral("20261215/A"),
          QStringLiteral("30"), QStringLiteral("20")}},
        {"null name and empty shipping part number",
         [] {
             ResultRow row = finishedMouldingRow();
             row.productCode = QStringLiteral("LB9003");
             return row;
         }(),
         BoxKind::Large,
         {QStringLiteral("20261215001001"), QStringLiteral("86520-AA000"),
          QStringLiteral("^FT290,255^A0N,80,60^FH\\^FDNULL^FS"), QStringLiteral("^FT385,450^A0N,80,45^FH\\^FDNULL^FS"),
          QStringLiteral("20261215/A"), QStringLiteral("120"), QStringLiteral("5")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray expected = expectedBytes(c.kind, c.expected);
        printBoxLabel(services, c.row, c.kind, nullptr);
        int pictures = 0;
        EXPECT_EQ(withPictureMarked(pty.read(expected.size()), &pictures), expected);
        EXPECT_EQ(pictures, c.expected.name == kPictureAt210 ? 1 : 0);
        EXPECT_TRUE(terminal.notifier.shown.isEmpty()) << terminal.notifier.texts().join(u'|').toStdString();
    }
}

// A print count of 0, or none (a cancelled keypad), and a running job without a lot are refused
// before anything reaches the port.
TEST_P(BoxLabelPrintTest, NoCountOrNoLotIsRefusedAndNothingIsSent)
{
    const struct {
        BoxKind kind;
        QString count;
        bool running;
        QString text;
    } cases[] = {
        {BoxKind::Small, QStringLiteral("0"), false, QStringLiteral("소포장출력수가 0 입니다.\n출력할 수 없습니다.")},
        {BoxKind::Large, QStringLiteral("0"), false, QStringLiteral("대포장출력수가 0 입니다.\n출력할 수 없습니다.")},
        {BoxKind::Large, QStringLiteral("00"), false, QStringLiteral("대포장출력수가 0 입니다.\n출력할 수 없습니다.")},
        {BoxKind::Small, QString(), false, QStringLiteral("소포장출력수가 0 입니다.\n출력할 수 없습니다.")},
        {BoxKind::Large, QStringLiteral("1"), true, QStringLiteral("LOT NO가 없습니다.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / \"" + c.count.toStdString() + '"');
        ResultRow row = c.running ? runningBumperRow() : finishedMouldingRow();
        row.smallBoxPrints = row.largeBoxPrints = c.count;
        terminal.notifier.shown.clear();
        printBoxLabel(services, row, c.kind, nullptr);
        ASSERT_EQ(terminal.notifier.shown.size(), 1);
        EXPECT_EQ(terminal.notifier.shown.at(0).title, QStringLiteral("오류"));
        EXPECT_EQ(terminal.notifier.shown.at(0).text, c.text);
        EXPECT_EQ(terminal.notifier.shown.at(0).icon, Notifier::Icon::Error);
        EXPECT_EQ(pty.read(1, 300), QByteArray());
    }
}

// A port that cannot be opened, and a product the master does not hold, end the job with the
// printer's connection message under the program's name.
TEST_P(BoxLabelPrintTest, UnopenablePortOrUnknownProductAsksToCheckThePrinter)
{
    const struct {
        const char* name;
        QString port;
        QString productCode;
    } cases[] = {
        {"no such port", QStringLiteral("/dev/mes-no-such-port"), QStringLiteral("FG1006")},
        {"product not in the master", pty.printerPort(), QStringLiteral("FG9999")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.labelPort = c.port;
        ResultRow row = finishedMouldingRow();
        row.productCode = c.productCode;
        terminal.notifier.shown.clear();
        printBoxLabel(services, row, BoxKind::Small, nullptr);
        ASSERT_EQ(terminal.notifier.shown.size(), 1);
        EXPECT_EQ(terminal.notifier.shown.at(0).title, kProgramTitle);
        EXPECT_EQ(terminal.notifier.shown.at(0).text, QStringLiteral("프린터의 연결상태를 확인하세요!!"));
        EXPECT_EQ(terminal.notifier.shown.at(0).icon, Notifier::Icon::Information);
        EXPECT_EQ(pty.read(1, 300), QByteArray());
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, BoxLabelPrintTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });
