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
    ServerClock clock;
    startup::syncClock(terminal.db, install, terminal.log, clock);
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
    ServerClock clock;
    startup::syncClock(terminal.db, install, terminal.log, clock);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
    QFile file(terminal.log.fileFor(terminal.clock.now()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("ERR LOCATION : FrmSplash / PC 시각을")));
}

// The terminal dates by the server's clock whatever the PC's says: two weeks behind, or set while
// the terminal runs, books nothing into the past (the PC clock is set only where the installation
// allows it).
TEST(Startup, TheTerminalsClockFollowsTheServer)
{
    ServerClock clock;
    const QDateTime server = QDateTime::currentDateTime().addDays(14);
    clock.follow(server);
    const qint64 ahead = server.msecsTo(clock.now());
    EXPECT_GE(ahead, 0);
    EXPECT_LT(ahead, 5000) << "two weeks ahead of the PC, as the server is";

    for (DbEngine engine : availableEngines()) {
        SCOPED_TRACE(engineTestName(engine));
        TestDatabase database(engine);
        TestTerminal terminal(database);
        clock.follow(QDateTime(QDate(2000, 1, 1), QTime(0, 0))); // a stale reading
        startup::syncClock(terminal.db, InstallSettings{}, terminal.log, clock);
        const QVariantList read =
            terminal.db.QueryFirstRow({terminal.db.dialect().clockQuery(), {}}, QStringLiteral("test"));
        const QDateTime serverNow(QDate::fromString(read.value(0).toString(), Qt::ISODate),
                                  QTime::fromString(read.value(1).toString(), QStringLiteral("HH:mm:ss")));
        EXPECT_LT(std::abs(clock.now().secsTo(serverNow)), 5) << "read again at the start";
    }
}

} // namespace
