#include "startup/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What points a user's programs at that user's own folders; every login has its own.
const char* const kUserFolderVariables[] = {"HOME",        "TMPDIR",       "TEMP",    "TMP",
                                            "USERPROFILE", "LOCALAPPDATA", "APPDATA", "XDG_RUNTIME_DIR"};

constexpr uid_t kNobody = 65534;

// The copy's program where any user may run it: the build folder may lie under one that only its
// owner may enter (a clone in a private temporary folder), and another user's copy then cannot
// start at all.
QString programAnyoneMayRun(const QTemporaryDir& place)
{
    const QString program = place.filePath(QStringLiteral("single_instance_holder"));
    const QFileDevice::Permissions everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther;
    if (!QFile::exists(program) &&
        (!QFile::copy(QStringLiteral(MES_SINGLE_INSTANCE_HOLDER), program) ||
         !QFile::setPermissions(program, everyone) || !QFile::setPermissions(place.path(), everyone)))
        return {};
    return program;
}

// Another copy of the terminal in a process of its own, started with its own user folders and,
// given a user id, as that user.
class OtherCopy {
public:
    explicit OtherCopy(const QString& userFolder, const QString& lockName = SingleInstance::kTerminalLock,
                       std::optional<uid_t> user = std::nullopt)
    {
        static const QTemporaryDir shared;
        const QString program = user ? programAnyoneMayRun(shared) : QStringLiteral(MES_SINGLE_INSTANCE_HOLDER);
        QDir().mkpath(userFolder);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : kUserFolderVariables)
            environment.insert(QString::fromLatin1(variable), userFolder);
        m_process.setProcessEnvironment(environment);
        if (user) {
            m_process.setChildProcessModifier([id = *user] {
                if (setgroups(0, nullptr) != 0 || setgid(id) != 0 || setuid(id) != 0)
                    _exit(127);
            });
        }
        m_process.start(program, {lockName});
        while (!m_process.canReadLine() && m_process.waitForReadyRead(10000)) {
        }
        m_answer = m_process.readLine().trimmed().toStdString();
        if (m_answer.empty()) {
            m_process.waitForFinished(10000);
            m_answer = QStringLiteral("no answer from %1 (%2, exit code %3)")
                           .arg(program, m_process.errorString())
                           .arg(m_process.exitCode())
                           .toStdString();
        }
    }
    ~OtherCopy() { kill(); }

    // "taken" or "refused" (or why there was no answer).
    std::string answer() const { return m_answer; }

    // Ends the copy as a crash or the task manager would: nothing of it cleans up.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    std::string m_answer;
};

TEST(SingleInstance, CopiesStartedWithOtherUserFoldersAreRefused)
{
    QTemporaryDir users;
    OtherCopy first(users.filePath(QStringLiteral("first")));
    if (first.answer() == "refused")
        GTEST_SKIP() << "a terminal runs on this PC and holds " << qPrintable(SingleInstance::lockLocation());
    ASSERT_EQ(first.answer(), "taken");

    SingleInstance here;
    EXPECT_FALSE(here.acquire()) << "this process's own folders lead to the same lock";
    OtherCopy second(users.filePath(QStringLiteral("second")));
    EXPECT_EQ(second.answer(), "refused");
}

TEST(SingleInstance, TheLockOfAKilledCopyDoesNotBlockTheNextStart)
{
    QTemporaryDir users;
    OtherCopy crashed(users.filePath(QStringLiteral("first")));
    if (crashed.answer() == "refused")
        GTEST_SKIP() << "a terminal runs on this PC and holds " << qPrintable(SingleInstance::lockLocation());
    ASSERT_EQ(crashed.answer(), "taken");
    crashed.kill();

    SingleInstance next;
    EXPECT_TRUE(next.acquire());
    EXPECT_EQ(OtherCopy(users.filePath(QStringLiteral("second"))).answer(), "refused");
}

// The lock file one user's copy leaves behind (made under a strict umask, then given up as by a
// crash) is opened and tested by another user's copy, in both directions.
TEST(SingleInstance, AnotherUsersCopyTestsAndTakesTheSameLock)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "starting a copy as another user needs root";
    const QString lockName = QStringLiteral("mes-terminal-test-%1").arg(getpid());
    const auto removeLockFile = qScopeGuard([&] { QFile::remove(SingleInstance::lockLocation(lockName)); });
    QTemporaryDir users;
    const QString otherUsersFolder = users.filePath(QStringLiteral("nobody"));

    const mode_t previousMask = umask(077);
    {
        SingleInstance madeHere(lockName);
        ASSERT_TRUE(madeHere.acquire());
    }
    umask(previousMask);

    {
        OtherCopy otherUser(otherUsersFolder, lockName, kNobody);
        EXPECT_EQ(otherUser.answer(), "taken");
        SingleInstance here(lockName);
        EXPECT_FALSE(here.acquire());
    }
    SingleInstance here(lockName);
    ASSERT_TRUE(here.acquire());
    EXPECT_EQ(OtherCopy(otherUsersFolder, lockName, kNobody).answer(), "refused");
}

} // namespace
