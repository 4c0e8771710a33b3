#include "data/SharedFunctions.h"

#include "data/Notifier.h"

QString CleanText(const QVariant& value)
{
    // A null number would otherwise read as "0"; the empty text is a real one, so that a value
    // written back reaches the server as '' and not as NULL.
    const QString text = value.isNull() ? QString() : value.toString();
    return text.isNull() ? QStringLiteral("") : text;
}

void ShowNotice(Notifier& notifier, const QString& text)
{
    notifier.message(QStringLiteral("알림"), text, Notifier::Icon::Information);
}
