#pragma once

#include "input/LetterKeyboard.h"

// The letter and digit keyboard of the login screen's employee number and password. Calling
// convention as the numeric keypad's:
//     if (const auto typed = frmKey2_EnglishandNum(KeyEcho::Masked, this).ask())   // Masked for the password
//         ...copy *typed into the field...
class frmKey2_EnglishandNum final : public LetterKeyboard {
    Q_OBJECT
public:
    // The last answer of this keyboard: the typed text (never the mask) after confirm, empty after
    // cancel. It outlasts the window until the next confirm, cancel or key press of a new entry.
    static inline QString KEYPAD_no;

    explicit frmKey2_EnglishandNum(KeyEcho echo = KeyEcho::Plain, QWidget* parent = nullptr);
};
