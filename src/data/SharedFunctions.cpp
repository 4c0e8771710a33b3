#include "data/SharedFunctions.h"

#include "data/Notifier.h"

QString CleanText(const QVariant& value)
{
    // A null number would otherwise read as "0".
    return value.isNull() ? QString() : value.toString();
}

void ShowNotice(Notifier& notifier, const QString& text)
{
    notifier.message(QStringLiteral("알림"), text, Notifier::Icon::Information);
}
