#pragma once

#include "data/Clock.h"
#include "data/Database.h"
#include "data/LocalIp.h"
#include "data/Notifier.h"
#include "terminal/DocumentDesk.h"
#include "terminal/ShiftSettings.h"
#include "terminal/SignInState.h"
#include "terminal/StandardsShare.h"

class MachineLinks;
class PressStops;

// What every screen of the operator terminal works with: the connection, the message boxes, the
// clock, who is signed in, and this terminal's own address (by which every machine list is filtered).
struct TerminalServices {
    Database& db;
    Notifier& notifier;
    const Clock& clock;
    SignInState& signIn;
    // The installation's TerminalIp; empty: the host lookup decides.
    QString terminalIpSetting;
    // Where the inspection screen finds the standards' pictures.
    StandardsShare standardsShare{};
    // The installation's LabelPort: the box label printer's serial port ("COM9", "/dev/ttyUSB0").
    QString labelPort = QStringLiteral("COM9");
    // The program folder's exports and the opener of written files.
    DocumentDesk documents{};
    // The presses linked to this terminal's machines; none when the installation links none.
    MachineLinks* machineLinks = nullptr;
    // What the presses' stand-stills wrote, for the day report to ask their reasons; none without links.
    PressStops* pressStops = nullptr;
    // The shifts' clock windows and planned stops, as the shift analysis reads them.
    ShiftSettings shifts{};

    // The terminal's address, looked up each time a query needs it (the address is not kept).
    QString localIp() const { return GetLocalIp(terminalIpSetting, notifier); }
};
