#include "startup/VersionCheck.h"

#include "DownLoadRecorder.h"
#include "HttpTestServers.h"
#include "data/ErrorLog.h"
#include "fixtures/RecordingNotifier.h"
#include "startup/DownLoadControl.h"
#include "startup/StartupSequence.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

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
    VersionCheckResult check()
    {
        return startup::checkVersion(install, folder.path(), dn, starter, notifier, log,
                                     [this](const QString& step) { steps << step; });
    }
    QString partialPicture() const { return DownLoadControl::partialPath(picture()); }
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
    QStringList steps; // what the check told the start-up form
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

// A slow update server (20 KB per second: a quarter of a minute for this picture) holds the start
// for half the deadline on the picture: the old picture stays, what arrived stays in the partial
// file, and the form is told the bytes as they come. The next start continues that partial file.
TEST_F(VersionCheckTest, SlowPictureStopsAtHalfTheDeadlineAndTheNextStartContinuesIt)
{
    const QByteArray bigPicture = sampleFile(300 * 1024, 21);
    server->put(versioncheck::kPicturePath, bigPicture);
    server->put(versioncheck::kServerVersionPath, "1.6\r\n");
    writeFile(folder.filePath(versioncheck::kLocalVersionFile), "1.6\r\n");
    install.updateServer = server->url(QStringLiteral("/slow"));
    install.updateCheckSeconds = 2;

    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(check(), VersionCheckResult::Current);
    EXPECT_LT(timer.elapsed(), 2500) << "held no longer than the deadline";
    EXPECT_TRUE(notifier.shown.isEmpty());
    EXPECT_EQ(fileBytes(picture()), kOldPicture);
    const qint64 kept = QFileInfo(partialPicture()).size();
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, bigPicture.size());
    EXPECT_TRUE(
        logged().contains(QStringLiteral("ERR LOCATION : FrmSplash / 업데이트 서버가 느려 기본 그림을 제때 받지 "
                                         "못했습니다. 이전 그림을 그대로 쓰고, 받은 만큼은 다음 시작에 이어 "
                                         "받습니다: %1/PXL/no_photo.gif")
                              .arg(install.updateServer)))
        << qPrintable(logged());
    ASSERT_GE(steps.size(), 3);
    EXPECT_EQ(steps.first(), QStringLiteral("업데이트 서버에 접속하는 중입니다..."));
    const QStringList bytesShown =
        steps.filter(QRegularExpression(QStringLiteral(R"(^기본 그림을 받는 중입니다\.\.\. \d+ / 300 KB \(\d+%\)$)")));
    EXPECT_FALSE(bytesShown.isEmpty()) << qPrintable(steps.join(u'\n'));
    EXPECT_EQ(steps.last(), QStringLiteral("새 버전이 있는지 확인하는 중입니다..."));

    install.updateServer = server->address();
    ScriptedAsker quiet;
    DownLoadControl nextStart(quiet);
    DownLoadRecorder events(nextStart);
    EXPECT_EQ(startup::checkVersion(install, folder.path(), nextStart, starter, notifier, log),
              VersionCheckResult::Current);
    EXPECT_EQ(fileBytes(picture()), bigPicture);
    EXPECT_FALSE(QFile::exists(partialPicture()));
    ASSERT_FALSE(events.received.isEmpty());
    EXPECT_GT(events.received.first(), kept) << "continued, not begun again";
}

// The version text trickles in too slowly for the deadline: the start goes on as if the server had
// not said, the error log says why, and no box is shown. Only a missing installed version then
// asks for the update.
TEST_F(VersionCheckTest, VersionTextNotInByTheDeadlineLeavesTheDecisionToTheInstalledVersion)
{
    installUpdateProgram();
    install.updateCheckSeconds = 2;
    const struct {
        const char* name;
        const char* local; // nullptr: no local version file
        VersionCheckResult result;
    } cases[] = {
        {"installed version", "1.6\r\n", VersionCheckResult::Current},
        {"no installed version", nullptr, VersionCheckResult::UpdateStarted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CannedHttpServer slow(
            {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n",
             {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\n2.0\r\n", 8, 1000ms}});
        install.updateServer = slow.address();
        const QString local = folder.filePath(versioncheck::kLocalVersionFile);
        if (c.local)
            writeFile(local, c.local);
        else
            QFile::remove(local);
        QFile::remove(marker());
        starter.started.clear();

        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(check(), c.result);
        EXPECT_LT(timer.elapsed(), 3000);
        EXPECT_TRUE(notifier.shown.isEmpty());
        EXPECT_EQ(starter.started.isEmpty(), c.result == VersionCheckResult::Current);
        const QString url = slow.url(versioncheck::kServerVersionPath);
        EXPECT_TRUE(logged().contains(QStringLiteral("ERR LOCATION : FrmSplash / 업데이트 서버가 2초 안에 버전을 알려 "
                                                     "주지 않아 서버의 버전을 모르는 채로 시작합니다: %1")
                                          .arg(url)))
            << qPrintable(logged());
        ASSERT_EQ(slow.requests().size(), 2);
        EXPECT_TRUE(slow.requests()[1].startsWith("GET /VELK/Report_VELK_version.txt "))
            << slow.requests()[1].toStdString();
    }
}

// A placeholder picture over the size limit is not downloaded: one a byte too large, and one
// announced with 2 GiB. The installed picture stays, nothing is left to resume, the log says why.
TEST_F(VersionCheckTest, PictureOverTheSizeLimitIsNotInstalled)
{
    writeFile(folder.filePath(versioncheck::kLocalVersionFile), "1.6\r\n");
    server->put(versioncheck::kServerVersionPath, "1.6\r\n");
    server->put(versioncheck::kPicturePath, sampleFile(versioncheck::kPictureSizeLimit + 1, 4));
    constexpr qint64 twoGiB = qint64(2) * 1024 * 1024 * 1024;
    CannedHttpServer huge({"HTTP/1.1 200 OK\r\nContent-Type: image/gif\r\nContent-Length: " +
                               QByteArray::number(twoGiB) + "\r\n\r\n" + sampleFile(256 * 1024),
                           "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\n1.6\r\n"});
    const struct {
        const char* name;
        QString server;
        qint64 size;
    } cases[] = {
        {"a byte over the limit", server->address(), versioncheck::kPictureSizeLimit + 1},
        {"2 GiB announced", huge.address(), twoGiB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        install.updateServer = c.server;
        EXPECT_EQ(check(), VersionCheckResult::Current);
        EXPECT_TRUE(notifier.shown.isEmpty());
        EXPECT_EQ(fileBytes(picture()), kOldPicture);
        EXPECT_FALSE(QFile::exists(partialPicture()));
        EXPECT_TRUE(logged().contains(QStringLiteral("ERR LOCATION : FrmSplash / 기본 그림이 너무 커서 받지 않습니다 "
                                                     "(%1 바이트, 최대 %2 바이트): http://%3/PXL/no_photo.gif")
                                          .arg(c.size)
                                          .arg(versioncheck::kPictureSizeLimit)
                                          .arg(c.server)))
            << qPrintable(logged());
    }
}

} // namespace
