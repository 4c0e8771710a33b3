#pragma once

#include "input/TouchDialog.h"

// The information dialog: a message and an OK button (`Command14`), placed by the screen
// `reference`:
//     frm_MSG_001::inform(workOrderList, this, QStringLiteral("저장이 완료되었습니다."));
class frm_MSG_001 final : public TouchDialog {
    Q_OBJECT
public:
    explicit frm_MSG_001(const QWidget* reference = nullptr, QWidget* parent = nullptr);

    // Shows `text` modally until the operator touches OK.
    static void inform(const QWidget* reference, QWidget* parent, const QString& text);
};
