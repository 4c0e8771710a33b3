#include "reports/LabelGraphic.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The Korean glyphs fill about this share of a printer font's cell height.
constexpr double kGlyphShareOfHeight = 0.9;
// Font 0's cell reaches a fifth of its height under the baseline.
constexpr int kCellDescentDivisor = 5;

QFont labelFont(int height)
{
    QFont font;
    font.setFamilies({QStringLiteral("NanumGothic"), QStringLiteral("Malgun Gothic"), QStringLiteral("맑은 고딕")});
    font.setPixelSize(qMax(1, int(height * kGlyphShareOfHeight)));
    font.setBold(true);
    // Antialiased edges would be cut at an arbitrary grey; the printer has only black dots.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QImage monochrome(const QImage& grey)
{
    QImage bits(grey.size(), QImage::Format_Mono);
    bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    bits.fill(0);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] < 128)
                bits.setPixel(x, y, 1);
        }
    }
    return bits;
}

// A run of `count` (at least 1) equal hexadecimal digits: the count as "g".."z" (20 to 400) and
// "G".."Y" (1 to 19) before the digit.
QString run(int count, QChar digit)
{
    QString text;
    while (count >= 20) {
        const int twenties = qMin(count / 20, 20);
        text += QChar(u'g' + twenties - 1);
        count -= twenties * 20;
    }
    // A single digit needs no count, unless twenties came before it.
    if (count > 1 || (count == 1 && !text.isEmpty()))
        text += QChar(u'G' + count - 1);
    return text + digit;
}

QString compressedRow(const QString& row)
{
    int end = row.size();
    while (end > 0 && row.at(end - 1) == u'0')
        --end;
    QString text;
    for (int i = 0; i < end;) {
        int j = i;
        while (j < end && row.at(j) == row.at(i))
            ++j;
        text += run(j - i, row.at(i));
        i = j;
    }
    if (end < row.size())
        text += u',';
    return text;
}

} // namespace

bool printsInPrinterFont(const QString& value)
{
    for (const QChar c : value) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

LabelGraphic drawLabelText(const QString& value, int x, int baseline, int height, int right)
{
    const QFont font = labelFont(height);
    const QFontMetrics metrics(font);
    const int natural = qMax(1, metrics.horizontalAdvance(value));
    const int width = qMax(1, qMin(natural, right - x));
    QImage grey(width, metrics.height(), QImage::Format_Grayscale8);
    grey.fill(255);
    {
        QPainter painter(&grey);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.scale(double(width) / natural, 1);
        painter.drawText(QPointF(0, metrics.ascent()), value);
    }
    // Only the rows with ink go out, and none lower than font 0's cell reaches under its baseline: less
    // to send, and the picture cannot run over a rule below the field.
    int top = 0;
    int bottom = qMin(grey.height() - 1, metrics.ascent() + height / kCellDescentDivisor);
    const auto blank = [&](int y) {
        const uchar* line = grey.constScanLine(y);
        return std::all_of(line, line + width, [](uchar value) { return value >= 128; });
    };
    while (top < bottom && blank(top))
        ++top;
    while (bottom > top && blank(bottom))
        --bottom;
    return {QPoint(x, baseline - metrics.ascent() + top), monochrome(grey.copy(0, top, width, bottom - top + 1))};
}

QString zplGraphicField(const LabelGraphic& graphic)
{
    const QImage& bits = graphic.bits;
    const int bytesPerRow = (bits.width() + 7) / 8;
    const int total = bytesPerRow * bits.height();
    QString data;
    QString previous;
    for (int y = 0; y < bits.height(); ++y) {
        const QString hex =
            QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bits.constScanLine(y)), bytesPerRow).toHex())
                .toUpper();
        data += y > 0 && hex == previous ? QStringLiteral(":") : compressedRow(hex);
        previous = hex;
    }
    return QStringLiteral("^FO%1,%2^GFA,%3,%3,%4,%5^FS")
        .arg(graphic.origin.x())
        .arg(graphic.origin.y())
        .arg(total)
        .arg(bytesPerRow)
        .arg(data);
}
