// The journal write a day report action waits for while the database cannot be reached: a job end's
// entry (the running job and 20 lots) appended to the journal on the disk (synchronous=FULL), beside
// its floor, the same bytes appended to a plain file and flushed to the disk.
#include "BenchRun.h"
#include "data/Clock.h"
#include "data/ErrorLog.h"
#include "data/Journal.h"
#include "production/JobJournal.h"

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    inMilliseconds(benchmark::RegisterBenchmark("BM_JournalAppend", BM_JournalAppend))->Iterations(500);
    inMilliseconds(benchmark::RegisterBenchmark("BM_FileAppendFlushed", BM_FileAppendFlushed))->Iterations(500);
    return runBenchmarks();
}
