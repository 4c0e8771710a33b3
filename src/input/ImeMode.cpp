#include "input/ImeMode.h"

#include <QWidget>

void SetImeAlpha(QWidget* control)
{
    if (!control)
        return;
    // No IME conversion mode to switch here: the hints ask the input method for plain Latin input.
    control->setInputMethodHints(control->inputMethodHints() | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
}
