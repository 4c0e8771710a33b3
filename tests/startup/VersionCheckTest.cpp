#include "startup/VersionCheck.h"

#include "DownLoadRecorder.h"
#include "HttpTestServers.h"
#include "data/ErrorLog.h"
#include "fixtures/RecordingNotifier.h"
#include "startup/DownLoadControl.h"
#include "startup/StartupSequence.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(VersionCheckRules, ServerAddressForms)
{
    const struct {
        const char* setting;
        const char* url;
    } cases[] = {
        {"10.0.0.9", "http://10.0.0.9/VELK/Report_VELK_version.txt"},
        {"10.0.0.9:8080", "http://10.0.0.9:8080/VELK/Report_VELK_version.txt"},
        {"http://upd.plant:81/", "http://upd.plant:81/VELK/Report_VELK_version.txt"},
        {" upd.plant ", "http://upd.plant/VELK/Report_VELK_version.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versioncheck::serverUrl(QString::fromUtf8(c.setting), versioncheck::kServerVersionPath).toString(),
                  QString::fromUtf8(c.url))
            << c.setting;
}

TEST(VersionCheckRules, FirstFieldAndItsLeadingNumber)
{
    const struct {
        const char* text;
        const char* field;
        double number;
    } cases[] = {
        {"1.10,2026-12-01 release\r\n", "1.10", 1.1},
        {"1.9\n", "1.9", 1.9},
        {"\xEF\xBB\xBF"
         "2.0\r\nsecond line",
         "2.0", 2.0},
        {"\"1.5\",x", "1.5", 1.5},
        {" 3 ", "3", 3},
        {"2.5b", "2.5b", 2.5},
        {"1.2.3", "1.2.3", 1.2},
        {".5", ".5", 0.5},
        {"v1.4", "v1.4", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        const QString field = versioncheck::versionField(QString::fromUtf8(c.text));
        EXPECT_EQ(field, QString::fromUtf8(c.field)) << c.text;
        EXPECT_DOUBLE_EQ(versioncheck::leadingNumber(field), c.number) << c.text;
    }
}

// The real starter, recording what it was asked to start.
class RecordingStarter final : public ProcessStarter {
public:
    bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override
    {
        started << program;
        return DetachedProcessStarter().startDetached(program, arguments, workingFolder);
    }
    QStringList started;
};

const QByteArray kServerPicture = sampleFile(40 * 1024, 7);
const QByteArray kOldPicture = QByteArrayLiteral("GIF89a the picture installed last month");

class VersionCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new NginxServer; }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(server->running()) << qPrintable(server->problem());
        server->put(versioncheck::kPicturePath, kServerPicture);
        QDir(folder.path()).mkpath(QStringLiteral("img"));
        writeFile(picture(), kOldPicture);
        install.updateServer = server->address();
        install.updateProgram = QStringLiteral("tools/update.sh");
    }

    QString picture() const { return folder.filePath(versioncheck::kPictureFile); }
    QString marker() const { return folder.filePath(QStringLiteral("update-ran")); }
    // The update program: a script that leaves a marker in its working folder.
    void installUpdateProgram() const
    {
        QDir(folder.path()).mkpath(QStringLiteral("tools"));
        const QString script = folder.filePath(QStringLiteral("tools/update.sh"));
        writeFile(script, "#!/bin/sh\necho started > update-ran\n");
        QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    }
    bool updateRan() const
    {
        const QDeadlineTimer deadline(5000);
        while (!QFile::exists(marker()) && !deadline.hasExpired())
            QThread::msleep(20);
        return QFile::exists(marker());
    }
    VersionCheckResult check() { return startup::checkVersion(install, folder.path(), dn, starter, notifier, log); }
    QString logged() const { return QString::fromUtf8(fileBytes(log.fileFor(clock.now()))); }

    static inline NginxServer* server = nullptr;
    QTemporaryDir folder;
    InstallSettings install;
    ScriptedAsker asker;
    DownLoadControl dn{asker};
    RecordingStarter starter;
    RecordingNotifier notifier;
    FixedClock clock{QDateTime(QDate(2026, 12, 15), QTime(6, 55))};
    ErrorLog log{folder.path(), clock};
};

