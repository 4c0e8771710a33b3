// One terminal of the save race: on its own connection it middle-saves and ends the jobs it is
// given, over and over until its time is up, each save consuming the lots the day report would
// allocate of the components every terminal draws from. It prints "saved <production row> <good count>" for every
// committed save, "refused <production row>" for a refusal, and ends with "failed <n>" (0 when no save failed).
//
// job_save_worker <engine: sqlite|postgres> <sqlite file | postgres database> <seconds> <seq>...
#include "data/Clock.h"
#include "data/Database.h"
#include "data/ErrorLog.h"
#include "data/SqlDialect.h"
#include "fixtures/RecordingNotifier.h"
#include "production/JobSave.h"
#include "production/LotAllocation.h"
#include "production/RunningJob.h"
#include "terminal/JobHandOver.h"
#include "terminal/SignInState.h"
#include "workorders/JobStart.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

ConnectionSettings settingsFrom(const QString& engine, const QString& database)
{
    ConnectionSettings settings;
    if (engine == QStringLiteral("sqlite")) {
        settings.engine = DbEngine::Sqlite;
        settings.sqliteFile = database;
        settings.dbName = QStringLiteral("MES_VELK");
        return settings;
    }
    const auto env = [](const char* name, const char* fallback) {
        const QByteArray value = qgetenv(name);
        return value.isEmpty() ? QString::fromLatin1(fallback) : QString::fromLocal8Bit(value);
    };
    settings.engine = DbEngine::Postgres;
    settings.server = env("MES_TEST_PG_HOST", "127.0.0.1") + u',' + env("MES_TEST_PG_PORT", "5432");
    settings.user = env("MES_TEST_PG_USER", "postgres");
    settings.password = env("MES_TEST_PG_PASSWORD", "");
    settings.dbName = database;
    return settings;
}

// The running production row of a work order, found again after every save.
QString runningRowOf(Database& db, const QString& seq)
{
    return db
        .QueryValue({QStringLiteral("SELECT op_seq_sub FROM P_SANGSAN_MASTER WHERE seq = ? ORDER BY idx DESC"), {seq}},
                    QStringLiteral("race"))
        .toString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: job_save_worker engine database seconds seq...\n");
        return 2;
    }
    QTemporaryDir logs;
    RecordingNotifier notifier;
    SystemClock clock;
    ErrorLog log(logs.path(), clock);
    Database db(settingsFrom(args[1], args[2]), notifier, log);
    if (!db.ConnectDb())
        return 1;

    const QDeadlineTimer deadline(args[3].toInt() * 1000);
    const QStringList orders = args.mid(4);
    SignInState signIn;
    signIn.gEmployeeNo = QStringLiteral("E1001");
    int failed = 0;
    QElapsedTimer sinceEnd;
    sinceEnd.start();
    for (int round = 0; !deadline.hasExpired(); ++round) {
        const QString seq = orders[round % orders.size()];
        const QString opSeqSub = runningRowOf(db, seq);
        JobHandOver handOver{QStringLiteral("PR10"), QString(), seq, QString(), opSeqSub};
        handOver.equipmentCode =
            db.QueryValue(
                  {QStringLiteral("SELECT equipment_code FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"), {opSeqSub}},
                  QStringLiteral("race"))
                .toString();
        RunningJob job = loadRunningJob(db, handOver, QStringLiteral("race"));
        if (!job.isLoaded())
            continue;
        const int more = QRandomGenerator::global()->bounded(5, 20);
        job.good += more;
        job.produced = job.good + job.bad;
        // Now and then an end, and the order's next job: each takes a production number of the day,
        // and a day has 999. At most one end a second, however fast the machine saves.
        const bool end = round % 100 == 99 && sinceEnd.hasExpired(1000);
        if (end)
            sinceEnd.start();
        // The lots as the day report allocates them at the count, from the stock it reads then: the
        // other terminals may draw from the same lots before this save books them.
        const QList<LotGridRow> grid = readLotGrid(db, job.productCode, job.opSeqSub, QStringLiteral("race"));
        const QString today = clock.today().toString(Qt::ISODate);
        const QList<LotGridRow> allocated =
            allocateLots(grid, productionIncrement(job),
                         lotLookup(readLotStock(db, componentsOf(grid), today, QStringLiteral("race"))));
        const JobSaveRequest request{end,         job.equipmentCode,       consumedLotsOf(allocated),
                                     clock.now(), QStringLiteral("E1001"), std::nullopt};
        const JobSaveResult saved = saveJob(db, job, request, QStringLiteral("race"));
        if (saved.result.committed) {
            std::printf("saved %s %d\n", qPrintable(job.opSeqSub), int(job.good));
            // An ended order goes on with its next job, as the list's continue does.
            if (end) {
                const TxResult next = continueJob(db, seq, signIn, clock, QStringLiteral("race")).result;
                if (!next.committed) {
                    ++failed;
                    std::printf("error %s %s %s\n", qPrintable(seq), qPrintable(next.refusal),
                                qPrintable(notifier.texts().join(u' ')));
                }
            }
        } else if (!saved.result.refusal.isEmpty())
            std::printf("refused %s\n", qPrintable(job.opSeqSub));
        else {
            ++failed;
            // What the database said, for the test's report.
            std::printf("error %s %s\n", qPrintable(job.opSeqSub), qPrintable(notifier.texts().join(u' ')));
        }
        std::fflush(stdout);
    }
    std::printf("failed %d\n", failed);
    return failed == 0 ? 0 : 3;
}
