#include "ZplGraphicReader.h"

#include <QRegularExpression>

namespace {

// The rows of `data` expanded to `perRow` bytes each, or an empty list when it does not add up.
QList<QByteArray> expandRows(const QString& data, int perRow, int rowCount)
{
    QList<QByteArray> rows;
    QString row;      // hexadecimal digits of the row being read
    int repeat = 0;   // a pending repeat count
    const int digits = perRow * 2;
    const auto endRow = [&](QChar fill) {
        row += QString(digits - row.size(), fill);
        rows.append(QByteArray::fromHex(row.toLatin1()));
        row.clear();
    };
    for (const QChar c : data) {
        if (c >= u'G' && c <= u'Y') {
            repeat += c.unicode() - u'G' + 1;
        } else if (c >= u'g' && c <= u'z') {
            repeat += (c.unicode() - u'g' + 1) * 20;
        } else if (c == u',') {
            endRow(u'0');
        } else if (c == u'!') {
            endRow(u'F');
        } else if (c == u':') {
            if (rows.isEmpty())
                return {};
            rows.append(rows.last());
        } else if (QStringLiteral("0123456789ABCDEF").contains(c)) {
            row += QString(qMax(repeat, 1), c);
            repeat = 0;
            if (row.size() > digits)
                return {};
            if (row.size() == digits)
                endRow(u'0');
        } else {
            return {};
        }
    }
    if (!row.isEmpty() || rows.size() != rowCount)
        return {};
    return rows;
}

} // namespace

QList<ReadGraphic> readGraphicFields(const QString& zpl)
{
    static const QRegularExpression field(QStringLiteral(R"(\^FO(\d+),(\d+)\^GFA,(\d+),(\d+),(\d+),([^\^]*))"));
    QList<ReadGraphic> graphics;
    for (auto it = field.globalMatch(zpl); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int total = m.captured(4).toInt();
        const int perRow = m.captured(5).toInt();
        if (perRow <= 0 || total % perRow != 0 || m.captured(3).toInt() != total)
            continue;
        const QList<QByteArray> rows = expandRows(m.captured(6), perRow, total / perRow);
        if (rows.isEmpty())
            continue;
        QImage dots(perRow * 8, rows.size(), QImage::Format_Grayscale8);
        for (int y = 0; y < rows.size(); ++y) {
            uchar* line = dots.scanLine(y);
            for (int x = 0; x < perRow * 8; ++x)
                line[x] = (uchar(rows.at(y).at(x / 8)) >> (7 - x % 8)) & 1 ? 0 : 255;
        }
        graphics.append({QPoint(m.captured(1).toInt(), m.captured(2).toInt()), dots});
    }
    return graphics;
}
