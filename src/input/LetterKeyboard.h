#pragma once

#include "input/KeyEntryDialog.h"

// The on-screen keyboard for entries that may hold letters: capital letters A to Z, a hyphen and
// one decimal point, optionally a row of digits above the letters. A key press first empties an
// answer left from an earlier use. In masked mode (a password) the display shows "*" per
// character while the answer gets the characters themselves.
class LetterKeyboard : public KeyEntryDialog {
    Q_OBJECT
public:
    enum class DigitRow { Absent, Present };

protected:
    LetterKeyboard(QString& answer, KeyEcho echo, DigitRow digitRow, QSize sizeInTwips, QWidget* parent);
};
