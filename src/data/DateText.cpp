/*
 * Formats dates and times through Qt format strings and reads two of those fixed-width layouts
 * back by position. The parsers check length and separators, cut out the fields with digits, and
 * leave the calendar and clock ranges to QDate and QTime.
 */
#include "data/DateText.h"

namespace datetext {

QString date(QDate date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString month(QDate date)
{
    return date.toString(QStringLiteral("yyyy-MM"));
}

QString numberPrefix(QDate date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QString clock(QTime time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QString hourMinute(QTime time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

QString audit(QTime time)
{
    return time.toString(QStringLiteral("HHmmss"));
}

namespace {

// The number written in `length` digits from `from`; -1 when one of them is no digit.
int digits(QStringView text, int from, int length)
{
    // Builds the number from the left: "07" gives 0, then 0 * 10 + 7 = 7.
    int value = 0;
    for (int i = from; i < from + length; ++i) {
        if (!text[i].isDigit())
            return -1;
        value = value * 10 + text[i].digitValue();
    }
    return value;
}

} // namespace

std::optional<QDate> parseDate(QStringView text)
{
    // The length is tested first, so the fixed positions read here and in digits lie inside the
    // text.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const QDate parsed(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    return parsed.isValid() ? std::optional<QDate>(parsed) : std::nullopt;
}

std::optional<QTime> parseClock(QStringView text)
{
    if (text.size() != 8 || text[2] != u':' || text[5] != u':')
        return std::nullopt;
    const QTime parsed(digits(text, 0, 2), digits(text, 3, 2), digits(text, 6, 2));
    // "24:00:00" has the right shape but gives nothing, because QTime ends at 23:59:59.
    return parsed.isValid() ? std::optional<QTime>(parsed) : std::nullopt;
}

} // namespace datetext
