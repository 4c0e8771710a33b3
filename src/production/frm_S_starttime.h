#pragma once

#include "production/TimeKeypad.h"

// The start time keypad of the day report (`lblStTime`).
class frm_S_starttime final : public TimeKeypad {
    Q_OBJECT
public:
    frm_S_starttime(Notifier& notifier, const RunningJob& job, QWidget* parent = nullptr);
};
