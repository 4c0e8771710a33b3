#pragma once

#include "input/CountdownDialog.h"

// The auto-end countdown: "선택한 작업이 5 초 후에 자동 종료됩니다." with a cancel button.
//     frm_MSG_End countdown(workOrderList, this);
//     countdown.exec();
//     countdown.lvStartPop()   // true when the count ran out, false on cancel
class frm_MSG_End final : public CountdownDialog {
    Q_OBJECT
public:
    explicit frm_MSG_End(const QWidget* reference = nullptr, QWidget* parent = nullptr);
};
