#pragma once

#include "input/TouchDialog.h"

// The information dialog: a message and an OK button (`Command14`). The caller writes its text,
// then shows it modally:
//     frm_MSG_001 info(workOrderList, this);
//     info.setMessage(QStringLiteral("저장이 완료되었습니다."));
//     info.exec();
class frm_MSG_001 final : public TouchDialog {
    Q_OBJECT
public:
    explicit frm_MSG_001(const QWidget* reference = nullptr, QWidget* parent = nullptr);
};
