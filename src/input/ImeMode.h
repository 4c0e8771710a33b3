#pragma once

class QWidget;

// Makes a text box or grid take letters and digits from a Korean keyboard (employee numbers,
// lots). On Windows the input method of the control's window is switched to alphanumeric
// conversion whenever the control has the focus; elsewhere the input method hints ask for Latin
// input.
void SetImeAlpha(QWidget* control);
