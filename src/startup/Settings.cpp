/*
 * Turns the program folder's settings file into one AppSettings value. ReadSettings loads the file
 * once, then fills the connection, the installation settings, the shifts and the machine links
 * from the same IniFile. Reading never stops at a bad value: the helpers put a fallback in its
 * place and append a message to the shared problems list, which the caller gets back with the
 * settings. Messages therefore stand in the order in which the values are read.
 */
#include "startup/Settings.h"

#include <QDir>

namespace {

constexpr int kMaxUpdateCheckSeconds = 600;

// The comparison ignores case but does not trim spaces. An empty name counts as SQL Server, so a
// file without a Driver entry raises no problem; an unknown name gives nullopt, which leaves the
// reporting to the caller.
std::optional<DbEngine> engineNamed(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper.isEmpty() || upper == QStringLiteral("SQLSERVER"))
        return DbEngine::SqlServer;
    if (upper == QStringLiteral("POSTGRES") || upper == QStringLiteral("POSTGRESQL"))
        return DbEngine::Postgres;
    if (upper == QStringLiteral("SQLITE"))
        return DbEngine::Sqlite;
    return std::nullopt;
}

const QString kInstall = QStringLiteral("INSTALL_SETTING");

QString hourMinuteText(QTime time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

// A shift's start "HH:MM"; an unreadable one keeps the default and says so.
QTime shiftStart(const IniFile& ini, const QString& key, QTime fallback, QStringList& problems)
{
    // A missing key and an empty value end up the same: the fallback is used without a message.
    const QString text = ini.value(kInstall, key).value_or(QString());
    if (text.isEmpty())
        return fallback;
    // Text that does not fit the format or the clock, such as 24:00, gives an invalid QTime and is
    // reported below.
    const QTime time = QTime::fromString(text, QStringLiteral("HH:mm"));
    if (time.isValid())
        return time;
    problems << QStringLiteral("설정 [INSTALL_SETTING]의 %1 값이 올바르지 않습니다: %2 (HH:MM). %3(으)로 합니다.")
                    .arg(key, text, hourMinuteText(fallback));
    return fallback;
}

ShiftSettings readShiftSettings(const IniFile& ini, QStringList& problems)
{
    const ShiftSettings defaults;
    ShiftSettings shifts;
    shifts.dayStart = shiftStart(ini, QStringLiteral("DayShiftStart"), defaults.dayStart, problems);
    shifts.nightStart = shiftStart(ini, QStringLiteral("NightShiftStart"), defaults.nightStart, problems);
    // The day shift must start strictly before the night shift; equal times are refused too. With
    // DayShiftStart=21:00 and no NightShiftStart, 21:00 is compared with the default 20:00, so the
    // check fails and the pair goes back to 08:00 and 20:00.
    if (shifts.dayStart >= shifts.nightStart) {
        problems << QStringLiteral("설정 [INSTALL_SETTING]의 DayShiftStart(%1)가 NightShiftStart(%2)보다 이르지 "
                                   "않습니다. 주간 %3, 야간 %4(으)로 합니다.")
                        .arg(hourMinuteText(shifts.dayStart), hourMinuteText(shifts.nightStart),
                             hourMinuteText(defaults.dayStart), hourMinuteText(defaults.nightStart));
        // Both times are reset together, since one configured time beside the other's default
        // could still be in the wrong order. This comes after the message, which quotes the
        // refused times.
        shifts.dayStart = defaults.dayStart;
        shifts.nightStart = defaults.nightStart;
    }
    const QString codes = ini.value(kInstall, QStringLiteral("PlannedStopCodes")).value_or(QString());
    // Blank parts are dropped, so "A1, ,B2" gives A1 and B2, and an empty setting gives no codes.
    for (const QString& code : codes.split(u','))
        if (!code.trimmed().isEmpty())
            shifts.plannedStopCodes << code.trimmed();
    return shifts;
}

} // namespace

