#pragma once

#include <QString>
#include <QVariant>

#include <optional>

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

// The whole number a keypad's digits stand for, where the database's count columns (whole numbers
// of 32 bits on every engine) can hold it; nothing for a larger number or no number.
std::optional<int> storableCount(const QString& digits);
// Whether a number fits the database's decimal columns (NUMERIC(18,4)): at most 14 digits before the
// point; what the server rounds after the fourth decimal it takes without an error.
bool fitsDecimalColumn(double value);
inline const QString kNumberTooLarge =
    QStringLiteral("입력한 숫자가 너무 큽니다.\n99,999,999,999,999 이하로 입력하여 주십시오.");
// What the operator is told of a typed text longer than the `length` characters its column holds.
QString textTooLong(int length);

// What the operator is told when a screen's list could not be read (the database error was shown
// then): nothing is saved, since the list would save as if it held nothing.
inline const QString kListNotRead = QStringLiteral("목록을 읽지 못해 저장할 수 없습니다.\n닫은 뒤 다시 열어 주십시오.");

// What the operator is told of a number no count column can hold; nothing is written.
inline const QString kCountTooLarge =
    QStringLiteral("입력한 숫자가 너무 큽니다.\n2,147,483,647 이하로 입력하여 주십시오.");
