#include "production/JobJournal.h"

#include "production/DayReportFixture.h"
#include "production/JobChanges.h"
#include "production/LedgerCheck.h"

#include <QTemporaryDir>

namespace {

// Today's job 002 (SF2001, 120 good and 3 defective saved), entered and saved while the database
// could not be reached: a terminal whose connection opens nothing stands for the outage, and the
// same journal is replayed on the plant's database afterwards.
class JobJournalTest : public DemoPlantFixture {
protected:
    void SetUp() override
    {
        DemoPlantFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        job = loadRunningJob(terminal.db, toJobHandOver(demojob::kToday002), QStringLiteral("test"));
        ASSERT_TRUE(job.isLoaded());
    }

    // The defects and the middle save made offline: 5 of BD04, then 150 good with one lot.
    void workOffline()
    {
        JobJournal offline(unreachable, journal, kIp, QStringLiteral("test"));
        const QList<DefectLine> defects{{QStringLiteral("BD04"), 5, {}}};
        EXPECT_EQ(offline.run(defectsEntry(job, defects, QStringLiteral("E1003"), terminal.clock.now()),
                              [&] {
                                  return saveDefects(unreachable, job, defects, QStringLiteral("E1003"),
                                                     terminal.clock.now(), QStringLiteral("test"))
                                      .result.committed;
                              }),
                  ActionOutcome::Waiting);
        job.bad = 5;
        job.good = 150;
        job.produced = 155;
        EXPECT_EQ(offline.run(saveEntry(job, middleSave()),
                              [&] {
                                  return saveJob(unreachable, job, middleSave(), QStringLiteral("test")).result.committed;
                              }),
                  ActionOutcome::Waiting);
    }
    JobSaveRequest middleSave() const
    {
        return {false,
                QStringLiteral("R002"),
                {{QStringLiteral("FG1004"), QStringLiteral("L-2611-01"), 60}},
                terminal.clock.now(),
                QStringLiteral("E1003"),
                std::nullopt};
    }
    // What the job's rows hold: its counts, its defects, its lot history and ledger rows.
    QStringList rowsOfTheJob()
    {
        const auto count = [&](const char* sql) {
            return value(QString::fromLatin1(sql), {QStringLiteral("20261215002001")}).toString();
        };
        return {count("SELECT qty FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"),
                count("SELECT bad_qty FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"),
                count("SELECT COUNT(*) FROM P_BADQTY WHERE op_seq_sub = ?"),
                count("SELECT COUNT(*) FROM S_LOT_HISTORY WHERE ipgo_no_sub = ?"),
                count("SELECT COUNT(*) FROM S_PRODUCT_STORE WHERE ipgo_no_sub = ?")};
    }

    QTemporaryDir folder;
    Database unreachable{{DbEngine::Sqlite, {}, {}, {}, {}, {}, QStringLiteral("/no/such/folder/plant.db")},
                         terminal.notifier, terminal.log};
    Journal journal{folder.path(), terminal.log};
    RunningJob job;
};

// Entries made while the database could not be reached are told nowhere but in the journal; once it
// answers they are written in their order, once: a replay of entries already written (the terminal
// went down between a commit and its mark) finds them in the rows and writes nothing again.
TEST_P(JobJournalTest, WaitingEntriesAreWrittenOnceInTheirOrder)
{
    const QStringList before = rowsOfTheJob();
    workOffline();
    EXPECT_TRUE(terminal.notifier.shown.isEmpty()) << terminal.notifier.texts().join(u'|').toStdString();
    EXPECT_TRUE(terminal.notifier.questions.isEmpty()) << "no reconnect question for a kept action";
    EXPECT_EQ(rowsOfTheJob(), before);
    const QList<JournalEntry> kept = journal.entries(JournalEntry::State::Waiting);
    ASSERT_EQ(kept.size(), 2);

    JobJournal online(terminal.db, journal, kIp, QStringLiteral("test"));
    const JobJournal::Replay replayed = online.replay();
    EXPECT_EQ(replayed.applied, 2);
    EXPECT_EQ(replayed.refused, 0);
    EXPECT_TRUE(replayed.reachable);
    EXPECT_EQ(online.waiting(), 0);
    const QStringList after = rowsOfTheJob();
    EXPECT_EQ(after.mid(0, 3), QStringList({"150", "5", "1"})) << "the counts, and the one row of BD04 at 5";
    const std::optional<QList<LedgerMismatch>> mismatches = findLedgerMismatches(terminal.db, QStringLiteral("test"));
    ASSERT_TRUE(mismatches);
    EXPECT_TRUE(mismatches->isEmpty());

    for (const JournalEntry& entry : kept) // as if never marked
        ASSERT_TRUE(journal.append(entry));
    const JobJournal::Replay again = online.replay();
    EXPECT_EQ(again.applied, 2);
    EXPECT_EQ(again.refused, 0);
    EXPECT_EQ(rowsOfTheJob(), after) << "nothing written twice";
}

// An entry that can no longer apply (the job cancelled at another terminal meanwhile) is kept with
// its reason and writes nothing; an action made while entries wait goes after them.
TEST_P(JobJournalTest, AnEntryThatCanNoLongerApplyIsKeptWithItsReason)
{
    workOffline();
    ASSERT_TRUE(cancelRunningJob(terminal.db, loadRunningJob(terminal.db, toJobHandOver(demojob::kToday002),
                                                             QStringLiteral("test")),
                                 QStringLiteral("test"))
                    .committed);
    JobJournal online(terminal.db, journal, kIp, QStringLiteral("test"));
    const JobJournal::Replay replayed = online.replay();
    EXPECT_EQ(replayed.applied + replayed.refused, 2);
    const QList<JournalEntry> refused = journal.entries(JournalEntry::State::Refused);
    ASSERT_FALSE(refused.isEmpty());
    EXPECT_EQ(refused.last().kind, journalkind::kSave);
    EXPECT_EQ(refused.last().refusal, kJobChangedElsewhere);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM S_LOT_HISTORY WHERE ipgo_no_sub = '20261215002001'")).toInt(),
              0);
}

// With the database back, an action runs at once, after what still waited.
TEST_P(JobJournalTest, AnActionMadeWhileEntriesWaitGoesAfterThem)
{
    JobJournal offline(unreachable, journal, kIp, QStringLiteral("test"));
    const QList<DefectLine> first{{QStringLiteral("BD04"), 5, {}}};
    ASSERT_EQ(offline.run(defectsEntry(job, first, QStringLiteral("E1003"), terminal.clock.now()),
                          [&] {
                              return saveDefects(unreachable, job, first, QStringLiteral("E1003"),
                                                 terminal.clock.now(), QStringLiteral("test"))
                                  .result.committed;
                          }),
              ActionOutcome::Waiting);
    JobJournal online(terminal.db, journal, kIp, QStringLiteral("test"));
    const QList<DefectLine> second{{QStringLiteral("BD04"), 7, {}}};
    EXPECT_EQ(online.run(defectsEntry(job, second, QStringLiteral("E1003"), terminal.clock.now()),
                         [&] {
                             return saveDefects(terminal.db, job, second, QStringLiteral("E1003"),
                                                terminal.clock.now(), QStringLiteral("test"))
                                 .result.committed;
                         }),
              ActionOutcome::Done);
    EXPECT_EQ(online.waiting(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT bad_qty FROM P_BADQTY WHERE op_seq_sub = '20261215002001' AND"
                                   " processbad_code = 'BD04'"))
                  .toInt(),
              7)
        << "the later entry's count stands";
}

INSTANTIATE_TEST_SUITE_P(Engines, JobJournalTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
