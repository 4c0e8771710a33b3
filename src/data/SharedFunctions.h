#pragma once

#include <QString>
#include <QVariant>

class Notifier;

// A value that may be SQL NULL as text: null becomes empty text, anything else its text. No quoting:
// values travel as bound parameters.
QString CleanText(const QVariant& value);

// Written where a column is to be empty: a null text would reach the server as NULL.
inline const QString kEmptyText = QStringLiteral("");
// The text, or empty text (never NULL) when it is null.
inline QString orEmpty(const QString& text)
{
    return text.isNull() ? kEmptyText : text;
}

// The information box with an OK button titled "알림".
void ShowNotice(Notifier& notifier, const QString& text);
