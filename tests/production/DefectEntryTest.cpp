#include "production/DefectEntry.h"

#include "production/DowntimeEntry.h"
#include "production/EntryFixture.h"

#include <barrier>
#include <thread>

namespace {

// The defect codes of 사출 (PR10), the process of the demo job.
const QStringList kInjectionDefects{"BD01", "BD02", "BD03", "BD04", "BD05", "BD06", "BD10", "BD11", "BD13"};

class DefectEntry : public EntryTest {
protected:
    // A line for every code of the process: the given quantities, 0 for the others.
    static QList<DefectLine> lines(const QMap<QString, int>& qty, const QString& remark = QStringLiteral(""))
    {
        QList<DefectLine> all;
        for (const QString& code : kInjectionDefects)
            all.append({code, qty.value(code), remark});
        return all;
    }
    DefectSave save(const QList<DefectLine>& lines)
    {
        return saveDefects(terminal.db, job, lines, signIn.gEmployeeNo, terminal.clock.now(), QStringLiteral("test"));
    }
    QString idxOf(const char* code)
    {
        return value(QStringLiteral("SELECT idx FROM P_BADQTY WHERE op_seq_sub = ? AND processbad_code = ?"),
                     {job.opSeqSub, QString::fromUtf8(code)})
            .toString();
    }
};

// Each save leaves one row per code with a quantity and none for a code at 0, and the sum of
// every line becomes the job's defective count, whatever was stored before; the production row
// keeps what its last save booked.
TEST_P(DefectEntry, SavesOneRowPerCodeAndTheTotalIsWhatAReloadShows)
{
    ASSERT_EQ(storedDefects(), (QMap<QString, int>{{"BD04", 3}}));
    const struct {
        QMap<QString, int> entered;
        QMap<QString, int> stored;
        int total;
    } steps[] = {
        {{{"BD01", 5}, {"BD02", 2}}, {{"BD01", 5}, {"BD02", 2}}, 7},  // BD04 back to 0: deleted
        {{{"BD01", 4}, {"BD11", 6}}, {{"BD01", 4}, {"BD11", 6}}, 10}, // updated, deleted, inserted
        {{{"BD01", 4}, {"BD11", 6}}, {{"BD01", 4}, {"BD11", 6}}, 10}, // saved again unchanged
        {{}, {}, 0},
    };
    QString firstBd01;
    for (const auto& step : steps) {
        const DefectSave saved = save(lines(step.entered));
        ASSERT_TRUE(saved.result.committed) << terminal.notifier.texts().join(u'|').toStdString();
        EXPECT_EQ(saved.total, step.total);
        EXPECT_EQ(storedDefects(), step.stored);
        EXPECT_EQ(reloadedDefectCount(), step.total);
        EXPECT_EQ(savedDefectCount(), 3) << "booked by the next save, with its material";
        if (step.stored.contains(QStringLiteral("BD01"))) {
            firstBd01 = firstBd01.isEmpty() ? idxOf("BD01") : firstBd01;
            EXPECT_EQ(idxOf("BD01"), firstBd01) << "a changed quantity updates the row it has";
        }
    }
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(bad_qty) FROM P_SANGSAN_MASTER WHERE seq = ? AND op_seq_sub <> ?"),
                    {job.seq, job.opSeqSub})
                  .toInt(),
              0)
        << "no other production row of the order changed";
}

TEST_P(DefectEntry, ANewRowCarriesTheJobTheWorkerAndTheTime)
{
    ASSERT_TRUE(save(lines({{"BD03", 8}}, QStringLiteral("게이트 부위"))).result.committed);
    Rows row;
    ASSERT_TRUE(terminal.db.OpenRows(
        {QStringLiteral("SELECT prod_no, seq, op_seq, op_seq_sub, bad_qty, process_code, equipment_code, bigo,"
                        " product_code, employee_no, last_date, last_time, user_id FROM P_BADQTY"
                        " WHERE processbad_code = ? AND op_seq_sub = ?"),
         {QStringLiteral("BD03"), job.opSeqSub}},
        QStringLiteral("test"), row));
    QStringList actual;
    for (const QVariant& v : row.rows.first())
        actual << (v.isNull() ? QStringLiteral("NULL") : v.toString());
    EXPECT_EQ(actual, (QStringList{"", "", "20261215002", "20261215002001", "8", "PR10", "R002", "게이트 부위",
                                   "SF2001", "E1001", "2026-12-15", "093000", "E1001"}));
}

// Rows of codes the dialog does not list (no longer registered for the process) stay and count:
// the total the screen takes is what a reload reads.
TEST_P(DefectEntry, RowsOfCodesNotListedStayAndCount)
{
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM B_PROCESSBAD1 WHERE process_code = 'PR10'")));
    Rows listed;
    ASSERT_TRUE(terminal.db.OpenQuery(defectListQuery(terminal.db.dialect(), job), listed));
    ASSERT_TRUE(listed.isEmpty());
    const DefectSave saved = save({});
    ASSERT_TRUE(saved.result.committed);
    EXPECT_EQ(saved.total, 3);
    EXPECT_EQ(reloadedDefectCount(), 3);
    EXPECT_EQ(storedDefects(), (QMap<QString, int>{{"BD04", 3}})) << "rows of codes not listed stay";
}

