/*
 * Hands LetterKeyboard its own KEYPAD_no and a slightly taller size that includes the digit row.
 */
#include "input/frmKey2_EnglishandNum.h"

frmKey2_EnglishandNum::frmKey2_EnglishandNum(KeyEcho echo, QWidget* parent)
    : LetterKeyboard(KEYPAD_no, echo, DigitRow::Present, QSize(12000, 7500), parent)
{
    setObjectName(QStringLiteral("frmKey2_EnglishandNum"));
}
