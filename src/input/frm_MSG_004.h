#pragma once

#include "input/ConfirmDialog.h"

// The delete or cancel confirmation, asking "초중종검사를 삭제하시겠습니까?" unless the caller
// writes its own question first:
//     frm_MSG_004 question(workOrderList, this);
//     question.setMessage(QStringLiteral("진행중인 작업을 취소합니다"));   // optional
//     if (question.ask()) ...go on...
// The inspection screen keeps its delete marker from the same answer: "OK" after confirm, empty
// after cancel.
class frm_MSG_004 final : public ConfirmDialog {
    Q_OBJECT
public:
    // The last answer of the delete confirmation, "Exit" or "Cancel"; it outlasts the dialog.
    static inline QString AA;

    explicit frm_MSG_004(const QWidget* reference = nullptr, QWidget* parent = nullptr);
};
