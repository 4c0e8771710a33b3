#pragma once

#include "input/KeyEntryDialog.h"
#include "quality/InspectionKeys.h"

// The inspection keypad: one sample value, a number with decimal points or the word OK or NG, on
// sixteen keys under a large display (rules in quality/InspectionKeys.h):
//     if (const std::optional<QString> value = frmKey2_jaju(this).ask()) ...use *value...
// The answer is the confirmed display text, never empty; nothing means cancelled.
class frmKey2_jaju final : public KeyEntryDialog {
    Q_OBJECT
public:
    // The last answer of the inspection keypad, for the screens that read it back later: the display
    // text after confirm, empty after cancel. It keeps its value until the next confirm or cancel.
    static inline QString KEYPAD_no;

    explicit frmKey2_jaju(QWidget* parent = nullptr);

private:
    QPushButton* inspectionKey(const QString& name, const QString& caption, const QColor& face, InspectionKey key);
};
