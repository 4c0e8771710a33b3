#include "data/SharedFunctions.h"

#include "data/Notifier.h"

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

void ShowNotice(Notifier& notifier, const QString& text)
{
    notifier.message(QStringLiteral("알림"), text, Notifier::Icon::Information);
}
