#include "reports/BoxLabel.h"

#include "fixtures/QtPrinters.h"

#include <gtest/gtest.h>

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
// (characters, not bytes: Hangul counts one each).
TEST(BoxLabelTest, FontByLengthOfShippingPartNumberAndProductName)
{
    const struct {
        QString shippingPart;
        QString productName;
        QString expectedShippingPiece;
        QString expectedNamePiece;
    } cases[] = {
        {QStringLiteral("86511-AA0"), QStringLiteral("BUMPER CO"),
         QStringLiteral("^FT290,255^A0N,80,60^FH\\^FD86511-AA0^FS"),
         QStringLiteral("^FT385,450^A0N,80,45^FH\\^FDBUMPER CO^FS")},
        {QStringLiteral("86511-AA00"), QStringLiteral("BUMPER COV"),
         QStringLiteral("^FT230,255^A0N,70,50^FH\\^FD86511-AA00^FS"),
         QStringLiteral("^FT210,450^A0N,80,35^FH\\^FDBUMPER COV^FS")},
        {QStringLiteral("8651^-AA0"), QStringLiteral("프론트 범퍼 커버"),
         QStringLiteral("^FT290,255^A0N,80,60^FH\\^FD8651\\5E-AA0^FS"),
         QStringLiteral("^FT385,450^A0N,80,45^FH\\^FD프론트 범퍼 커버^FS")},
        {QStringLiteral("NULL"), QStringLiteral("프론트 범퍼 커버 (사출)"),
         QStringLiteral("^FT290,255^A0N,80,60^FH\\^FDNULL^FS"),
         QStringLiteral("^FT210,450^A0N,80,35^FH\\^FD프론트 범퍼 커버 (사출)^FS")},
    };
    for (const auto& c : cases) {
        BoxLabelValues values = bumperLabel();
        values.shippingPartNumber = c.shippingPart;
        values.productName = c.productName;
        const QStringList pieces = boxLabelPieces(values, BoxKind::Large);
        ASSERT_EQ(pieces.size(), 32);
        EXPECT_EQ(pieces.at(27), c.expectedShippingPiece);
        EXPECT_EQ(pieces.at(28), c.expectedNamePiece);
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
