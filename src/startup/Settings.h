#pragma once

#include "data/ConnectionSettings.h"

#include <QString>
#include <QStringList>
#include <optional>

// Settings of one installation that the plant's own settings section leaves open. Each has a safe
// default; they live in section [INSTALL_SETTING] of conf.ini.
struct InstallSettings {
    QString updateServer;       // UpdateServer: no address, no version check
    // UpdateProgram: the update program outside Windows (update.exe there), relative to the program folder
    QString updateProgram = QStringLiteral("update");
    bool setClock = false;      // SetClock=1: set the PC clock from the database server at start
    QString terminalIp;         // TerminalIp: overrides the host lookup of the terminal's address
    QString labelPrinterPort;   // LabelPort: serial port of the box label printer
    QString standardsShare;     // StandardsShare: file server (computer name) of the inspection standards' pictures
    QString standardsUser;      // StandardsUser / StandardsPassword: credentials of that share
    QString standardsPassword;
    QString maintenanceCode = QStringLiteral("ZUMPA"); // MaintenanceCode: empty disables it
    QString imageFolder; // ImageFolder: the product image board's pictures; empty: the platform's default
};

struct AppSettings {
    ConnectionSettings connection;
    InstallSettings install;
    // What was wrong with the file (missing, unreadable, no [DB_SETTING]); empty when all is well.
    QStringList problems;
};

// One INI file read the Windows way: sections and keys without regard to case, values cut to 254
// characters, NUL characters removed, outer spaces trimmed. Nothing is ever written back.
class IniFile {
public:
    bool load(const QString& path);
    bool hasSection(const QString& section) const;
    // The value, or nothing when the section or key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;

private:
    struct Entry {
        QString section;
        QString key;
        QString value;
    };
    QList<Entry> m_entries;
    QStringList m_sections;
};

// Reads conf.ini of the program folder (ReadSettings): section DB_SETTING for the plant database,
// INSTALL_SETTING for this installation. A relative SQLite file is taken from the program folder.
AppSettings ReadSettings(const QString& programFolder);

inline const QString kSettingsFileName = QStringLiteral("conf.ini");
inline const QString kDefaultDbName = QStringLiteral("MES_VELK");
