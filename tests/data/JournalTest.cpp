#include "data/Journal.h"

#include "data/Clock.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using State = JournalEntry::State;

JournalEntry entry(const char* kind, const char* row, int good)
{
    JournalEntry e;
    e.terminalIp = QStringLiteral("10.0.0.21");
    e.madeAt = QDateTime(QDate(2026, 12, 15), QTime(23, 59, 58, 120));
    e.employeeNo = QStringLiteral("E1003");
    e.kind = QString::fromUtf8(kind);
    e.opSeqSub = QString::fromUtf8(row);
    e.payload = {{QStringLiteral("good"), good}, {QStringLiteral("name"), QStringLiteral("프론트 범퍼")}};
    return e;
}

// Entries keep their order and every field across a new run of the terminal; marking one applied or
// refused takes it out of the waiting ones, a refused one keeps its reason.
TEST(JournalTest, EntriesKeepTheirOrderAndFieldsAcrossRunsUntilMarked)
{
    QTemporaryDir dir;
    SystemClock clock;
    const ErrorLog log(dir.path(), clock);
    qint64 first = 0;
    {
        Journal journal(dir.path(), log);
        ASSERT_TRUE(journal.isOpen());
        const std::optional<qint64> a = journal.append(entry("count", "20261215002001001", 120));
        const std::optional<qint64> b = journal.append(entry("defects", "20261215002001001", 3));
        const std::optional<qint64> c = journal.append(entry("save", "20261215002001001", 150));
        ASSERT_TRUE(a && b && c);
        EXPECT_LT(*a, *b);
        EXPECT_LT(*b, *c);
        first = *a;
        EXPECT_TRUE(journal.markApplied(*a));
    }
    Journal journal(dir.path(), log);
    EXPECT_EQ(journal.count(State::Waiting), 2);
    QList<JournalEntry> waiting = journal.entries(State::Waiting);
    ASSERT_EQ(waiting.size(), 2);
    EXPECT_EQ(waiting[0].kind, QStringLiteral("defects"));
    EXPECT_EQ(waiting[1].kind, QStringLiteral("save"));
    const JournalEntry& save = waiting[1];
    EXPECT_EQ(save.terminalIp, QStringLiteral("10.0.0.21"));
    EXPECT_EQ(save.madeAt, QDateTime(QDate(2026, 12, 15), QTime(23, 59, 58, 120)));
    EXPECT_EQ(save.employeeNo, QStringLiteral("E1003"));
    EXPECT_EQ(save.opSeqSub, QStringLiteral("20261215002001001"));
    EXPECT_EQ(save.payload.value(QStringLiteral("good")).toInt(), 150);
    EXPECT_EQ(save.payload.value(QStringLiteral("name")).toString(), QStringLiteral("프론트 범퍼"));

    EXPECT_TRUE(journal.markRefused(waiting[0].sequence, QStringLiteral("다른 단말기에서 작업이 종료되었습니다.")));
    EXPECT_EQ(journal.count(State::Waiting), 1);
    const QList<JournalEntry> refused = journal.entries(State::Refused);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0].refusal, QStringLiteral("다른 단말기에서 작업이 종료되었습니다."));
    EXPECT_EQ(journal.entries(State::Applied).value(0).sequence, first);
    // A new entry follows every earlier one, also those marked; texts that are not there are kept empty.
    JournalEntry bare = entry("count", "20261215002001001", 160);
    bare.terminalIp = QString();
    bare.employeeNo = QString();
    const std::optional<qint64> next = journal.append(bare);
    ASSERT_TRUE(next);
    EXPECT_GT(*next, save.sequence);
    EXPECT_EQ(journal.entries(State::Waiting).last().terminalIp, QString());
}

// A journal that cannot be written answers no sequence number: the caller must not say the action
// waits, and the error log says why.
TEST(JournalTest, AJournalThatCannotBeWrittenTakesNoEntry)
{
    QTemporaryDir dir;
    SystemClock clock;
    const ErrorLog log(dir.path(), clock);
    Journal journal(dir.filePath(QStringLiteral("no/such/folder")), log);
    EXPECT_FALSE(journal.isOpen());
    EXPECT_FALSE(journal.append(entry("count", "20261215002001001", 1)));
    EXPECT_EQ(journal.count(State::Waiting), 0);
    QFile errors(log.fileFor(clock.now()));
    ASSERT_TRUE(errors.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(errors.readAll()).contains(QStringLiteral("journal.db")));
}

} // namespace
