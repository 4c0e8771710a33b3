#include "machinelink/MachineLink.h"

#include "data/Clock.h"
#include "data/ErrorLog.h"
#include "machinelink/LinkStateFile.h"
#include "machinelink/MachineLinks.h"
#include "fixtures/SimulatedPress.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Kind = LinkStatus::Kind;

constexpr int kWaitMs = 5000;
const QString kJob = QStringLiteral("W2612150001-010-01");

template <typename Condition> bool waitFor(Condition condition, int ms = kWaitMs)
{
    return QTest::qWaitFor(condition, ms);
}

class PressLinkTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // A press polled every 100 ms that counts as stopped after one second without a shot.
    LinkSettings settingsFor(quint16 pressPort, const QString& code = QStringLiteral("R001")) const
    {
        LinkSettings settings;
        settings.equipmentCode = code;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = pressPort;
        settings.shotCounter = {ModbusPoint::Table::HoldingRegister, 100};
        settings.pollMs = 100;
        settings.stopSeconds = 1;
        return settings;
    }
    QString stateFile(const QString& code = QStringLiteral("R001")) const
    {
        return QDir(dir.path()).filePath(QStringLiteral("machinelink-%1.json").arg(code));
    }
    static bool connected(const MachineLink& link) { return link.status().kind == Kind::Connected; }
    QString errorLogText() const
    {
        QFile file(ErrorLog(dir.path(), clock).fileFor(clock.now()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir dir;
    SystemClock clock;
    quint16 port = freePort();
    SimulatedPress press;
};

TEST_F(PressLinkTest, CountsTheShotsOfTheBegunJobOnlyAndKeepsThemInTheStateFile)
{
    ASSERT_TRUE(press.start({port}, {QStringLiteral("hr:100=500")})) << press.problem().toStdString();
    MachineLink link(settingsFor(port), stateFile(), clock);
    EXPECT_EQ(linkStatusText(link.status()), QStringLiteral("설비 연결: 꺼짐"));
    link.start();
    ASSERT_TRUE(waitFor([&] { return connected(link); }));
    EXPECT_EQ(linkStatusText(link.status()), QStringLiteral("설비 연결: 정상"));

    // Shots between jobs belong to no job; the job counts from the reading at its start.
    ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {510}));
    QTest::qWait(300);
    link.beginJob(kJob, 40);
    EXPECT_EQ(link.jobShots(), 0);
    ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {517}));
    ASSERT_TRUE(waitFor([&] { return link.jobShots() == 7; })) << link.jobShots();
    link.markSaved(5);
    EXPECT_EQ(link.unsavedShots(), 2);

    // Written on the link's own thread: the file follows soon after.
    ASSERT_TRUE(waitFor([&] { return readLinkState(stateFile()).state.savedShots == 5; }));
    const LinkStateRead stored = readLinkState(stateFile());
    ASSERT_EQ(stored.outcome, LinkStateRead::Outcome::Read) << stored.problem.toStdString();
    EXPECT_EQ(stored.state.opSeqSub, kJob);
    EXPECT_EQ(stored.state.unitsBefore, 40);
    EXPECT_EQ(stored.state.shots, 7);
    EXPECT_EQ(stored.state.savedShots, 5);
    ASSERT_TRUE(stored.state.counter.trusted);
    EXPECT_EQ(stored.state.counter.trusted->value, 517u);

    link.endJob();
    EXPECT_TRUE(waitFor([&] { return !QFile::exists(stateFile()); }));
    ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {530}));
    QTest::qWait(300);
    EXPECT_EQ(link.jobShots(), 0);
    EXPECT_TRUE(link.jobOpSeqSub().isEmpty());
}

