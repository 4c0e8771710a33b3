// Machine links: 20 simulated presses (one pymodbus process, 20 ports, every press moulding a shot
// a second) polled every second by 20 links for 30 s, each over its own connection as in a plant,
// each counting a begun job into its state file. Reported: the longest and the 99th-percentile gap
// of a 1 ms probe timer on the event loop the links run on, and the process's CPU time over wall
// time (% of one core) with the probe and, for 15 s more, without it; beside the same probe with
// no link (the floor of this machine).
#include "data/Clock.h"
#include "machinelink/MachineLink.h"
#include "machinelink/MachineLinks.h"
#include "machinelink/SimulatedPress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <sys/resource.h>

namespace {

constexpr int kPresses = 20;
constexpr int kLinkedSeconds = 30;
constexpr int kFloorSeconds = 5;
constexpr int kUnprobedSeconds = 15;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct LoopFigures {
    double longestGapMs = 0;
    double p99GapMs = 0;
    double cpuPercent = 0;
};

// Runs the event loop for `seconds` with a 1 ms probe timer and measures its gaps and the CPU used.
LoopFigures probeEventLoop(int seconds)
{
    std::vector<double> gaps;
    gaps.reserve(seconds * 1100);
    QElapsedTimer sinceLast;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        gaps.push_back(double(sinceLast.nsecsElapsed()) / 1e6);
        sinceLast.restart();
    });
    QElapsedTimer wall;
    const double cpuBefore = cpuSeconds();
    wall.start();
    sinceLast.start();
    probe.start();
    runEventLoop(seconds * 1000);
    probe.stop();
    LoopFigures figures;
    figures.cpuPercent = 100.0 * (cpuSeconds() - cpuBefore) / (wall.nsecsElapsed() / 1e9);
    std::sort(gaps.begin(), gaps.end());
    if (!gaps.empty()) {
        figures.longestGapMs = gaps.back();
        figures.p99GapMs = gaps[std::min(gaps.size() - 1, size_t(gaps.size() * 0.99))];
    }
    return figures;
}

void report(benchmark::State& state, const LoopFigures& figures)
{
    state.counters["gap_max_ms"] = figures.longestGapMs;
    state.counters["gap_p99_ms"] = figures.p99GapMs;
    state.counters["cpu_pct"] = figures.cpuPercent;
}

void BM_ProbeAlone(benchmark::State& state)
{
    for (auto _ : state)
        report(state, probeEventLoop(kFloorSeconds));
}

void BM_TwentyLinkedPresses(benchmark::State& state)
{
    QTemporaryDir folder;
    SimulatedPress presses;
    QList<quint16> ports;
    QList<LinkSettings> settings;
    for (int i = 0; i < kPresses; ++i) {
        ports << freePort();
        LinkSettings link;
        link.equipmentCode = QStringLiteral("R%1").arg(i + 1, 3, 10, QChar(u'0'));
        link.host = QStringLiteral("127.0.0.1");
        link.port = ports.last();
        link.shotCounter = {ModbusPoint::Table::HoldingRegister, 100};
        link.runningFlag = ModbusPoint{ModbusPoint::Table::Coil, 10};
        link.cavities = ModbusPoint{ModbusPoint::Table::HoldingRegister, 120};
        settings << link;
    }
    if (!presses.start(ports, {QStringLiteral("co:10=1"), QStringLiteral("hr:120=2"), QStringLiteral("--count"),
                               QStringLiteral("hr:100:1000")})) {
        state.SkipWithError(presses.problem().toStdString().c_str());
        return;
    }
    const SystemClock clock;
    MachineLinks links(settings, folder.path(), clock);
    links.startAll();
    // Every link connected and its job begun before the measured window.
    runEventLoop(3000);
    for (const LinkSettings& link : settings)
        links.find(link.equipmentCode)->beginJob(QStringLiteral("W2612150001-010-01"), 0);

    for (auto _ : state) {
        report(state, probeEventLoop(kLinkedSeconds));
        // The probe's own wake-ups cost CPU too: the links alone, without it.
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        runEventLoop(kUnprobedSeconds * 1000);
        state.counters["cpu_pct_unprobed"] = 100.0 * (cpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
    }

    qint64 shots = 0;
    int connected = 0;
    for (const LinkSettings& link : settings) {
        shots += links.find(link.equipmentCode)->jobShots();
        connected += links.find(link.equipmentCode)->status().kind == LinkStatus::Kind::Connected;
    }
    state.counters["connected"] = connected;
    state.counters["shots"] = double(shots);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_ProbeAlone", BM_ProbeAlone)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("BM_TwentyLinkedPresses", BM_TwentyLinkedPresses)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
