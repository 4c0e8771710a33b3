#include "startup/StartupSequence.h"

#include "fixtures/TestDatabase.h"
#include "startup/SingleInstance.h"

#include <QFile>
#include <QScopeGuard>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(Startup, SecondCopyIsRefusedAndTheFirstKeepsRunning)
{
    const QString lock = QStringLiteral("mes-terminal-test-%1").arg(getpid());
    const auto removeLockFile = qScopeGuard([&] { QFile::remove(SingleInstance::lockLocation(lock)); });
    SingleInstance first(lock);
    SingleInstance second(lock);
    RecordingNotifier notifier;
    EXPECT_TRUE(startup::refuseSecondCopy(first.acquire(), notifier));
    EXPECT_FALSE(startup::refuseSecondCopy(second.acquire(), notifier));
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown.first().title, QStringLiteral("알림"));
    EXPECT_EQ(notifier.shown.first().text, QStringLiteral("이미 실행중입니다."));
}

TEST(Startup, UnreachableDatabaseShowsBothMessagesAndEnds)
{
    TestDatabase database(DbEngine::Sqlite);
    ConnectionSettings settings = database.settings();
    settings.sqliteFile = database.folder() + QStringLiteral("/nowhere/mes.sqlite");
    RecordingNotifier notifier;
    FixedClock clock(QDateTime(QDate(2026, 12, 15), QTime(7, 0)));
    ErrorLog log(database.folder(), clock);
    Database db(settings, notifier, log);

    EXPECT_FALSE(startup::connect(db, notifier));
    ASSERT_EQ(notifier.shown.size(), 2);
    EXPECT_TRUE(notifier.shown[0].text.startsWith(QStringLiteral("데이타베이스를 OPEN 할수 없습니다.\nCAUSE - ")));
    EXPECT_EQ(notifier.shown[1].title, QStringLiteral("에러"));
    EXPECT_EQ(notifier.shown[1].text,
              QStringLiteral("서버에 접속할 수 없습니다. 확인하여 주시기 바랍니다.\n시스템을 종료합니다."));
}

// The embedded database's clock is the PC's own: it is read but never set, whatever the setting says.
TEST(Startup, ClockOfTheEmbeddedDatabaseIsNeverSet)
{
    TestDatabase database(DbEngine::Sqlite);
    TestTerminal terminal(database);
    InstallSettings install;
    install.setClock = true;
    startup::syncClock(terminal.db, install, terminal.log);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
    EXPECT_FALSE(QFile::exists(terminal.log.fileFor(terminal.clock.now()))) << "nothing failed, nothing logged";
}

// A server clock that cannot be taken over (no right to set the PC clock here) is logged, and the
// start goes on.
TEST(Startup, ClockThatCannotBeSetIsLoggedOnly)
{
    if (!postgresAvailable() || geteuid() == 0)
        GTEST_SKIP() << "needs the test server and an account without the right to set the clock";
    TestDatabase database(DbEngine::Postgres);
    TestTerminal terminal(database);
    InstallSettings install;
    install.setClock = true;
    startup::syncClock(terminal.db, install, terminal.log);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
    QFile file(terminal.log.fileFor(terminal.clock.now()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("ERR LOCATION : FrmSplash / PC 시각을")));
}

} // namespace
