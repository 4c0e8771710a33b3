#pragma once

#include "input/KeyEntryDialog.h"

// The numeric keypad: ten digits, clear, backspace, confirm, cancel and two blank keys under a
// large display. Calling convention of every screen:
//     frmKey2 keypad(this);
//     keypad.exec();
//     if (!frmKey2::KEYPAD_no.isEmpty()) ...use it...
// The answer is exactly the typed digit string ("007" stays "007"); empty means cancelled.
class frmKey2 final : public KeyEntryDialog {
    Q_OBJECT
public:
    // The last answer of any keypad: the display text after confirm, empty after cancel. It keeps
    // its value after the keypad has closed, until the next confirm or cancel.
    static inline QString KEYPAD_no;

    explicit frmKey2(QWidget* parent = nullptr);
};