// Two rows of one code, as older terminals left them, list as one with both quantities; the next
// save leaves a single row.
TEST_P(DefectEntry, TwoRowsOfOneCodeListAsOneAndSaveAsOne)
{
    ASSERT_TRUE(save(lines({{"BD04", 3}})).result.committed);
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO P_BADQTY (op_seq_sub, processbad_code, bad_qty, bigo) VALUES (?, ?, 2, "
                            "'야간 추가')"),
             {job.opSeqSub, QStringLiteral("BD04")}));
    Rows listed;
    ASSERT_TRUE(terminal.db.OpenQuery(defectListQuery(terminal.db.dialect(), job), listed));
    QMap<QString, int> shown;
    for (qsizetype r = 0; r < listed.size(); ++r)
        shown[listed.value(r, defectcolumn::kCode).toString()] += listed.value(r, defectcolumn::kQty).toInt();
    EXPECT_EQ(listed.size(), kInjectionDefects.size());
    EXPECT_EQ(shown.value(QStringLiteral("BD04")), 5);

    ASSERT_TRUE(save(lines({{"BD04", 5}})).result.committed);
    EXPECT_EQ(stored(QStringLiteral("P_BADQTY"), QStringLiteral("processbad_code"), QStringLiteral("bad_qty")).rows,
              (QMap<QString, int>{{"BD04", 1}}));
    EXPECT_EQ(storedDefects(), (QMap<QString, int>{{"BD04", 5}}));
}

INSTANTIATE_TEST_SUITE_P(Engines, DefectEntry, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

// Two terminals, each on its own connection, save the same job's defects and downtime at the same
// moment, round after round, each from a list read before the other saved: every save commits, and
// no code ever has two rows for the production row.
TEST(CodeEntryConcurrency, TwoTerminalsSavingOneJobNeverLeaveTwoRowsOfOneCode)
{
    for (DbEngine engine : availableEngines()) {
        SCOPED_TRACE(engineTestName(engine));
        TestDatabase database(engine);
        TestTerminal plant(database);
        ASSERT_TRUE(createSchema(plant.db));
        ASSERT_TRUE(seedDemoPlant(plant.db, {QStringLiteral("127.0.0.1"), plant.clock.today()}));
        const RunningJob job = loadRunningJob(plant.db, toJobHandOver(demojob::kToday002), QStringLiteral("test"));
        ASSERT_TRUE(job.isLoaded());

        constexpr int kRounds = 30;
        TxResult defectSaves[kRounds][2];
        TxResult downtimeSaves[kRounds][2];
        std::barrier sync(3);
        const auto terminalRun = [&](int t) {
            TestTerminal terminal(database);
            const QString user = QStringLiteral("E100%1").arg(t + 1);
            for (int round = 0; round < kRounds; ++round) {
                sync.arrive_and_wait();
                defectSaves[round][t] = saveDefects(terminal.db, job, {{QStringLiteral("BD01"), 5 + t, {}}}, user,
                                                    terminal.clock.now(), QStringLiteral("test"))
                                            .result;
                downtimeSaves[round][t] = saveDowntime(terminal.db, job, {{QStringLiteral("BG01"), 10 + t}}, user,
                                                       terminal.clock.now(), QStringLiteral("test"));
                sync.arrive_and_wait();
            }
        };
        std::thread first(terminalRun, 0);
        std::thread second(terminalRun, 1);

        const auto count = [&](const QString& sql) {
            return plant.db.QueryValue({sql, {job.opSeqSub}}, QStringLiteral("test")).toInt();
        };
        for (int round = 0; round < kRounds; ++round) {
            // Every round starts with nothing stored for the two codes.
            EXPECT_TRUE(
                plant.db.ExecSqlList({{QStringLiteral("DELETE FROM P_BADQTY WHERE op_seq_sub = ?"), {job.opSeqSub}},
                                      {QStringLiteral("DELETE FROM P_BIGADONG WHERE op_seq_sub = ?"), {job.opSeqSub}}},
                                     QStringLiteral("test")));
            sync.arrive_and_wait();
            sync.arrive_and_wait();
            for (int t = 0; t < 2; ++t) {
                EXPECT_TRUE(defectSaves[round][t].committed) << "round " << round;
                EXPECT_TRUE(downtimeSaves[round][t].committed) << "round " << round;
            }
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM P_BADQTY WHERE op_seq_sub = ?")), 1)
                << "round " << round;
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM P_BIGADONG WHERE op_seq_sub = ?")), 1)
                << "round " << round;
        }
        first.join();
        second.join();
    }
}

} // namespace
