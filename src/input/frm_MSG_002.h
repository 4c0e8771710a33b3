#pragma once

#include "input/ConfirmDialog.h"

// The exit confirmation "정말로 종료하시겠습니까?":
//     if (frm_MSG_002(workOrderList, this).ask()) ...end the program...
class frm_MSG_002 final : public ConfirmDialog {
    Q_OBJECT
public:
    // The last answer of the exit confirmation, "Exit" or "Cancel", for a screen that reads it back
    // later; it outlasts the dialog.
    static inline QString AA;

    explicit frm_MSG_002(const QWidget* reference = nullptr, QWidget* parent = nullptr);
};
