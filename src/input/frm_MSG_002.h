#pragma once

#include "input/ConfirmDialog.h"

// The exit confirmation "정말로 종료하시겠습니까?":
//     frm_MSG_002 question(workOrderList, this);
//     question.exec();
//     if (frm_MSG_002::AA == ConfirmDialog::kConfirmed) ...end the program...
class frm_MSG_002 final : public ConfirmDialog {
    Q_OBJECT
public:
    // The last answer of the exit confirmation, "Exit" or "Cancel"; it outlasts the dialog.
    static inline QString AA;

    explicit frm_MSG_002(const QWidget* reference = nullptr, QWidget* parent = nullptr);
};
