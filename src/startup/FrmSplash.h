#pragma once

#include "startup/MessageBoxDownLoadAsker.h"
#include "startup/VersionCheck.h"

#include <QWidget>

#include <functional>

struct TerminalContext;
class DownLoadControl;
class QLabel;
class SingleInstance;

// The start-up form: a small borderless picture window, not in the taskbar. Its load refuses a
// second copy, reads the settings and checks the version (showing each step and the picture's
// bytes); one second later it connects, sets the clock and opens the first screen (the order status
// board unless the run mode names another).
class FrmSplash final : public QWidget {
    Q_OBJECT
public:
    using FirstScreen = std::function<void(TerminalContext&)>;
    FrmSplash(TerminalContext& context, SingleInstance& instance, FirstScreen openFirstScreen);
    // Runs the load steps; false when the program must end (exit code in `exitCode`).
    bool load();
    int exitCode() const { return m_exitCode; }

private:
    void onTimerTick();

    TerminalContext& m_context;
    SingleInstance& m_instance;
    FirstScreen m_openFirstScreen;
    int m_exitCode = 0;
    MessageBoxDownLoadAsker m_downLoadAsker;
    DetachedProcessStarter m_processStarter;
    // The download control of the version check (object name "DN").
    DownLoadControl* m_dn;
    // What the start is doing (object name "lblStatus").
    QLabel* m_status;
};
