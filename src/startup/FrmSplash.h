#pragma once

#include <QWidget>

struct TerminalContext;
class SingleInstance;

// The start-up form: a small borderless picture window, not in the taskbar. Its load refuses a
// second copy, reads the settings and checks the version; one second later it connects, sets the
// clock and opens the order status board.
class FrmSplash final : public QWidget {
    Q_OBJECT
public:
    FrmSplash(TerminalContext& context, SingleInstance& instance);
    // Runs the load steps; false when the program must end (exit code in `exitCode`).
    bool load();
    int exitCode() const { return m_exitCode; }

private:
    void onTimerTick();

    TerminalContext& m_context;
    SingleInstance& m_instance;
    int m_exitCode = 0;
};

// Exit codes of the program.
inline constexpr int kExitAlreadyRunning = 3;
inline constexpr int kExitNoConnection = 1;
