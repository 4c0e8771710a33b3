#pragma once

#include "data/Clock.h"
#include "data/Database.h"
#include "data/ErrorLog.h"
#include "input/MessageBoxNotifier.h"
#include "machinelink/LinkMachines.h"
#include "machinelink/MachineLinks.h"
#include "startup/Settings.h"
#include "terminal/SignInState.h"
#include "terminal/TerminalServices.h"

#include <QWidget>

#include <memory>

// What the running program owns for its whole life: the settings, the clock, the message boxes,
// the error log, the one database connection and the screen that is open.
struct TerminalContext {
    explicit TerminalContext(QString folder) : programFolder(std::move(folder)), log(programFolder, clock) {}

    QString programFolder;
    AppSettings settings;
    ServerClock clock;
    MessageBoxNotifier notifier;
    ErrorLog log;
    std::unique_ptr<Database> db;
    SignInState signIn;
    std::unique_ptr<QWidget> screen;
    // The operator terminal once someone has signed in (or chosen a plant).
    std::unique_ptr<QObject> operatorTerminal;
    // The presses linked to this terminal's machines, polled from the operator terminal's start on.
    std::unique_ptr<MachineLinks> machineLinks;

    void startMachineLinks()
    {
        if (machineLinks || settings.machineLinks.isEmpty())
            return;
        QStringList refused;
        const QList<LinkSettings> links =
            linksOfThisTerminal(*db, settings.machineLinks, services().localIp(), refused);
        if (!refused.isEmpty())
            notifier.message(kProgramTitle, refused.join(u'\n'), Notifier::Icon::Warning);
        machineLinks = std::make_unique<MachineLinks>(links, programFolder, clock);
        machineLinks->startAll();
    }

    TerminalServices services()
    {
        const InstallSettings& install = settings.install;
        const StandardsShare share{install.standardsShare, install.standardsUser, install.standardsPassword};
        TerminalServices services{*db, notifier, clock, signIn, install.terminalIp, share, install.labelPrinterPort};
        services.documents.programFolder = programFolder;
        services.machineLinks = machineLinks.get();
        services.shifts = install.shifts;
        return services;
    }
};
