#pragma once

#include "input/KeyEntryDialog.h"
#include "quality/InspectionKeys.h"

// The inspection keypad: one sample value, a number with decimal points or the word OK or NG, on
// sixteen keys under a large display (rules in quality/InspectionKeys.h):
//     if (const std::optional<QString> value = frmKey2_jaju(this).ask()) ...use *value...
// The answer is the confirmed display text, or empty after "지움" (the sample is taken back); nothing
// means cancelled.
class frmKey2_jaju final : public KeyEntryDialog {
    Q_OBJECT
public:
    // The last answer of the inspection keypad, for the screens that read it back later: the display
    // text after confirm, empty after cancel. It keeps its value until the next confirm or cancel.
    static inline QString KEYPAD_no;

    // A sample takes a number or a word; a moulding condition is a number only, and its keypad shows
    // no OK and NG keys.
    enum class Values { NumbersAndWords, NumbersOnly };

    explicit frmKey2_jaju(QWidget* parent = nullptr, Values values = Values::NumbersAndWords);

private:
    QPushButton* inspectionKey(const QString& name, const QString& caption, const QColor& face, InspectionKey key);
};
