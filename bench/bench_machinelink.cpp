// Machine links: 20 simulated presses (times MES_BENCH_SCALE; one pymodbus process, a port each,
// every press moulding a shot a second) polled every second by as many links for 30 s, each over
// its own connection as in a plant, each counting a begun job into its state file. Reported: the
// longest and the 99th-percentile gap of a 1 ms probe timer on the event loop the links run on, and
// the process's CPU time over wall time (% of one core) with the probe and, for 15 s more, without
// it; beside the same probe with no link (the floor of this machine, whose other work shows in the
// gaps too). The longest single event handled for the links (every event but the probe's) is the
// part of a gap the links themselves take. Presses that did not come up, or links that did not
// connect to them, fail the run.
#include "BenchRun.h"
#include "data/Clock.h"
#include "fixtures/SimulatedPress.h"
#include "machinelink/MachineLink.h"
#include "machinelink/MachineLinks.h"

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

const int kPresses = scaled(20);
constexpr int kLinkedSeconds = 30;
constexpr int kFloorSeconds = kLinkedSeconds; // the same length, so that rare hiccups of the machine show alike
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

// Times the handling of each event delivered from the event loop, but the probe's.
class EventTimingApplication : public QCoreApplication {
public:
    using QCoreApplication::QCoreApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!m_probe || receiver == m_probe || m_depth > 0)
            return QCoreApplication::notify(receiver, event);
        ++m_depth;
        QElapsedTimer handling;
        handling.start();
        const bool handled = QCoreApplication::notify(receiver, event);
        m_longestNs = std::max(m_longestNs, handling.nsecsElapsed());
        --m_depth;
        return handled;
    }
    // Times every event from now on but those of `probe`; gives the longest since the last call.
    void startTiming(const QObject* probe)
    {
        m_probe = probe;
        m_longestNs = 0;
    }
    double stopTiming()
    {
        m_probe = nullptr;
        return double(m_longestNs) / 1e6;
    }

private:
    const QObject* m_probe = nullptr;
    int m_depth = 0;
    qint64 m_longestNs = 0;
};

EventTimingApplication* timingApplication()
{
    return static_cast<EventTimingApplication*>(QCoreApplication::instance());
}

struct LoopFigures {
    double longestGapMs = 0;
    double p99GapMs = 0;
    double gapsOver5Ms = 0;
    double longestEventMs = 0;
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
    timingApplication()->startTiming(&probe);
    runEventLoop(seconds * 1000);
    LoopFigures figures;
    figures.longestEventMs = timingApplication()->stopTiming();
    probe.stop();
    figures.cpuPercent = 100.0 * (cpuSeconds() - cpuBefore) / (wall.nsecsElapsed() / 1e9);
    std::sort(gaps.begin(), gaps.end());
    if (!gaps.empty()) {
        figures.longestGapMs = gaps.back();
        figures.p99GapMs = gaps[std::min(gaps.size() - 1, size_t(double(gaps.size()) * 0.99))];
        figures.gapsOver5Ms = double(gaps.end() - std::upper_bound(gaps.begin(), gaps.end(), 5.0));
    }
    return figures;
}

void report(benchmark::State& state, const LoopFigures& figures)
{
    state.counters["gap_max_ms"] = figures.longestGapMs;
    state.counters["gap_p99_ms"] = figures.p99GapMs;
    state.counters["gaps_over_5ms"] = figures.gapsOver5Ms;
    state.counters["event_max_ms"] = figures.longestEventMs;
    state.counters["cpu_pct"] = figures.cpuPercent;
}

void BM_ProbeAlone(benchmark::State& state)
{
    for (auto _ : state)
        report(state, probeEventLoop(kFloorSeconds));
}

void BM_LinkedPresses(benchmark::State& state)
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
    if (connected != kPresses)
        state.SkipWithError("not every press's link was connected at the end");
}

} // namespace

int main(int argc, char** argv)
{
    EventTimingApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_ProbeAlone", BM_ProbeAlone)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("BM_LinkedPresses", BM_LinkedPresses)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    return runBenchmarks();
}
