#pragma once

#include "production/TimeKeypad.h"

// The end time keypad of the day report (`lblEdTime`).
class frm_S_endtime final : public TimeKeypad {
    Q_OBJECT
public:
    frm_S_endtime(Notifier& notifier, const RunningJob& job, QWidget* parent = nullptr);
};
