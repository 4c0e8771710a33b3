#include "startup/Settings.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void writeConf(const QByteArray& bytes)
    {
        QFile file(QDir(dir.path()).filePath(kSettingsFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    AppSettings read() const { return ReadSettings(dir.path()); }

    QTemporaryDir dir;
};

TEST_F(SettingsTest, DbSettingValuesAreCleanedTheWindowsWay)
{
    const QByteArray longValue(300, 'A');
    const struct {
        const char* name;
        QByteArray file;
        QString dbName, user, password, server;
    } cases[] = {
        {"outer spaces trimmed, '=' kept inside a value",
         "[DB_SETTING]\r\nDBNAME = PLANT1   \r\nDBUSER=  mes\t\r\nDBPWD=p=w; x \r\nIMIP=10.1.2.3,1433\r\n", "PLANT1",
         "mes", "p=w; x", "10.1.2.3,1433"},
        {"embedded NUL removed", QByteArray("[DB_SETTING]\nDBNAME=MES") + '\0' + "_VELK2 \n", "MES_VELK2", "", "", ""},
        {"over-long value cut to 254", "[DB_SETTING]\nDBNAME=   " + longValue + "\n", QString(254, u'A'), "", "", ""},
        {"missing DBNAME", "[DB_SETTING]\nDBUSER=sa\n", "MES_VELK", "sa", "", ""},
        {"sections and keys regardless of case, LF line ends",
         "[db_setting]\ndbname=plant2\nDbUser=u\ndbpwd=p\nimip=h,1\n", "plant2", "u", "p", "h,1"},
        {"other sections and keys ignored",
         "[FTP_SETTING]\r\nFTPServer=ftp\r\nDBNAME=WRONG\r\n[DB_SETTING]\r\nCOMGB=1\r\nDBNAME=RIGHT\r\n"
         "[WORK_INFO]\r\nWorkCd=W1\r\nDBUSER=WRONG\r\n",
         "RIGHT", "", "", ""},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF[DB_SETTING]\r\nDBNAME=생산DB\r\n", "생산DB", "", "", ""},
        {"Korean ANSI (CP949)",
         "[DB_SETTING]\r\nDBNAME=" + QStringEncoder("CP949").encode(QStringLiteral("생산DB")) + "\r\n", "생산DB", "",
         "", ""},
    };
    for (const auto& c : cases) {
        writeConf(c.file);
        const AppSettings settings = read();
        EXPECT_TRUE(settings.problems.isEmpty()) << c.name << ": " << settings.problems.join(u'\n').toStdString();
        EXPECT_EQ(settings.connection.dbName, c.dbName) << c.name;
        EXPECT_EQ(settings.connection.user, c.user) << c.name;
        EXPECT_EQ(settings.connection.password, c.password) << c.name;
        EXPECT_EQ(settings.connection.server, c.server) << c.name;
    }
}

TEST_F(SettingsTest, UnusableFileGivesAKoreanProblemAndTheDefaults)
{
    QByteArray garbage(4096, '\0');
    QRandomGenerator random(20260331);
    for (char& byte : garbage)
        byte = char(random.bounded(256));
    const struct {
        const char* name;
        std::optional<QByteArray> file;
        QString problem;
    } cases[] = {
        {"missing file", std::nullopt, QStringLiteral("설정 파일을 읽을 수 없습니다")},
        {"random bytes", garbage, QStringLiteral("[DB_SETTING] 항목이 없습니다")},
        {"no [DB_SETTING]", QByteArray("[WORK_INFO]\r\nWorkCd=W1\r\nDBNAME=X\r\n"),
         QStringLiteral("[DB_SETTING] 항목이 없습니다")},
    };
    for (const auto& c : cases) {
        QFile::remove(QDir(dir.path()).filePath(kSettingsFileName));
        if (c.file)
            writeConf(*c.file);
        const AppSettings settings = read();
        ASSERT_EQ(settings.problems.size(), 1) << c.name;
        EXPECT_TRUE(settings.problems.first().contains(c.problem))
            << c.name << ": " << settings.problems.first().toStdString();
        EXPECT_EQ(settings.connection.dbName, kDefaultDbName) << c.name;
        EXPECT_EQ(settings.connection.engine, DbEngine::SqlServer) << c.name;
    }
}

TEST_F(SettingsTest, InstallSettingDefaults)
{
    writeConf("[DB_SETTING]\r\nDBNAME=MES_VELK\r\n");
    const AppSettings settings = read();
    EXPECT_TRUE(settings.problems.isEmpty());
    EXPECT_EQ(settings.connection.engine, DbEngine::SqlServer);
    EXPECT_EQ(settings.connection.odbcDriver, QStringLiteral("SQL Server"));
    EXPECT_EQ(settings.connection.sqliteFile, QDir(dir.path()).absoluteFilePath(QStringLiteral("mes.sqlite")));
    const InstallSettings& install = settings.install;
    EXPECT_TRUE(install.updateServer.isEmpty());
    EXPECT_EQ(install.updateProgram, QStringLiteral("update"));
    EXPECT_FALSE(install.setClock);
    EXPECT_TRUE(install.terminalIp.isEmpty());
    EXPECT_EQ(install.labelPrinterPort, QStringLiteral("COM9"));
    EXPECT_TRUE(install.standardsShare.isEmpty());
    EXPECT_EQ(install.maintenanceCode, QStringLiteral("ZUMPA"));
}

TEST_F(SettingsTest, InstallSettingValues)
{
    writeConf("[DB_SETTING]\r\nDBNAME=MES_VELK\r\n"
              "[install_setting]\r\nDriver=postgres\r\nOdbcDriver=ODBC Driver 18 for SQL Server\r\n"
              "SqliteFile=data/mes.db\r\nUpdateServer=http://upd:8080\r\nSetClock=1\r\nTerminalIp= 192.168.0.21 \r\n"
              "LabelPort=/dev/ttyUSB0\r\nStandardsShare=//srv/std\r\nStandardsUser=qc\r\nStandardsPassword=pw\r\n"
              "UpdateProgram=tools/update.sh\r\n"
              "MaintenanceCode=\r\n");
    const AppSettings settings = read();
    EXPECT_TRUE(settings.problems.isEmpty());
    EXPECT_EQ(settings.connection.engine, DbEngine::Postgres);
    EXPECT_EQ(settings.connection.odbcDriver, QStringLiteral("ODBC Driver 18 for SQL Server"));
    EXPECT_EQ(settings.connection.sqliteFile, QDir(dir.path()).absoluteFilePath(QStringLiteral("data/mes.db")));
    const InstallSettings& install = settings.install;
    EXPECT_EQ(install.updateServer, QStringLiteral("http://upd:8080"));
    EXPECT_EQ(install.updateProgram, QStringLiteral("tools/update.sh"));
    EXPECT_TRUE(install.setClock);
    EXPECT_EQ(install.terminalIp, QStringLiteral("192.168.0.21"));
    EXPECT_EQ(install.labelPrinterPort, QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(install.standardsShare, QStringLiteral("//srv/std"));
    EXPECT_EQ(install.standardsUser, QStringLiteral("qc"));
    EXPECT_EQ(install.standardsPassword, QStringLiteral("pw"));
    EXPECT_TRUE(install.maintenanceCode.isEmpty()) << "an empty code disables maintenance";
}

TEST_F(SettingsTest, ImageFolderOfTheImageBoard)
{
    writeConf("[DB_SETTING]\r\nDBNAME=MES_VELK\r\n");
    EXPECT_TRUE(read().install.imageFolder.isEmpty()) << "the platform's default folder";
    writeConf("[DB_SETTING]\r\nDBNAME=MES_VELK\r\n[INSTALL_SETTING]\r\nImageFolder= \\\\10.20.1.40\\img\\ \r\n");
    EXPECT_EQ(read().install.imageFolder, QStringLiteral("\\\\10.20.1.40\\img\\"));
}

// The shifts' clock windows and planned stops of the shift analysis; a start that cannot be read, or a
// day that does not begin before the night, keeps the defaults and says so.
TEST_F(SettingsTest, ShiftClocksAndPlannedStops)
{
    const struct {
        const char* name;
        QByteArray keys;
        QTime dayStart, nightStart;
        QStringList plannedStops;
        const char* problem; // empty: none
    } cases[] = {
        {"defaults", "", QTime(8, 0), QTime(20, 0), {}, ""},
        {"set",
         "DayShiftStart=07:30\r\nNightShiftStart= 19:30 \r\nPlannedStopCodes= BG05, BG06 ,,\r\n",
         QTime(7, 30),
         QTime(19, 30),
         {"BG05", "BG06"},
         ""},
        {"a start that is no clock",
         "DayShiftStart=7시\r\n",
         QTime(8, 0),
         QTime(20, 0),
         {},
         "DayShiftStart 값이 올바르지 않습니다: 7시 (HH:MM). 08:00(으)로 합니다."},
        {"the night before the day",
         "DayShiftStart=21:00\r\nNightShiftStart=09:00\r\n",
         QTime(8, 0),
         QTime(20, 0),
         {},
         "DayShiftStart(21:00)가 NightShiftStart(09:00)보다 이르지 않습니다. 주간 08:00, 야간 20:00(으)로 합니다."},
    };
    for (const auto& c : cases) {
        writeConf("[DB_SETTING]\r\nDBNAME=MES_VELK\r\n[INSTALL_SETTING]\r\n" + c.keys);
        const AppSettings settings = read();
        const ShiftSettings& shifts = settings.install.shifts;
        EXPECT_EQ(shifts.dayStart, c.dayStart) << c.name;
        EXPECT_EQ(shifts.nightStart, c.nightStart) << c.name;
        EXPECT_EQ(shifts.plannedStopCodes, c.plannedStops) << c.name;
        if (*c.problem == '\0') {
            EXPECT_TRUE(settings.problems.isEmpty()) << c.name;
        } else {
            ASSERT_EQ(settings.problems.size(), 1) << c.name;
            EXPECT_TRUE(settings.problems.first().endsWith(QString::fromUtf8(c.problem)))
                << c.name << ": " << settings.problems.first().toStdString();
        }
    }
}

TEST_F(SettingsTest, DriverNamesAndAnUnknownDriver)
{
    const struct {
        const char* driver;
        DbEngine engine;
        bool known;
    } cases[] = {
        {"SQLSERVER", DbEngine::SqlServer, true}, {"PostgreSQL", DbEngine::Postgres, true},
        {"sqlite", DbEngine::Sqlite, true},       {"", DbEngine::SqlServer, true},
        {"ORACLE", DbEngine::SqlServer, false},
    };
    for (const auto& c : cases) {
        writeConf(QByteArray("[DB_SETTING]\r\nDBNAME=MES_VELK\r\n[INSTALL_SETTING]\r\nDriver=") + c.driver + "\r\n");
        const AppSettings settings = read();
        EXPECT_EQ(settings.connection.engine, c.engine) << c.driver;
        if (c.known) {
            EXPECT_TRUE(settings.problems.isEmpty()) << c.driver;
        } else {
            ASSERT_EQ(settings.problems.size(), 1) << c.driver;
            EXPECT_TRUE(settings.problems.first().contains(
                QStringLiteral("알 수 없는 데이터베이스 종류입니다 (Driver=ORACLE)")))
                << settings.problems.first().toStdString();
        }
    }
}

// How long the version check may hold the start: 30 seconds unless set; a value that is no whole
// number of seconds from 1 to 600 is named as a problem and the default holds.
TEST_F(SettingsTest, UpdateCheckSeconds)
{
    const struct {
        const char* line; // nullptr: no key
        int seconds;
        bool problem;
    } cases[] = {
        {nullptr, 30, false},
        {"UpdateCheckSeconds=12", 12, false},
        {"UpdateCheckSeconds= 600 ", 600, false},
        {"UpdateCheckSeconds=", 30, false},
        {"UpdateCheckSeconds=0", 30, true},
        {"UpdateCheckSeconds=601", 30, true},
        {"UpdateCheckSeconds=1.5", 30, true},
        {"UpdateCheckSeconds=soon", 30, true},
    };
    for (const auto& c : cases) {
        const char* name = c.line ? c.line : "missing";
        writeConf(QByteArray("[DB_SETTING]\r\nDBNAME=MES_VELK\r\n[INSTALL_SETTING]\r\n") + (c.line ? c.line : "") +
                  "\r\n");
        const AppSettings settings = read();
        EXPECT_EQ(settings.install.updateCheckSeconds, c.seconds) << name;
        if (c.problem) {
            ASSERT_EQ(settings.problems.size(), 1) << name;
            EXPECT_TRUE(settings.problems.first().startsWith(
                QStringLiteral("업데이트 확인 시간이 올바르지 않습니다 (UpdateCheckSeconds=")))
                << settings.problems.first().toStdString();
        } else {
            EXPECT_TRUE(settings.problems.isEmpty()) << name;
        }
    }
}

} // namespace