TEST_F(PressLinkTest, ReadsEachCounterLayoutAcrossWordsAndWraps)
{
    const struct {
        const char* name;
        ModbusPoint counter;
        int bits;
        bool lowWordFirst;
        QList<int> before, after, movedOn; // a lower reading counts once the counter moves on from it
        qint64 shots;
    } cases[] = {
        {"16-bit holding register wrapping",
         {ModbusPoint::Table::HoldingRegister, 100},
         16,
         false,
         {65530},
         {4},
         {5},
         11},
        {"32-bit input register, low word first, into the high word",
         {ModbusPoint::Table::InputRegister, 40},
         32,
         true,
         {65530, 0},
         {4, 1},
         {5, 1},
         11},
        {"32-bit holding registers, high word first, wrapping",
         {ModbusPoint::Table::HoldingRegister, 200},
         32,
         false,
         {0xFFFF, 0xFFFD},
         {0, 3},
         {0, 4},
         7},
    };
    ASSERT_TRUE(press.start({port})) << press.problem().toStdString();
    for (const auto& c : cases) {
        const QString table =
            c.counter.table == ModbusPoint::Table::InputRegister ? QStringLiteral("ir") : QStringLiteral("hr");
        ASSERT_TRUE(press.set(0, table, c.counter.address, c.before)) << c.name;
        LinkSettings settings = settingsFor(port);
        settings.shotCounter = c.counter;
        settings.counterBits = c.bits;
        settings.lowWordFirst = c.lowWordFirst;
        MachineLink link(settings, QString(), clock);
        link.start();
        ASSERT_TRUE(waitFor([&] { return connected(link); })) << c.name;
        link.beginJob(kJob, 0);
        ASSERT_TRUE(press.set(0, table, c.counter.address, c.after)) << c.name;
        QTest::qWait(300);
        ASSERT_TRUE(press.set(0, table, c.counter.address, c.movedOn)) << c.name;
        EXPECT_TRUE(waitFor([&] { return link.jobShots() == c.shots; })) << c.name << ": " << link.jobShots();
        QTest::qWait(300);
        EXPECT_EQ(link.jobShots(), c.shots) << c.name;
    }
}

TEST_F(PressLinkTest, CavitiesComeFromTheirRegisterWhenSetUp)
{
    ASSERT_TRUE(press.start({port}, {QStringLiteral("hr:120=4")})) << press.problem().toStdString();
    LinkSettings withCavities = settingsFor(port);
    withCavities.cavities = ModbusPoint{ModbusPoint::Table::HoldingRegister, 120};
    MachineLink link(withCavities, QString(), clock);
    MachineLink without(settingsFor(port, QStringLiteral("R002")), QString(), clock);
    EXPECT_FALSE(link.cavities());
    link.start();
    without.start();
    ASSERT_TRUE(waitFor([&] { return link.cavities() == 4; }));
    ASSERT_TRUE(waitFor([&] { return connected(without); }));
    EXPECT_FALSE(without.cavities());
    // A register holding 0 names no cavities: the job's own are taken.
    ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 120, {0}));
    EXPECT_TRUE(waitFor([&] { return !link.cavities(); }));
}

