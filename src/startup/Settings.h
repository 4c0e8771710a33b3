#pragma once

#include "data/ConnectionSettings.h"
#include "data/IniFile.h"
#include "machinelink/LinkSettings.h"
#include "terminal/ShiftSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

inline constexpr int kDefaultUpdateCheckSeconds = 30;

// Settings of one installation that the plant's own settings section leaves open. Each has a safe
// default; they live in section [INSTALL_SETTING] of conf.ini.
struct InstallSettings {
    QString updateServer; // UpdateServer: no address, no version check
    // UpdateCheckSeconds: how long the version check may hold the start in all (1 to 600)
    int updateCheckSeconds = kDefaultUpdateCheckSeconds;
    // UpdateProgram: the update program outside Windows (update.exe there), relative to the program folder
    QString updateProgram = QStringLiteral("update");
    bool setClock = false;    // SetClock=1: set the PC clock from the database server at start
    QString terminalIp;       // TerminalIp: overrides the host lookup of the terminal's address
    QString labelPrinterPort; // LabelPort: serial port of the box label printer
    QString standardsShare;   // StandardsShare: file server (computer name) of the inspection standards' pictures
    QString standardsUser;    // StandardsUser / StandardsPassword: credentials of that share
    QString standardsPassword;
    QString maintenanceCode = QStringLiteral("ZUMPA"); // MaintenanceCode: empty disables it
    QString imageFolder; // ImageFolder: the product image board's pictures; empty: the platform's default
    // DayShiftStart and NightShiftStart ("HH:MM", 08:00 and 20:00), PlannedStopCodes (downtime codes
    // separated by commas; none)
    ShiftSettings shifts;
};

struct AppSettings {
    ConnectionSettings connection;
    InstallSettings install;
    // The presses linked to this terminal, one per section [MACHINE_LINK <equipment code>].
    QList<LinkSettings> machineLinks;
    // What was wrong with the file (missing, unreadable, no [DB_SETTING]); empty when all is well.
    QStringList problems;
};

// Reads conf.ini of the program folder (ReadSettings): section DB_SETTING for the plant database,
// INSTALL_SETTING for this installation, each MACHINE_LINK <equipment code> for a linked press. A
// relative SQLite file is taken from the program folder.
AppSettings ReadSettings(const QString& programFolder);

inline const QString kSettingsFileName = QStringLiteral("conf.ini");
inline const QString kDefaultDbName = QStringLiteral("MES_VELK");