AppSettings ReadSettings(const QString& programFolder)
{
    AppSettings settings;
    const QString path = QDir(programFolder).filePath(kSettingsFileName);
    IniFile ini;
    // A failed load does not end the reading; the lookups below still run with their fallbacks.
    // The else keeps an unreadable file from also being reported for its missing section.
    if (!ini.load(path))
        settings.problems << QStringLiteral("설정 파일을 읽을 수 없습니다: ") + path;
    else if (!ini.hasSection(QStringLiteral("DB_SETTING")))
        settings.problems << QStringLiteral("설정 파일에 [DB_SETTING] 항목이 없습니다: ") + path;

    const QString db = QStringLiteral("DB_SETTING");
    ConnectionSettings& connection = settings.connection;
    connection.dbName = ini.value(db, QStringLiteral("DBNAME")).value_or(kDefaultDbName);
    connection.user = ini.value(db, QStringLiteral("DBUSER")).value_or(QString());
    connection.password = ini.value(db, QStringLiteral("DBPWD")).value_or(QString());
    connection.server = ini.value(db, QStringLiteral("IMIP")).value_or(QString());

    const QString install = QStringLiteral("INSTALL_SETTING");
    const QString driver = ini.value(install, QStringLiteral("Driver")).value_or(QString());
    // With an unknown driver the engine keeps the value ConnectionSettings starts with.
    if (const std::optional<DbEngine> engine = engineNamed(driver))
        connection.engine = *engine;
    else
        settings.problems << QStringLiteral("알 수 없는 데이터베이스 종류입니다 (Driver=%1). SQLSERVER, POSTGRES, "
                                            "SQLITE 중 하나로 설정하여 주십시요.")
                                 .arg(driver);
    // Falling back on the field's own value keeps the default in ConnectionSettings alone.
    connection.odbcDriver = ini.value(install, QStringLiteral("OdbcDriver")).value_or(connection.odbcDriver);
    const QString sqliteFile = ini.value(install, QStringLiteral("SqliteFile")).value_or(QStringLiteral("mes.sqlite"));
    // An absolute path passes through unchanged; a relative one no longer depends on the working
    // directory from here on.
    connection.sqliteFile = QDir(programFolder).absoluteFilePath(sqliteFile);

    InstallSettings& inst = settings.install;
    inst.updateServer = ini.value(install, QStringLiteral("UpdateServer")).value_or(QString());
    inst.updateProgram = ini.value(install, QStringLiteral("UpdateProgram")).value_or(inst.updateProgram);
    const QString checkSeconds = ini.value(install, QStringLiteral("UpdateCheckSeconds")).value_or(QString());
    if (!checkSeconds.isEmpty()) {
        bool ok = false;
        const int seconds = checkSeconds.toInt(&ok);
        // toInt clears ok for text such as "30s" or a number too large for an int. 1 and 600 are
        // accepted, 0 and 601 are refused, and a refused value leaves the default in place, which
        // the message then quotes.
        if (ok && seconds >= 1 && seconds <= kMaxUpdateCheckSeconds)
            inst.updateCheckSeconds = seconds;
        else
            settings.problems << QStringLiteral("업데이트 확인 시간이 올바르지 않습니다 (UpdateCheckSeconds=%1). 1부터 "
                                                "%2 사이의 초로 설정하여 주십시요. %3초로 확인합니다.")
                                     .arg(checkSeconds)
                                     .arg(kMaxUpdateCheckSeconds)
                                     .arg(inst.updateCheckSeconds);
    }
    // Only the exact text "1" switches this on; "true" or "yes" leaves the PC clock alone.
    inst.setClock = ini.value(install, QStringLiteral("SetClock")).value_or(QString()) == QStringLiteral("1");
    inst.terminalIp = ini.value(install, QStringLiteral("TerminalIp")).value_or(QString());
    inst.labelPrinterPort = ini.value(install, QStringLiteral("LabelPort")).value_or(QStringLiteral("COM9"));
    inst.standardsShare = ini.value(install, QStringLiteral("StandardsShare")).value_or(QString());
    inst.standardsUser = ini.value(install, QStringLiteral("StandardsUser")).value_or(QString());
    inst.standardsPassword = ini.value(install, QStringLiteral("StandardsPassword")).value_or(QString());
    inst.maintenanceCode = ini.value(install, QStringLiteral("MaintenanceCode")).value_or(inst.maintenanceCode);
    inst.imageFolder = ini.value(install, QStringLiteral("ImageFolder")).value_or(QString());
    inst.shifts = readShiftSettings(ini, settings.problems);

    settings.machineLinks = readLinkSettings(ini, settings.problems);
    return settings;
}