TEST_F(PressLinkTest, StopsOnceAfterTheThresholdAndRunsOnceAgain)
{
    const struct {
        const char* name;
        bool flag; // a running flag (coil 10), else the counter standing still
    } cases[] = {{"running flag", true}, {"counter only", false}};
    ASSERT_TRUE(press.start({port})) << press.problem().toStdString();
    for (const auto& c : cases) {
        ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {300}));
        ASSERT_TRUE(press.set(0, QStringLiteral("co"), 10, {1}));
        LinkSettings settings = settingsFor(port);
        if (c.flag)
            settings.runningFlag = ModbusPoint{ModbusPoint::Table::Coil, 10};
        MachineLink link(settings, QString(), clock);
        QSignalSpy stopped(&link, &MachineLink::stopped);
        QSignalSpy running(&link, &MachineLink::running);
        link.start();
        ASSERT_TRUE(waitFor([&] { return connected(link); })) << c.name;

        QTest::qWait(1300); // no job: no stop
        EXPECT_EQ(stopped.count(), 0) << c.name;
        link.beginJob(kJob, 0);
        int counter = 300;
        QDateTime lastChange;                  // when the last shot (no flag) or the flag's fall was set on the press
        for (int shot = 0; shot < 5; ++shot) { // running: the flag stays up, the counter moves
            lastChange = clock.now();
            ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {++counter}));
            QTest::qWait(300);
        }
        EXPECT_EQ(stopped.count(), 0) << c.name;

        if (c.flag) {
            lastChange = clock.now();
            ASSERT_TRUE(press.set(0, QStringLiteral("co"), 10, {0}));
            ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {++counter})); // a last shot after the flag fell
        }
        ASSERT_TRUE(waitFor([&] { return stopped.count() == 1; })) << c.name;
        // Stopped since the change was read (the next poll), not since the threshold ran out.
        const QDateTime since = stopped.at(0).at(0).toDateTime();
        EXPECT_GE(since.msecsTo(clock.now()), 1000) << c.name;
        EXPECT_GE(lastChange.msecsTo(since), 0) << c.name;
        EXPECT_LT(lastChange.msecsTo(since), 800) << c.name;
        EXPECT_TRUE(link.isStopped()) << c.name;
        QTest::qWait(600);
        EXPECT_EQ(stopped.count(), 1) << c.name;
        EXPECT_EQ(running.count(), 0) << c.name;

        if (c.flag)
            ASSERT_TRUE(press.set(0, QStringLiteral("co"), 10, {1}));
        else
            ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {++counter}));
        ASSERT_TRUE(waitFor([&] { return running.count() == 1; })) << c.name;
        EXPECT_FALSE(link.isStopped()) << c.name;
        QTest::qWait(300);
        EXPECT_EQ(running.count(), 1) << c.name;
        EXPECT_EQ(stopped.count(), 1) << c.name;
    }
}

// A press that stands for less than its stop threshold opens no stop period but tells a short stop,
// and its cycles leave the stand out; through MachineLinks both reach the press history.
TEST_F(PressLinkTest, AShortStandIsAShortStopAndNoCycle)
{
    const struct {
        const char* name;
        bool flag;
    } cases[] = {{"counter only", false}, {"running flag", true}};
    ASSERT_TRUE(press.start({port})) << press.problem().toStdString();
    for (const auto& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {500}));
        ASSERT_TRUE(press.set(0, QStringLiteral("co"), 10, {1}));
        LinkSettings settings = settingsFor(port);
        settings.stopSeconds = 3;
        if (c.flag)
            settings.runningFlag = ModbusPoint{ModbusPoint::Table::Coil, 10};
        MachineLinks links({settings}, folder.path(), clock);
        MachineLink& link = *links.find(QStringLiteral("R001"));
        QSignalSpy stopped(&link, &MachineLink::stopped);
        QSignalSpy shortStops(&link, &MachineLink::shortStop);
        QSignalSpy cycles(&link, &MachineLink::cyclesSeen);
        links.startAll();
        ASSERT_TRUE(waitFor([&] { return connected(link); })) << c.name;
        link.beginJob(kJob, 0);
        int counter = 500;
        const auto shoot = [&](int shots) {
            for (int shot = 0; shot < shots; ++shot) {
                ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {++counter}));
                QTest::qWait(300);
            }
        };
        shoot(6);
        const QDateTime standFrom = clock.now();
        if (c.flag)
            ASSERT_TRUE(press.set(0, QStringLiteral("co"), 10, {0}));
        QTest::qWait(1500);
        if (c.flag)
            ASSERT_TRUE(press.set(0, QStringLiteral("co"), 10, {1}));
        const QDateTime standTo = clock.now();
        shoot(3);

        EXPECT_EQ(stopped.count(), 0) << c.name;
        ASSERT_EQ(shortStops.count(), 1) << c.name;
        const QDateTime from = shortStops.at(0).at(0).toDateTime();
        const QDateTime to = shortStops.at(0).at(1).toDateTime();
        EXPECT_NEAR(double(from.msecsTo(to)), double(standFrom.msecsTo(standTo)), 450) << c.name;
        EXPECT_NEAR(double(standFrom.msecsTo(from)), 0, 450) << c.name;
        ASSERT_TRUE(link.cycles()) << c.name;
        EXPECT_NEAR(link.cycles()->averageSeconds, 0.3, 0.08) << c.name << ": the stand is no cycle";
        qint64 seen = 0;
        for (const QList<QVariant>& signal : cycles)
            seen += signal.at(2).toLongLong();
        EXPECT_EQ(seen, 8) << c.name << ": every rise after the first";

        const QDateTime day = clock.now().addDays(-1);
        const QList<CycleBucket> buckets = links.history().cycleBuckets({QStringLiteral("R001")}, day, day.addDays(2));
        qint64 kept = 0;
        for (const CycleBucket& bucket : buckets)
            kept += bucket.cycles;
        EXPECT_EQ(kept, 8) << c.name;
        const QList<ShortStop> kepts = links.history().shortStops({QStringLiteral("R001")}, day, day.addDays(2));
        ASSERT_EQ(kepts.size(), 1) << c.name;
        EXPECT_EQ(kepts[0].opSeqSub, kJob) << c.name;
    }
}

