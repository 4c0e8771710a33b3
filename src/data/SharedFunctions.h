#pragma once

#include <QString>
#include <QVariant>

class Notifier;

// A value that may be SQL NULL as text: null becomes empty text, anything else its text. No quoting:
// values travel as bound parameters.
QString CleanText(const QVariant& value);

// The information box with an OK button titled "알림".
void ShowNotice(Notifier& notifier, const QString& text);
