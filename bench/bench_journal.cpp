// The journal write a day report action waits for while the database cannot be reached: a job end's
// entry (the running job and 20 lots) appended to the journal on the disk (synchronous=FULL), beside
// its floor, the same bytes appended to a plain file and flushed to the disk. And the replay of 1,000
// waiting defect entries of a demo job (MES_BENCH_ENGINE=Sqlite or Postgres) beside the same 1,000
// entries made online.
#include "BenchRun.h"
#include "data/Clock.h"
#include "data/ErrorLog.h"
#include "data/Journal.h"
#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "GeneratedRows.h"
#include "production/JobJournal.h"
#include "terminal/JobHandOver.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

JournalEntry jobEndEntry()
{
    RunningJob job;
    job.opSeqSub = QStringLiteral("20261215002001001");
    job.seq = QStringLiteral("20261215002001");
    job.productCode = QStringLiteral("SF2001");
    job.productName = QStringLiteral("프론트 범퍼 커버 (사출)");
    job.equipmentCode = QStringLiteral("R002");
    job.good = 1'520;
    job.bad = 12;
    job.produced = 1'532;
    JobSaveRequest request;
    request.equipmentCode = job.equipmentCode;
    request.now = QDateTime(QDate(2026, 12, 15), QTime(19, 58));
    request.userId = QStringLiteral("E1003");
    for (int lot = 0; lot < 20; ++lot)
        request.lots.append({QStringLiteral("RM%1").arg(3000 + lot % 10), QStringLiteral("L-2612-%1").arg(lot), 12.5});
    JournalEntry entry = saveEntry(job, request);
    entry.terminalIp = QStringLiteral("10.0.0.21");
    return entry;
}

void BM_JournalAppend(benchmark::State& state)
{
    QTemporaryDir folder;
    SystemClock clock;
    const ErrorLog log(folder.path(), clock);
    Journal journal(folder.path(), log);
    const JournalEntry entry = jobEndEntry();
    for (auto _ : state) {
        if (!journal.append(entry)) {
            state.SkipWithError("the journal took no entry");
            return;
        }
    }
}

void BM_FileAppendFlushed(benchmark::State& state)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("plain")));
    if (!file.open(QIODevice::Append)) {
        state.SkipWithError("the file does not open");
        return;
    }
    const QByteArray bytes = QJsonDocument(jobEndEntry().payload).toJson(QJsonDocument::Compact);
    for (auto _ : state) {
        file.write(bytes);
        file.flush();
        ::fsync(file.handle());
    }
}

constexpr int kEntries = 1000;

// The demo plant's job 002 on the chosen engine, its defects entered 1,000 times over.
struct DefectRun {
    DefectRun() : database(chosenBenchEngine()), terminal(database), log(folder.path(), terminal.clock)
    {
        ready = createSchema(terminal.db) &&
                seedDemoPlant(terminal.db, {QStringLiteral("127.0.0.1"), terminal.clock.today()});
        job = loadRunningJob(terminal.db,
                             {QStringLiteral("PR10"), QStringLiteral("R002"), QStringLiteral("20261215002001"),
                              QStringLiteral("MD-86511-01"), QStringLiteral("20261215002001")},
                             QStringLiteral("bench"));
        ready = ready && job.isLoaded();
    }
    QList<DefectLine> lines(int i) const { return {{QStringLiteral("BD04"), 1 + i % 50, {}}}; }

    QTemporaryDir folder;
    TestDatabase database;
    TestTerminal terminal;
    ErrorLog log;
    RunningJob job;
    bool ready = false;
};

void BM_ReplayOfWaitingDefects(benchmark::State& state)
{
    DefectRun run;
    if (!run.ready)
        return state.SkipWithError("the demo plant was not made");
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir journalFolder;
        Journal journal(journalFolder.path(), run.log);
        for (int i = 0; i < kEntries; ++i)
            journal.append(defectsEntry(run.job, run.lines(i), QStringLiteral("E1003"), run.terminal.clock.now()));
        JobJournal replaying(run.terminal.db, journal, QStringLiteral("127.0.0.1"), QStringLiteral("bench"));
        state.ResumeTiming();
        if (replaying.replay().applied != kEntries)
            return state.SkipWithError("not every entry was applied");
    }
}

void BM_SameDefectsOnline(benchmark::State& state)
{
    DefectRun run;
    if (!run.ready)
        return state.SkipWithError("the demo plant was not made");
    for (auto _ : state) {
        for (int i = 0; i < kEntries; ++i) {
            if (!saveDefects(run.terminal.db, run.job, run.lines(i), QStringLiteral("E1003"), run.terminal.clock.now(),
                             QStringLiteral("bench"))
                     .result.committed)
                return state.SkipWithError("a save failed");
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    inMilliseconds(benchmark::RegisterBenchmark("BM_JournalAppend", BM_JournalAppend))->Iterations(500);
    inMilliseconds(benchmark::RegisterBenchmark("BM_FileAppendFlushed", BM_FileAppendFlushed))->Iterations(500);
    const std::string engine = '/' + engineTestName(chosenBenchEngine());
    for (const auto& [label, function] : {std::pair{"BM_ReplayOfWaitingDefects", &BM_ReplayOfWaitingDefects},
                                          std::pair{"BM_SameDefectsOnline", &BM_SameDefectsOnline}})
        inMilliseconds(benchmark::RegisterBenchmark((label + engine).c_str(), function))->Iterations(3);
    return runBenchmarks();
}