TEST_F(PressLinkTest, PressRestartedMidJobLosesAndDoublesNoShot)
{
    ASSERT_TRUE(press.start({port}, {QStringLiteral("hr:100=1000"), QStringLiteral("co:10=1")}))
        << press.problem().toStdString();
    LinkSettings settings = settingsFor(port);
    settings.runningFlag = ModbusPoint{ModbusPoint::Table::Coil, 10};
    MachineLink link(settings, stateFile(), clock);
    QSignalSpy stopped(&link, &MachineLink::stopped);
    QSignalSpy running(&link, &MachineLink::running);
    link.start();
    ASSERT_TRUE(waitFor([&] { return connected(link); }));
    link.beginJob(kJob, 12);
    ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {1005}));
    ASSERT_TRUE(waitFor([&] { return link.jobShots() == 5; }));

    press.kill();
    ASSERT_TRUE(waitFor([&] { return link.status().kind == Kind::Stale; }));
    const QDateTime lastAnswer = link.status().lastAnswer;
    ASSERT_TRUE(lastAnswer.isValid());
    EXPECT_EQ(linkStatusText(link.status()),
              QStringLiteral("설비 연결: %1 이후 응답 없음").arg(lastAnswer.toString(QStringLiteral("hh:mm:ss"))));
    QTest::qWait(1500); // longer than the stop threshold: a lost link is no stop
    EXPECT_EQ(link.status().kind, Kind::Stale);

    // Back with the shots it made meanwhile.
    ASSERT_TRUE(press.start({port}, {QStringLiteral("hr:100=1012"), QStringLiteral("co:10=1")}))
        << press.problem().toStdString();
    ASSERT_TRUE(waitFor([&] { return connected(link); }, 10000));
    EXPECT_TRUE(waitFor([&] { return link.jobShots() == 12; })) << link.jobShots();
    QTest::qWait(500);
    EXPECT_EQ(link.jobShots(), 12);
    EXPECT_EQ(stopped.count(), 0);
    EXPECT_EQ(running.count(), 0);
    EXPECT_GT(link.status().lastAnswer, lastAnswer);
}

