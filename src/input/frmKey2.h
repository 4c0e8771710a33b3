#pragma once

#include "input/KeyEntryDialog.h"

// The numeric keypad: ten digits, clear, backspace, confirm, cancel and two blank keys under a
// large display. Calling convention of every screen:
//     if (const std::optional<QString> typed = frmKey2(this).ask()) ...use *typed...
// The answer is exactly the typed digit string ("007" stays "007"); nothing means cancelled.
class frmKey2 final : public KeyEntryDialog {
    Q_OBJECT
public:
    // The last answer of any keypad, for the screens that read it back later: the display text
    // after confirm, empty after cancel. It keeps its value until the next confirm or cancel.
    static inline QString KEYPAD_no;

    explicit frmKey2(QWidget* parent = nullptr);
};