TEST_F(VersionCheckTest, ComparesTheVersionsAndStartsTheUpdateProgramWhenOlder)
{
    const struct {
        const char* name;
        const char* local; // nullptr: no local version file
        const char* server;
        VersionCheckResult result;
    } cases[] = {
        {"server newer", "1.5,2026-11-02\r\n", "1.6,2026-12-01\r\n", VersionCheckResult::UpdateStarted},
        {"equal", "1.6,2026-12-01\r\n", "1.6,2026-12-01\r\n", VersionCheckResult::Current},
        {"server older", "1.7\r\n", "1.6\r\n", VersionCheckResult::Current},
        {"1.10 is below 1.9", "1.10", "1.9", VersionCheckResult::UpdateStarted},
        {"no local version file", nullptr, "0.1", VersionCheckResult::UpdateStarted},
    };
    installUpdateProgram();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(marker());
        const QString local = folder.filePath(versioncheck::kLocalVersionFile);
        if (c.local)
            writeFile(local, c.local);
        else
            QFile::remove(local);
        server->put(versioncheck::kServerVersionPath, c.server);
        starter.started.clear();

        EXPECT_EQ(check(), c.result);
        EXPECT_TRUE(notifier.shown.isEmpty());
        EXPECT_EQ(fileBytes(picture()), kServerPicture) << "the placeholder picture is refreshed first";
        if (c.result == VersionCheckResult::UpdateStarted) {
            EXPECT_EQ(starter.started, QStringList{folder.filePath(QStringLiteral("tools/update.sh"))});
            EXPECT_TRUE(updateRan());
        } else {
            EXPECT_TRUE(starter.started.isEmpty());
        }
        writeFile(picture(), kOldPicture);
    }
}

// A picture the server has without content, or not at all, leaves the installed one; the check goes on.
TEST_F(VersionCheckTest, EmptyOrMissingServerPictureKeepsTheOldOne)
{
    writeFile(folder.filePath(versioncheck::kLocalVersionFile), "1.6\r\n");
    server->put(versioncheck::kServerVersionPath, "1.6\r\n");
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "size 0" : "missing");
        if (empty)
            server->put(versioncheck::kPicturePath, {});
        else
            server->remove(versioncheck::kPicturePath);
        EXPECT_EQ(check(), VersionCheckResult::Current);
        EXPECT_EQ(fileBytes(picture()), kOldPicture);
        EXPECT_FALSE(QFile::exists(DownLoadControl::partialPath(picture())));
    }
}

TEST_F(VersionCheckTest, UnreachableServerShowsTheBoxAndEnds)
{
    installUpdateProgram();
    install.updateServer = QStringLiteral("127.0.0.1:%1").arg(closedPort());
    EXPECT_EQ(check(), VersionCheckResult::Failed);
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown[0].title, QStringLiteral("에러"));
    EXPECT_EQ(notifier.shown[0].text,
              QStringLiteral("서버에 접속할 수 없습니다. 확인하여 주시기 바랍니다.\n시스템을 종료합니다."));
    EXPECT_TRUE(starter.started.isEmpty());
    EXPECT_EQ(fileBytes(picture()), kOldPicture);
    EXPECT_TRUE(
        logged().contains(QStringLiteral("ERR LOCATION : FrmSplash / 업데이트 서버의 버전 파일을 가져올 수 없습니다: "
                                         "http://%1/VELK/Report_VELK_version.txt")
                              .arg(install.updateServer)))
        << qPrintable(logged());
}

// The server is there but has no version text to give.
TEST_F(VersionCheckTest, MissingServerVersionShowsTheBoxAndEnds)
{
    writeFile(folder.filePath(versioncheck::kLocalVersionFile), "1.6\r\n");
    server->remove(versioncheck::kServerVersionPath);
    EXPECT_EQ(check(), VersionCheckResult::Failed);
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown[0].title, QStringLiteral("에러"));
    EXPECT_TRUE(logged().contains(QStringLiteral("업데이트 서버의 버전 파일을 가져올 수 없습니다")))
        << qPrintable(logged());
}

TEST_F(VersionCheckTest, UnreadableLocalVersionShowsTheBoxAndEnds)
{
    QDir(folder.path()).mkpath(versioncheck::kLocalVersionFile);
    server->put(versioncheck::kServerVersionPath, "1.6\r\n");
    EXPECT_EQ(check(), VersionCheckResult::Failed);
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown[0].title, QStringLiteral("에러"));
    EXPECT_TRUE(starter.started.isEmpty());
    EXPECT_TRUE(
        logged().contains(QStringLiteral("FrmSplash / 설치된 버전 파일을 읽을 수 없습니다: Report_VELK_version.txt")))
        << qPrintable(logged());
}

TEST_F(VersionCheckTest, MissingUpdateProgramIsNamedAndEnds)
{
    writeFile(folder.filePath(versioncheck::kLocalVersionFile), "1.5\r\n");
    server->put(versioncheck::kServerVersionPath, "1.6\r\n");
    EXPECT_EQ(check(), VersionCheckResult::Failed);
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown[0].title, QStringLiteral("에러"));
    EXPECT_EQ(notifier.shown[0].text, QStringLiteral("업데이트 프로그램을 실행할 수 없습니다: %1\n시스템을 종료합니다.")
                                          .arg(folder.filePath(QStringLiteral("tools/update.sh"))));
}

TEST_F(VersionCheckTest, WithoutUpdateServerNothingIsChecked)
{
    install.updateServer.clear();
    EXPECT_EQ(check(), VersionCheckResult::Current);
    EXPECT_TRUE(notifier.shown.isEmpty());
    EXPECT_TRUE(dn.Url().isEmpty()) << "no request";
    EXPECT_EQ(fileBytes(picture()), kOldPicture);
}

} // namespace