TEST_F(PressLinkTest, RestartedTerminalResumesTheSameJobFromItsStateFile)
{
    ASSERT_TRUE(press.start({port}, {QStringLiteral("hr:100=2000")})) << press.problem().toStdString();
    {
        MachineLink first(settingsFor(port), stateFile(), clock);
        first.start();
        ASSERT_TRUE(waitFor([&] { return connected(first); }));
        first.beginJob(kJob, 30);
        ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {2006}));
        ASSERT_TRUE(waitFor([&] { return first.jobShots() == 6; }));
        first.markSaved(4);
    }
    // The press moulds on while the terminal is down.
    ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {2009}));

    // The new terminal watches the job at once, before any day report shows it: the shots made while
    // it was down are counted, and the press standing (running flag 0) is a stop. The day report
    // beginning the same job again changes neither.
    LinkSettings withFlag = settingsFor(port);
    withFlag.runningFlag = ModbusPoint{ModbusPoint::Table::Coil, 10};
    MachineLink second(withFlag, stateFile(), clock);
    QSignalSpy stopped(&second, &MachineLink::stopped);
    EXPECT_EQ(second.jobOpSeqSub(), kJob);
    second.start();
    EXPECT_TRUE(waitFor([&] { return second.jobShots() == 9; })) << second.jobShots();
    EXPECT_TRUE(waitFor([&] { return stopped.count() == 1; }));
    second.beginJob(kJob, 34);
    QTest::qWait(300);
    EXPECT_EQ(second.jobShots(), 9);
    EXPECT_EQ(second.unsavedShots(), 5);
    EXPECT_EQ(second.unitsBefore(), 30);
    EXPECT_TRUE(second.isStopped());
    EXPECT_EQ(stopped.count(), 1);

    // Another job starts afresh from the press's present count.
    second.beginJob(QStringLiteral("W2612150002-010-01"), 0);
    EXPECT_EQ(second.jobShots(), 0);
    EXPECT_EQ(second.unsavedShots(), 0);
    ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {2011}));
    EXPECT_TRUE(waitFor([&] { return second.jobShots() == 2; })) << second.jobShots();
}

// The state file is cut off (a power cut as it was written): its copy gives the job back with its
// last trusted reading, and the press's counter every shot since, those made while the terminal was
// down too. Without the copy the job starts again from its saves, and the operator is told.
TEST_F(PressLinkTest, ADamagedStateFileIsRebuiltFromItsCopy)
{
    ASSERT_TRUE(press.start({port}, {QStringLiteral("hr:100=2000")})) << press.problem().toStdString();
    for (const bool withCopy : {true, false}) {
        SCOPED_TRACE(withCopy ? "with its copy" : "copy lost too");
        ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {2000}));
        {
            MachineLink first(settingsFor(port), stateFile(), clock);
            first.start();
            ASSERT_TRUE(waitFor([&] { return connected(first); }));
            first.endJob();
            first.beginJob(kJob, 30);
            ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {2006}));
            ASSERT_TRUE(waitFor([&] { return first.jobShots() == 6; }));
            first.markSaved(4);
        }
        ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {2009}));
        QFile file(stateFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.resize(file.size() / 2);
        file.close();
        if (!withCopy)
            QFile::remove(linkStateCopyOf(stateFile()));

        MachineLink second(settingsFor(port), stateFile(), clock);
        second.start();
        ASSERT_TRUE(waitFor([&] { return connected(second); }));
        if (withCopy) {
            EXPECT_EQ(second.jobOpSeqSub(), kJob);
            EXPECT_TRUE(waitFor([&] { return second.jobShots() == 9; })) << second.jobShots();
            EXPECT_EQ(second.unsavedShots(), 5);
            EXPECT_TRUE(second.status().notice.contains(QStringLiteral("사본에서 복구")));
        } else {
            EXPECT_TRUE(second.jobOpSeqSub().isEmpty());
            EXPECT_TRUE(second.status().notice.contains(QStringLiteral("샷을 잃었습니다")));
        }
        EXPECT_TRUE(QFile::exists(stateFile() + QStringLiteral(".bad")));
    }
}

