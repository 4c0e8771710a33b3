#include "data/ErrorLog.h"
#include "fixtures/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ErrorLogEntry, LayoutByNumberAndLocation)
{
    const QDateTime at(QDate(2026, 3, 5), QTime(7, 8, 9));
    const struct {
        const char* name;
        DbError error;
        const char* location;
        const char* expected;
    } cases[] = {
        {"number and location", {kConnectionLostError, QStringLiteral("연결 실패")}, "frm_S_Login",
         "[2026년03월05일 07시08분09초]\r\n"
         "ERR NO(-2147467259) : 연결 실패     \r\n"
         "ERR LOCATION : frm_S_Login / 연결 실패\r\n\r\n"
         "\r\n"},
        {"number only", {515, QStringLiteral("Cannot insert NULL")}, "",
         "[2026년03월05일 07시08분09초]\r\n"
         "ERR NO(515) : Cannot insert NULL     \r\n"},
        {"location only", {0, {}}, "작업일보",
         "ERR LOCATION : 작업일보 / 연결 실패\r\n\r\n"
         "\r\n"},
        {"neither", {0, {}}, "", "\r\n"},
        {"blank location counts as none", {0, {}}, "   ", "\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorLog::formatEntry(c.error, QString::fromUtf8(c.location), QStringLiteral("연결 실패"), at),
                  QByteArray(c.expected))
            << c.name;
    }
}

TEST(ErrorLogFile, MonthBoundarySplitsFilesAndEntriesAreAppended)
{
    QTemporaryDir dir;
    FixedClock clock(QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59)));
    const ErrorLog log(dir.path(), clock);
    const DbError error{0, {}};
    log.append(error, QStringLiteral("A"), QStringLiteral("3월"));
    clock.advanceSeconds(1);
    log.append(error, QStringLiteral("B"), QStringLiteral("4월"));
    log.append(error, QStringLiteral("C"), QStringLiteral("4월"));

    const QByteArray entryA = "ERR LOCATION : A / 3월\r\n\r\n\r\n";
    const QByteArray entryB = "ERR LOCATION : B / 4월\r\n\r\n\r\n";
    const QByteArray entryC = "ERR LOCATION : C / 4월\r\n\r\n\r\n";
    EXPECT_EQ(readAll(QDir(dir.path()).filePath(QStringLiteral("202603.err"))), entryA);
    EXPECT_EQ(readAll(QDir(dir.path()).filePath(QStringLiteral("202604.err"))), entryB + entryC);
}

TEST(ErrorLogFile, UnwritableFolderIsSkipped)
{
    QTemporaryDir dir;
    const QString blocker = QDir(dir.path()).filePath(QStringLiteral("not-a-folder"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // A folder under a regular file cannot exist, whatever rights the test runs with.
    FixedClock clock(QDateTime(QDate(2026, 3, 31), QTime(12, 0)));
    const ErrorLog log(QDir(blocker).filePath(QStringLiteral("log")), clock);
    log.append({515, QStringLiteral("desc")}, QStringLiteral("here"), QStringLiteral("desc"));
    EXPECT_EQ(readAll(blocker), QByteArray("x"));
    EXPECT_FALSE(QFile::exists(log.fileFor(clock.now())));
}

class LogErrorTest : public ::testing::TestWithParam<DbEngine> {
protected:
    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
};

TEST_P(LogErrorTest, ShowsTheMessageRestoresThePointerAndWritesTheEntry)
{
    ASSERT_TRUE(terminal.db.isOpen());
    terminal.notifier.setBusy(true);
    terminal.db.LogError({515, QStringLiteral("Cannot insert NULL")}, QStringLiteral("Cannot insert NULL"),
                         QStringLiteral("작업일보"));

    ASSERT_EQ(terminal.notifier.shown.size(), 1);
    EXPECT_EQ(terminal.notifier.shown.first().title, kProgramTitle);
    EXPECT_EQ(terminal.notifier.shown.first().text, QStringLiteral("Cannot insert NULL"));
    EXPECT_EQ(terminal.notifier.shown.first().icon, Notifier::Icon::None);
    EXPECT_FALSE(terminal.notifier.busy());
    EXPECT_TRUE(terminal.notifier.questions.isEmpty()) << "an open connection asks nothing";
    EXPECT_EQ(QString::fromUtf8(readAll(terminal.log.fileFor(terminal.clock.now()))),
              QStringLiteral("[2026년12월15일 09시30분00초]\r\nERR NO(515) : Cannot insert NULL     \r\n"
                             "ERR LOCATION : 작업일보 / Cannot insert NULL\r\n\r\n\r\n"));
}

TEST_P(LogErrorTest, EmptyMessageShowsNothingButIsLogged)
{
    terminal.notifier.setBusy(true);
    terminal.db.LogError({0, {}}, {}, QStringLiteral("작업일보"));
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
    EXPECT_FALSE(terminal.notifier.busy());
    EXPECT_EQ(readAll(terminal.log.fileFor(terminal.clock.now())), QByteArray("ERR LOCATION : 작업일보 / \r\n\r\n\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Engines, LogErrorTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
