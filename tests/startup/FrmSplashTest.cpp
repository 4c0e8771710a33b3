#include "startup/FrmSplash.h"

#include "DownLoadRecorder.h"
#include "HttpTestServers.h"
#include "startup/SingleInstance.h"
#include "startup/TerminalContext.h"
#include "startup/VersionCheck.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// While the version check runs, the start-up form says what it does: the placeholder picture's
// bytes as they arrive, then the version check. A slow update server holds it no longer than
// UpdateCheckSeconds, and the start goes on.
TEST(FrmSplash, ShowsTheVersionCheckWhileItRunsAndGoesOnAfterTheDeadline)
{
    NginxServer server;
    ASSERT_TRUE(server.running()) << qPrintable(server.problem());
    server.put(versioncheck::kPicturePath, sampleFile(300 * 1024));
    server.put(versioncheck::kServerVersionPath, "1.6\r\n");
    QTemporaryDir folder;
    writeFile(folder.filePath(kSettingsFileName),
              "[DB_SETTING]\r\nDBNAME=MES_VELK\r\n[INSTALL_SETTING]\r\nDriver=SQLITE\r\nUpdateServer=" +
                  server.url(QStringLiteral("/slow")).toUtf8() + "\r\nUpdateCheckSeconds=2\r\n");
    writeFile(folder.filePath(versioncheck::kLocalVersionFile), "1.6\r\n");

    const QString lock = QStringLiteral("mes-splash-test-%1").arg(getpid());
    const auto removeLockFile = qScopeGuard([&] { QFile::remove(SingleInstance::lockLocation(lock)); });
    SingleInstance instance(lock);
    TerminalContext context(folder.path());
    FrmSplash splash(context, instance, [](TerminalContext&) {});
    splash.show();
    const QLabel* status = splash.findChild<QLabel*>(QStringLiteral("lblStatus"));
    ASSERT_NE(status, nullptr);
    QStringList shown;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (shown.isEmpty() || shown.last() != status->text())
            shown << status->text();
    });
    look.start(20);

    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(splash.load());
    EXPECT_LT(timer.elapsed(), 2500);
    EXPECT_FALSE(
        shown.filter(QRegularExpression(QStringLiteral(R"(^기본 그림을 받는 중입니다\.\.\. \d+ / 300 KB \(\d+%\)$)")))
            .isEmpty())
        << qPrintable(shown.join(u'\n'));
    EXPECT_EQ(status->text(), QStringLiteral("새 버전이 있는지 확인하는 중입니다..."));
}

} // namespace