// A reading of 0 between good ones (a controller restarting its register) counts nothing and is
// told on the link's state; cavities changed mid-job count for the shots after the change only.
TEST_F(PressLinkTest, ABadReadingCountsNothingAndCavitiesCountPerStretch)
{
    ASSERT_TRUE(press.start({port}, {QStringLiteral("hr:100=5000"), QStringLiteral("hr:120=2")}))
        << press.problem().toStdString();
    LinkSettings withCavities = settingsFor(port);
    withCavities.cavities = ModbusPoint{ModbusPoint::Table::HoldingRegister, 120};
    MachineLink link(withCavities, stateFile(), clock);
    link.start();
    ASSERT_TRUE(waitFor([&] { return connected(link) && link.cavities() == 2; }));
    link.beginJob(kJob, 10);
    ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {5020}));
    ASSERT_TRUE(waitFor([&] { return link.jobShots() == 20; }));

    ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {0}));
    QTest::qWait(350);
    ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 120, {4}));
    ASSERT_TRUE(waitFor([&] { return link.cavities() == 4; }));
    ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {5040}));
    ASSERT_TRUE(waitFor([&] { return link.jobShots() == 40; })) << link.jobShots();
    QTest::qWait(300);
    EXPECT_EQ(link.jobShots(), 40);
    EXPECT_EQ(link.jobUnits(), 20 * 2 + 20 * 4);
    EXPECT_TRUE(link.status().notice.contains(QStringLiteral("카운터 값 0을(를) 믿을 수 없어")))
        << link.status().notice.toStdString();
    EXPECT_TRUE(errorLogText().contains(QStringLiteral("믿을 수 없어")));
}

TEST_F(PressLinkTest, UnreadableStateFileIsSetAsideAndCountingStartsFresh)
{
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"cut off", R"({"job":"W1","unitsBefore":3,"shots":)"},
        {"not an object", "[1,2,3]"},
        {"more saved than counted", R"({"job":"W1","unitsBefore":3,"shots":4,"savedShots":9})"},
        {"reading without its time", R"({"job":"W1","unitsBefore":3,"shots":4,"savedShots":1,"lastReading":5})"},
    };
    for (const auto& c : cases) {
        QFile file(stateFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        MachineLink link(settingsFor(port), stateFile(), clock);
        EXPECT_TRUE(link.jobOpSeqSub().isEmpty()) << c.name;
        EXPECT_EQ(link.jobShots(), 0) << c.name;
        EXPECT_FALSE(QFile::exists(stateFile())) << c.name;
        QFile aside(stateFile() + QStringLiteral(".bad"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(aside.readAll(), c.content) << c.name;
    }
    EXPECT_EQ(errorLogText().count(QStringLiteral("설비 연결 상태 파일을 읽을 수 없습니다")), 4);
}

TEST_F(PressLinkTest, TwoPressesAtOnceCountApart)
{
    const quint16 secondPort = freePort();
    ASSERT_TRUE(press.start({port, secondPort}, {QStringLiteral("hr:100=100")})) << press.problem().toStdString();
    // A code that cannot name a file is linked all the same, without a state file.
    const QString oddCode = QStringLiteral("R/03 ");
    MachineLinks links({settingsFor(port, QStringLiteral("P1")), settingsFor(secondPort, QStringLiteral("P2")),
                        settingsFor(secondPort, oddCode)},
                       dir.path(), clock);
    MachineLink* first = links.find(QStringLiteral("P1"));
    MachineLink* second = links.find(QStringLiteral("P2"));
    MachineLink* odd = links.find(oddCode);
    ASSERT_TRUE(first && second && odd);
    EXPECT_EQ(links.find(QStringLiteral("P9")), nullptr);
    links.startAll();
    ASSERT_TRUE(waitFor([&] { return connected(*first) && connected(*second) && connected(*odd); }));
    first->beginJob(kJob, 0);
    second->beginJob(QStringLiteral("W2612150002-010-01"), 0);
    odd->beginJob(QStringLiteral("W2612150003-010-01"), 0);
    ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {103}));
    ASSERT_TRUE(press.set(1, QStringLiteral("hr"), 100, {150}));
    EXPECT_TRUE(waitFor([&] { return first->jobShots() == 3 && second->jobShots() == 50 && odd->jobShots() == 50; }))
        << first->jobShots() << " " << second->jobShots() << " " << odd->jobShots();
    // Counting changes reach the file within a few seconds.
    EXPECT_TRUE(waitFor(
        [&] {
            return readLinkState(stateFile(QStringLiteral("P1"))).state.shots == 3 &&
                   readLinkState(stateFile(QStringLiteral("P2"))).state.shots == 50;
        },
        8000));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("machinelink-*.json")}, QDir::Files).size(), 2);
    EXPECT_TRUE(errorLogText().contains(QStringLiteral("ERR LOCATION : MachineLink R/03")));
}

