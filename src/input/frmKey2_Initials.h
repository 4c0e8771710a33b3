#pragma once

#include "input/KeyEntryDialog.h"

// The consonant keypad of a name search: the initial consonants ㄱ…ㅎ and the doubled ones, with
// backspace, clear, confirm and cancel, in the look of the numeric keypad. Calling convention:
//     if (const std::optional<QString> typed = frmKey2_Initials(this).ask()) ...matchesInitials(name, *typed)...
class frmKey2_Initials final : public KeyEntryDialog {
    Q_OBJECT
public:
    static inline QString KEYPAD_no;

    explicit frmKey2_Initials(QWidget* parent = nullptr);
};
