#include "reports/BoxLabel.h"

#include "ZplGraphicReader.h"
#include "fixtures/QtPrinters.h"
#include "reports/BoxLabelPicture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

BoxLabelValues bumperLabel()
{
    return {QStringLiteral("20261215001001"), QStringLiteral("30"),         QStringLiteral("20"),
            QStringLiteral("20261215/A"),     QStringLiteral("BUMPER COV"), QStringLiteral("87721-S1000"),
            QStringLiteral("87721-S1000")};
}

} // namespace

TEST(BoxLabelTest, FieldHexEscapesCaretTildeAndBackslashOnly)
{
    const struct {
        QString value;
        QString expected;
    } cases[] = {
        {QStringLiteral("86511-AA010"), QStringLiteral("86511-AA010")},
        {QStringLiteral("A^FSB"), QStringLiteral("A\\5EFSB")},
        {QStringLiteral("~JA"), QStringLiteral("\\7EJA")},
        {QStringLiteral("C:\\LOT"), QStringLiteral("C:\\5CLOT")},
        {QStringLiteral("^~\\^"), QStringLiteral("\\5E\\7E\\5C\\5E")},
        {QStringLiteral("휠 아치 몰딩 (LH)"), QStringLiteral("휠 아치 몰딩 (LH)")},
        {QStringLiteral(""), QStringLiteral("")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zplFieldText(c.value), c.expected) << c.value.toStdString();
}

// The shipping part number and the product name take the narrower font from 10 characters on
// (characters, not bytes: Hangul counts one each); a Hangul text keeps the field's place as a picture.
TEST(BoxLabelTest, FontByLengthOfShippingPartNumberAndProductName)
{
    const struct {
        QString shippingPart;
        QString productName;
        QString expectedShippingPiece;
        QString expectedNameStart;
    } cases[] = {
        {QStringLiteral("86511-AA0"), QStringLiteral("BUMPER CO"),
         QStringLiteral("^FT290,255^A0N,80,60^FH\\^FD86511-AA0^FS"),
         QStringLiteral("^FT385,450^A0N,80,45^FH\\^FDBUMPER CO^FS")},
        {QStringLiteral("86511-AA00"), QStringLiteral("BUMPER COV"),
         QStringLiteral("^FT230,255^A0N,70,50^FH\\^FD86511-AA00^FS"),
         QStringLiteral("^FT210,450^A0N,80,35^FH\\^FDBUMPER COV^FS")},
        {QStringLiteral("8651^-AA0"), QStringLiteral("프론트 범퍼 커버"),
         QStringLiteral("^FT290,255^A0N,80,60^FH\\^FD8651\\5E-AA0^FS"), QStringLiteral("^FO385,")},
        {QStringLiteral("NULL"), QStringLiteral("프론트 범퍼 커버 (사출)"),
         QStringLiteral("^FT290,255^A0N,80,60^FH\\^FDNULL^FS"), QStringLiteral("^FO210,")},
    };
    for (const auto& c : cases) {
        BoxLabelValues values = bumperLabel();
        values.shippingPartNumber = c.shippingPart;
        values.productName = c.productName;
        const QStringList pieces = boxLabelPieces(values, BoxKind::Large);
        ASSERT_EQ(pieces.size(), 32);
        EXPECT_EQ(pieces.at(27), c.expectedShippingPiece);
        EXPECT_TRUE(pieces.at(28).startsWith(c.expectedNameStart)) << pieces.at(28).left(40).toStdString();
    }
}

// Font 0 has no Hangul: such a text goes out as a graphic field, so the line carries only ASCII, and
// the dots a printer reads back from it are exactly what the preview draws there, inside the frame.
TEST(BoxLabelTest, TextsOutsideThePrinterFontPrintAsTheDotsThePreviewDraws)
{
    const struct {
        const char* name;
        QString partNumber, shippingPart, productName;
        BoxKind kind;
        int graphics;
    } cases[] = {
        {"Hangul name", QStringLiteral("87721-S1000"), QStringLiteral("87721-S1000"), QStringLiteral("휠 아치 몰딩 (LH)"),
         BoxKind::Large, 1},
        {"short Hangul name, small box", QStringLiteral("87721-S1000"), QStringLiteral("86511"),
         QStringLiteral("범퍼"), BoxKind::Small, 1},
        {"a name far longer than the label", QStringLiteral("87721-S1000"), QStringLiteral("87721-S1000"),
         QStringLiteral("프론트 범퍼 커버 어셈블리 (사출 도장 완제품) 좌측 운전석"), BoxKind::Large, 1},
        {"every field Hangul or mixed", QStringLiteral("범퍼-좌"), QStringLiteral("출하 86511"),
         QStringLiteral("BUMPER 커버"), BoxKind::Small, 3},
        {"accented Latin is not in font 0 either", QStringLiteral("87721-S1000"), QStringLiteral("87721-S1000"),
         QStringLiteral("Stoßfänger"), BoxKind::Large, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoxLabelValues values = bumperLabel();
        values.partNumber = c.partNumber;
        values.shippingPartNumber = c.shippingPart;
        values.productName = c.productName;
        const QByteArray line = boxLabelWrites(values, c.kind).join();
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char byte) { return uchar(byte) < 0x80; }));

        QImage preview(kLabelWidthDots, kLabelLengthDots, QImage::Format_RGB32);
        {
            QPainter painter(&preview);
            drawBoxLabel(painter, QRectF(preview.rect()), values, c.kind);
        }
        const QList<ReadGraphic> graphics = readGraphicFields(QString::fromLatin1(line));
        ASSERT_EQ(graphics.size(), c.graphics);
        for (const ReadGraphic& graphic : graphics) {
            // Rows are padded to whole bytes; the comparison ends with the ink.
            int inkWidth = 0;
            for (int y = 0; y < graphic.dots.height(); ++y) {
                for (int x = 0; x < graphic.dots.width(); ++x)
                    inkWidth = graphic.dots.pixelColor(x, y) == Qt::black ? qMax(inkWidth, x + 1) : inkWidth;
            }
            int black = 0;
            int differing = 0;
            for (int y = 0; y < graphic.dots.height(); ++y) {
                for (int x = 0; x < inkWidth; ++x) {
                    const bool printed = graphic.dots.pixelColor(x, y) == Qt::black;
                    const QPoint at = graphic.origin + QPoint(x, y);
                    const bool shown = preview.rect().contains(at) && qGray(preview.pixel(at)) < 128;
                    black += printed;
                    differing += printed != shown;
                }
            }
            const int rightmostInk = graphic.origin.x() + inkWidth - 1;
            EXPECT_GT(black, 50);
            EXPECT_EQ(differing, 0);
            // The frame's inner edge is at 779 dots.
            EXPECT_LT(rightmostInk, 779);
        }
    }
}

// The large box sends each piece by itself; the small box sends one text with a line feed after
// every piece. Only the bar code's position differs between the two.
TEST(BoxLabelTest, LargeBoxWritesEachPieceSmallBoxOneJoinedText)
{
    const QList<QByteArray> large = boxLabelWrites(bumperLabel(), BoxKind::Large);
    const QList<QByteArray> small = boxLabelWrites(bumperLabel(), BoxKind::Small);
    ASSERT_EQ(large.size(), 32);
    ASSERT_EQ(small.size(), 1);
    EXPECT_EQ(large.at(0), QByteArray("\x10"
                                      "CT~~CD,~CC^~CT~"));
    EXPECT_EQ(large.at(24), QByteArray("^BY4,3,92^FT230,380^BCN,,N,N"));
    EXPECT_EQ(large.at(25), QByteArray("^FD>;20261215001001^FS"));
    EXPECT_EQ(large.at(31), QByteArray("^PQ20,0,1,Y^XZ"));
    QByteArray joined = large.join('\n') + '\n';
    joined.replace("^FT230,380^BCN", "^FT270,380^BCN");
    EXPECT_EQ(small.at(0), joined);
}