// Presses behind one gateway (one host and port, a unit id each) share its one connection and count
// apart; a unit that does not answer goes stale alone, and the others keep counting.
TEST_F(PressLinkTest, PressesBehindOneGatewayShareItsConnection)
{
    ASSERT_TRUE(press.start({port}, {QStringLiteral("hr:100=100"), QStringLiteral("--units"), QStringLiteral("1,2")}))
        << press.problem().toStdString();
    const auto behindGateway = [&](const char* code, int unit) {
        LinkSettings settings = settingsFor(port, QString::fromUtf8(code));
        settings.unitId = unit;
        settings.timeoutMs = 300;
        return settings;
    };
    MachineLinks links({behindGateway("P1", 1), behindGateway("P2", 2), behindGateway("P3", 3)}, dir.path(), clock);
    MachineLink* first = links.find(QStringLiteral("P1"));
    MachineLink* second = links.find(QStringLiteral("P2"));
    MachineLink* absent = links.find(QStringLiteral("P3"));
    links.startAll();
    ASSERT_TRUE(waitFor([&] { return connected(*first) && connected(*second); }));
    first->beginJob(kJob, 0);
    second->beginJob(QStringLiteral("W2612150002-010-01"), 0);
    ASSERT_TRUE(press.set(0, QStringLiteral("hr"), 100, {103}));
    ASSERT_TRUE(press.set(1, QStringLiteral("hr"), 100, {107}));
    EXPECT_TRUE(waitFor([&] { return first->jobShots() == 3 && second->jobShots() == 7; }))
        << first->jobShots() << " " << second->jobShots();
    EXPECT_TRUE(waitFor([&] { return absent->status().kind == Kind::Stale; }));
    QTest::qWait(1000);
    EXPECT_TRUE(connected(*first) && connected(*second)) << "the unit that fails does not take the others down";
    EXPECT_EQ(press.connections(0), 1);
    ASSERT_TRUE(press.set(1, QStringLiteral("hr"), 100, {110}));
    EXPECT_TRUE(waitFor([&] { return second->jobShots() == 10; })) << second->jobShots();
}

TEST_F(PressLinkTest, PressesThatNeverAnswerDoNotHoldUpTheEventLoop)
{
    QTcpServer silent; // the kernel takes the connection; nothing ever answers on it
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    silent.pauseAccepting();
    // Polled every second, so that a request or connect waited for would stand out by far.
    LinkSettings unanswered = settingsFor(silent.serverPort());
    LinkSettings blackholed = settingsFor(502, QStringLiteral("R002"));
    blackholed.host = QStringLiteral("10.255.255.1");
    LinkSettings refused = settingsFor(freePort(), QStringLiteral("R003"));
    for (LinkSettings* link : {&unanswered, &blackholed, &refused})
        link->pollMs = 1000;
    MachineLinks links({unanswered, blackholed, refused}, dir.path(), clock);

    QElapsedTimer sinceLast;
    qint64 longestGapMs = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] { longestGapMs = std::max(longestGapMs, sinceLast.restart()); });
    sinceLast.start();
    probe.start();
    links.startAll();
    QTest::qWait(4500); // past the connect time-out of three polls
    probe.stop();

    EXPECT_LT(longestGapMs, 100);
    for (const QString& code : {QStringLiteral("R001"), QStringLiteral("R002"), QStringLiteral("R003")}) {
        EXPECT_EQ(links.find(code)->status().kind, Kind::Stale) << code.toStdString();
        EXPECT_EQ(linkStatusText(links.find(code)->status()), QStringLiteral("설비 연결: 응답 없음"));
    }
}

} // namespace
