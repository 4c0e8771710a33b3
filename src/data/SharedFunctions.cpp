#include "data/SharedFunctions.h"

#include "data/Notifier.h"

#include <cmath>

QString CleanText(const QVariant& value)
{
    // A null number would otherwise read as "0"; the empty text is a real one, so that a value
    // written back reaches the server as '' and not as NULL.
    const QString text = value.isNull() ? QString() : value.toString();
    return text.isNull() ? QStringLiteral("") : text;
}

std::optional<int> storableCount(const QString& digits)
{
    bool whole = false;
    const int count = digits.toInt(&whole); // false past 2,147,483,647 as for no number
    if (!whole || count < 0)
        return std::nullopt;
    return count;
}

bool fitsDecimalColumn(double value)
{
    return std::isfinite(value) && std::fabs(value) < 1e14;
}

QString textTooLong(int length)
{
    return QStringLiteral("입력한 값이 너무 깁니다.\n%1자 이하로 입력하여 주십시오.").arg(length);
}

void ShowNotice(Notifier& notifier, const QString& text)
{
    notifier.message(QStringLiteral("알림"), text, Notifier::Icon::Information);
}
