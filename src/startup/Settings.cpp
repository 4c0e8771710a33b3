#include "startup/Settings.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace {

constexpr int kValueBufferChars = 254;

// The file is ANSI text on the plants' PCs (Korean code page) and UTF-8 where it was written here.
QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder korean("CP949");
    if (korean.isValid())
        return korean.decode(bytes);
    return QString::fromLatin1(bytes);
}

// The profile API hands over the value without its outer spaces, cut to the buffer; the NULs of
// the buffer are removed and the rest trimmed again.
QString cleanValue(QString value)
{
    value = value.trimmed();
    value.truncate(kValueBufferChars);
    value.remove(QChar(u'\0'));
    return value.trimmed();
}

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

} // namespace

bool IniFile::load(const QString& path)
{
    m_entries.clear();
    m_sections.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString section;
    const QStringList lines = decode(file.readAll()).split(u'\n');
    for (QString line : lines) {
        line.remove(u'\r');
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';'))
            continue;
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            section = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
            m_sections << section;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || section.isEmpty())
            continue;
        m_entries.push_back({section, line.left(equals).trimmed(), cleanValue(line.mid(equals + 1))});
    }
    return true;
}

bool IniFile::hasSection(const QString& section) const
{
    return m_sections.contains(section, Qt::CaseInsensitive);
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    for (const Entry& entry : m_entries) {
        if (entry.section.compare(section, Qt::CaseInsensitive) == 0
            && entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    return std::nullopt;
}

AppSettings ReadSettings(const QString& programFolder)
{
    AppSettings settings;
    const QString path = QDir(programFolder).filePath(kSettingsFileName);
    IniFile ini;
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
    if (const std::optional<DbEngine> engine = engineNamed(driver))
        connection.engine = *engine;
    else
        settings.problems << QStringLiteral("알 수 없는 데이터베이스 종류입니다 (Driver=%1). SQLSERVER, POSTGRES, SQLITE 중 하나로 설정하여 주십시요.").arg(driver);
    connection.odbcDriver = ini.value(install, QStringLiteral("OdbcDriver")).value_or(connection.odbcDriver);
    const QString sqliteFile = ini.value(install, QStringLiteral("SqliteFile")).value_or(QStringLiteral("mes.sqlite"));
    connection.sqliteFile = QDir(programFolder).absoluteFilePath(sqliteFile);

    InstallSettings& inst = settings.install;
    inst.updateServer = ini.value(install, QStringLiteral("UpdateServer")).value_or(QString());
    inst.updateProgram = ini.value(install, QStringLiteral("UpdateProgram")).value_or(inst.updateProgram);
    inst.setClock = ini.value(install, QStringLiteral("SetClock")).value_or(QString()) == QStringLiteral("1");
    inst.terminalIp = ini.value(install, QStringLiteral("TerminalIp")).value_or(QString());
    inst.labelPrinterPort = ini.value(install, QStringLiteral("LabelPort")).value_or(QStringLiteral("COM9"));
    inst.standardsShare = ini.value(install, QStringLiteral("StandardsShare")).value_or(QString());
    inst.standardsUser = ini.value(install, QStringLiteral("StandardsUser")).value_or(QString());
    inst.standardsPassword = ini.value(install, QStringLiteral("StandardsPassword")).value_or(QString());
    inst.maintenanceCode = ini.value(install, QStringLiteral("MaintenanceCode")).value_or(inst.maintenanceCode);
    inst.imageFolder = ini.value(install, QStringLiteral("ImageFolder")).value_or(QString());
    return settings;
}
