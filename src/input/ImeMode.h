#pragma once

class QWidget;

// Makes a text box or grid take letters and digits from a Korean keyboard (employee numbers, lots).
void SetImeAlpha(QWidget* control);
