#pragma once

#include "input/LetterKeyboard.h"

// The letters-only twin of frmKey2_EnglishandNum (no digit row), with the same calling convention
// and its own answer.
class frmKey2_English final : public LetterKeyboard {
    Q_OBJECT
public:
    static inline QString KEYPAD_no;

    explicit frmKey2_English(KeyEcho echo = KeyEcho::Plain, QWidget* parent = nullptr);
};
