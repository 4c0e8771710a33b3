/*
 * Hands KEYPAD_no, the echo mode and a size without digit row to LetterKeyboard.
 */
#include "input/frmKey2_English.h"

frmKey2_English::frmKey2_English(KeyEcho echo, QWidget* parent)
    : LetterKeyboard(KEYPAD_no, echo, DigitRow::Absent, QSize(12000, 7005), parent)
{
    setObjectName(QStringLiteral("frmKey2_English"));
}
