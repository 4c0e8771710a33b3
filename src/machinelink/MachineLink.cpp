#include "machinelink/MachineLink.h"

#include "data/Clock.h"
#include "data/ErrorLog.h"
#include "machinelink/LinkStateFile.h"
#include "machinelink/ModbusGateway.h"
#include "machinelink/ShotCounter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QModbusTcpClient>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <algorithm>

namespace {

// Short stops are told from the cycles once the press has shown a few: a rise more than
// kShortStopFactor times the usual cycle after the one before it.
constexpr qint64 kCyclesBeforeShortStops = 3;
constexpr qint64 kShortStopFactor = 2;

QModbusDataUnit::RegisterType registerTypeOf(ModbusPoint::Table table)
{
    switch (table) {
    case ModbusPoint::Table::HoldingRegister:
        return QModbusDataUnit::HoldingRegisters;
    case ModbusPoint::Table::InputRegister:
        return QModbusDataUnit::InputRegisters;
    case ModbusPoint::Table::Coil:
        return QModbusDataUnit::Coils;
    case ModbusPoint::Table::DiscreteInput:
        return QModbusDataUnit::DiscreteInputs;
    }
    return QModbusDataUnit::Invalid;
}

} // namespace

QString linkStatusText(const LinkStatus& status)
{
    switch (status.kind) {
    case LinkStatus::Kind::Connected:
        return QStringLiteral("설비 연결: 정상");
    case LinkStatus::Kind::Stale:
        if (!status.lastAnswer.isValid())
            return QStringLiteral("설비 연결: 응답 없음");
        return QStringLiteral("설비 연결: %1 이후 응답 없음")
            .arg(status.lastAnswer.toString(QStringLiteral("hh:mm:ss")));
    case LinkStatus::Kind::Off:
        break;
    }
    return QStringLiteral("설비 연결: 꺼짐");
}

// The values one poll asks for, filled in as the answers come.
enum class Asked { Counter, RunningFlag, Cavities };
// A round is complete when pending reaches zero. One failed answer spoils the whole round, even if
// the counter itself arrived.
struct PollRound {
    int pending = 0;
    QString failure; // empty while every answer so far was good
    std::optional<quint32> counter;
    std::optional<bool> running;
    std::optional<int> cavities;
    QList<QPointer<QModbusReply>> replies;
    QElapsedTimer sent;
};

struct MachineLink::Private {
    Private(MachineLink& link, LinkSettings linkSettings, QString file, const Clock& linkClock)
        : q(link), settings(std::move(linkSettings)), stateFile(std::move(file)), clock(linkClock),
          log(QFileInfo(stateFile).absolutePath(), linkClock)
    {
        if (!stateFile.isEmpty())
            writer = std::make_unique<LinkStateWriter>(stateFile, [this](const QString& failure) {
                // The callback runs on the writer's thread; the queued call brings the log entry
                // to the thread q lives in.
                QMetaObject::invokeMethod(
                    &q,
                    [this, failure] {
                        log.append(
                            {}, location(),
                            QStringLiteral("설비 연결 상태 파일을 쓸 수 없습니다: %1 (%2)").arg(stateFile, failure));
                    },
                    Qt::QueuedConnection);
            });
    }

    MachineLink& q;
    const LinkSettings settings;
    const QString stateFile; // empty: the machine's counting is not kept
    const Clock& clock;
    const ErrorLog log;
    std::unique_ptr<LinkStateWriter> writer; // none without a state file

    bool started = false;
    QTimer pollTimer;
    std::unique_ptr<ModbusGateway> ownGateway; // a link made without a shared one
    ModbusGateway* gateway = nullptr;
    std::optional<PollRound> round;

    LinkStatus status;
    std::optional<CounterReading> latest; // the last reading, job or not
    std::optional<int> cavities; // the press's register, as last read
    int jobCavities = 1;         // the condition sheet's
    // A kept job is visible through the getters at once, but readings are not counted for it while
    // jobBegun is false.
    LinkJobState job; // begun, or kept from the last run until the job is begun again
    bool jobBegun = false;

    bool stopped = false;
    QDateTime lastShotAt; // or when the job began
    // Cycles seen since the terminal started or the job began: from one rise of the counter to the next.
    QDateTime lastRiseAt;
    qint64 lastCycleMs = 0;
    qint64 mouldingMs = 0;
    qint64 mouldingShots = 0;
    QDateTime flagDownSince;

    QString location() const { return QStringLiteral("MachineLink ") + settings.equipmentCode; }
    int requestTimeoutMs() const { return settings.requestTimeoutMs(); }

    void loadState();
    void saveState();
    void saveCount();
    void removeState();

    void tick();
    void dropRound();
    void failRound(const QString& reason);
    void goStale(const QString& reason);
    void sendRound();
    void addRequest(Asked asked, const ModbusPoint& point, int count);
    void takeReply(QModbusReply* reply, Asked asked);
    void finishRound();
    void applyReading(quint32 counter, std::optional<bool> running, std::optional<int> cavityCount);
    void countShots(const CounterReading& reading, std::optional<bool> running);
    int cavitiesInForce() const { return cavities.value_or(jobCavities); }
    void takeCycle(const QDateTime& at, qint64 shots);
    void tell(const QString& notice);
    void detectStop(bool shot, std::optional<bool> running, const QDateTime& now);
    void setStatus(LinkStatus::Kind kind);
};

void MachineLink::Private::loadState()
{
    if (stateFile.isEmpty())
        return;
    const LinkStateRead read = readLinkState(stateFile);
    if (read.outcome == LinkStateRead::Outcome::Read) {
        job = read.state;
    } else if (read.outcome == LinkStateRead::Outcome::Bad) {
        const QString aside = stateFile + QStringLiteral(".bad");
        QFile::remove(aside);
        const bool moved = QFile::rename(stateFile, aside);
        log.append({}, location(),
                   QStringLiteral("설비 연결 상태 파일을 읽을 수 없습니다 (%1): %2 → %3")
                       .arg(read.problem, stateFile, moved ? aside : QStringLiteral("옮기지 못함")));
        // The copy is written just before the file: from its reading the press's counter gives back
        // every shot since. Without it the job starts again from what its saves wrote.
        const LinkStateRead copy = readLinkState(linkStateCopyOf(stateFile));
        if (copy.outcome == LinkStateRead::Outcome::Read) {
            job = copy.state;
            tell(QStringLiteral("상태 파일이 손상되어 사본에서 복구했습니다"));
        } else {
            tell(QStringLiteral("상태 파일이 손상되어 마지막 저장 이후의 샷을 잃었습니다 (저장된 수량부터 셉니다)"));
        }
    }
    // A job kept from the last run goes on counting, whether or not its machine is on screen.
    jobBegun = !job.opSeqSub.isEmpty();
    lastShotAt = clock.now();
}

void MachineLink::Private::tell(const QString& notice)
{
    status.notice = clock.now().toString(QStringLiteral("hh:mm ")) + notice;
    log.append({}, location(), notice);
    Q_EMIT q.statusChanged();
}

void MachineLink::Private::saveState()
{
    if (writer)
        writer->writeNow(job);
}

void MachineLink::Private::saveCount()
{
    if (writer)
        writer->writeCount(job);
}

void MachineLink::Private::removeState()
{
    if (writer)
        writer->remove();
}

void MachineLink::Private::tick()
{
    if (!started)
        return;
    if (!gateway->client())
        gateway->keepConnected();
    else if (!round)
        sendRound();
    else if (round->sent.elapsed() > 2 * requestTimeoutMs() + settings.pollMs)
        failRound(QStringLiteral("응답이 끝나지 않음")); // the client's own time-out should have ended it
}

void MachineLink::Private::dropRound()
{
    if (!round)
        return;
    for (const QPointer<QModbusReply>& reply : round->replies) {
        if (reply) {
            reply->disconnect(&q);
            reply->deleteLater();
        }
    }
    round.reset();
}

void MachineLink::Private::failRound(const QString& reason)
{
    dropRound();
    // A press behind a gateway may fail alone; a connection over which nothing at all comes back
    // any more is dropped and made again.
    if (gateway->silentMs() >= requestTimeoutMs())
        gateway->fail(reason); // every link of the gateway goes stale through its signal
    else
        goStale(reason);
}

void MachineLink::Private::goStale(const QString& reason)
{
    if (status.kind != LinkStatus::Kind::Stale)
        log.append({}, location(),
                   QStringLiteral("설비 응답 없음 (%1, 국번 %2): %3").arg(gateway->address()).arg(settings.unitId).arg(reason));
    setStatus(LinkStatus::Kind::Stale);
}

void MachineLink::Private::sendRound()
{
    if (round || !gateway->client())
        return;
    round.emplace();
    round->sent.start();
    round->pending = 1; // held until every request is out, so that an early answer cannot end the round
    addRequest(Asked::Counter, settings.shotCounter, settings.counterBits == 32 ? 2 : 1);
    if (settings.runningFlag)
        addRequest(Asked::RunningFlag, *settings.runningFlag, 1);
    if (settings.cavities)
        addRequest(Asked::Cavities, *settings.cavities, 1);
    if (round && --round->pending == 0)
        finishRound();
}

void MachineLink::Private::addRequest(Asked asked, const ModbusPoint& point, int count)
{
    QModbusTcpClient* client = gateway->client();
    if (!round || !client)
        return;
    QModbusReply* reply = client->sendReadRequest(
        QModbusDataUnit(registerTypeOf(point.table), point.address, quint16(count)), settings.unitId);
    if (!reply) {
        round->failure = client->errorString();
        return;
    }
    ++round->pending;
    round->replies << reply;
    if (reply->isFinished())
        takeReply(reply, asked);
    else
        QObject::connect(reply, &QModbusReply::finished, &q, [this, reply, asked] { takeReply(reply, asked); });
}

void MachineLink::Private::takeReply(QModbusReply* reply, Asked asked)
{
    reply->deleteLater();
    if (!round)
        return;
    const QModbusDataUnit unit = reply->result();
    if (reply->error() != QModbusDevice::NoError) {
        round->failure = reply->errorString();
    } else {
        gateway->answered();
        if (asked == Asked::Counter)
            round->counter = counterFromRegisters(unit.values(), settings.counterBits, settings.lowWordFirst);
        else if (asked == Asked::RunningFlag && !unit.values().isEmpty())
            round->running = unit.value(0) != 0;
        else if (asked == Asked::Cavities && !unit.values().isEmpty())
            round->cavities = int(unit.value(0));
    }
    if (--round->pending == 0)
        finishRound();
}

void MachineLink::Private::finishRound()
{
    PollRound done = std::move(*round);
    round.reset();
    if (!done.failure.isEmpty() || !done.counter)
        failRound(done.failure.isEmpty() ? QStringLiteral("카운터 값 없음") : done.failure);
    else
        applyReading(*done.counter, done.running, done.cavities);
}

void MachineLink::Private::applyReading(quint32 counter, std::optional<bool> running, std::optional<int> cavityCount)
{
    const QDateTime now = clock.now();
    // A register holding no cavities is no answer: the job's own cavities are taken then.
    cavities = cavityCount && *cavityCount > 0 ? cavityCount : std::nullopt;
    latest = CounterReading{counter, now};
    status.lastAnswer = now;
    setStatus(LinkStatus::Kind::Connected);
    if (jobBegun)
        countShots(*latest, running);
}

void MachineLink::Private::countShots(const CounterReading& reading, std::optional<bool> running)
{
    const std::optional<CounterReading> before = job.counter.trusted;
    const CountStep step = countReading(job.counter, reading, settings.counterBits);
    job.shots += step.shots;
    job.units = job.units.value_or(0) + double(step.shots) * cavitiesInForce();
    if (!step.notice.isEmpty())
        tell(step.notice);
    // The file keeps the reading of the last change; rewriting it at every unchanged poll buys nothing.
    if (!before || before->value != job.counter.trusted->value)
        saveCount();
    if (step.shots > 0) {
        takeCycle(reading.at, step.shots);
        lastShotAt = reading.at;
        Q_EMIT q.shotsChanged();
    }
    detectStop(step.shots > 0, running, reading.at);
}

void MachineLink::Private::takeCycle(const QDateTime& at, qint64 shots)
{
    const qint64 ms = lastRiseAt.isValid() ? lastRiseAt.msecsTo(at) : -1;
    lastRiseAt = at;
    if (ms <= 0 || ms >= qint64(settings.stopSeconds) * 1000)
        return;
    qint64 mouldedMs = ms;
    // A rise long after the usual cycle: the press stood between, shorter than a stop. The usual
    // cycles of the rise are moulding, the rest a short stop (told by the running flag where there is one).
    if (mouldingShots >= kCyclesBeforeShortStops && ms > kShortStopFactor * shots * mouldingMs / mouldingShots) {
        mouldedMs = shots * mouldingMs / mouldingShots;
        if (!settings.runningFlag && !job.opSeqSub.isEmpty())
            Q_EMIT q.shortStop(at.addMSecs(mouldedMs - ms), at);
    }
    lastCycleMs = mouldedMs / shots;
    mouldingMs += mouldedMs;
    mouldingShots += shots;
    if (!job.opSeqSub.isEmpty())
        Q_EMIT q.cyclesSeen(at, mouldedMs, shots);
}

void MachineLink::Private::detectStop(bool shot, std::optional<bool> running, const QDateTime& now)
{
    bool runs = shot;
    QDateTime since = lastShotAt;
    if (settings.runningFlag) {
        if (!running)
            return;
        runs = *running;
        if (runs && flagDownSince.isValid() && !stopped && !job.opSeqSub.isEmpty())
            Q_EMIT q.shortStop(flagDownSince, now);
        if (runs)
            flagDownSince = QDateTime();
        else if (!flagDownSince.isValid())
            flagDownSince = now;
        since = flagDownSince;
    }
    if (runs && stopped) {
        stopped = false;
        Q_EMIT q.running();
    } else if (!runs && !stopped && since.msecsTo(now) >= qint64(settings.stopSeconds) * 1000) {
        stopped = true;
        Q_EMIT q.stopped(since);
    }
}

// Only a change of kind is signalled; a newer lastAnswer alone is not.
void MachineLink::Private::setStatus(LinkStatus::Kind kind)
{
    if (status.kind == kind)
        return;
    status.kind = kind;
    Q_EMIT q.statusChanged();
}

MachineLink::MachineLink(LinkSettings settings, QString stateFile, const Clock& clock, ModbusGateway* gateway,
                         QObject* parent)
    : QObject(parent), d(std::make_unique<Private>(*this, std::move(settings), std::move(stateFile), clock))
{
    if (!gateway) {
        d->ownGateway = std::make_unique<ModbusGateway>(d->settings.host, d->settings.port,
                                                        d->settings.requestTimeoutMs(), d->settings.pollMs);
        gateway = d->ownGateway.get();
    }
    d->gateway = gateway;
    connect(gateway, &ModbusGateway::connected, this, [this] {
        if (d->started)
            d->sendRound();
    });
    connect(gateway, &ModbusGateway::lost, this, [this](const QString& reason) {
        d->dropRound();
        if (d->started)
            d->goStale(reason);
    });
    d->pollTimer.setInterval(d->settings.pollMs);
    // A coarse timer would be moved to fire with the other links' timers: their polls come in one
    // burst then instead of spread over the interval.
    d->pollTimer.setTimerType(Qt::PreciseTimer);
    connect(&d->pollTimer, &QTimer::timeout, this, [this] { d->tick(); });
    d->loadState();
}

MachineLink::~MachineLink()
{
    d->dropRound();
}

const LinkSettings& MachineLink::settings() const
{
    return d->settings;
}

void MachineLink::start()
{
    if (d->started)
        return;
    d->started = true;
    d->pollTimer.start();
    if (d->gateway->client())
        d->sendRound();
    else
        d->gateway->keepConnected();
}

void MachineLink::stop()
{
    d->started = false;
    d->pollTimer.stop();
    d->dropRound();
    d->setStatus(LinkStatus::Kind::Off);
}

void MachineLink::beginJob(const QString& opSeqSub, double unitsBefore, int jobCavities)
{
    d->jobCavities = std::max(1, jobCavities);
    const bool sameJob = opSeqSub == d->job.opSeqSub;
    if (!sameJob) {
        d->job = LinkJobState{};
        d->job.opSeqSub = opSeqSub;
        d->job.unitsBefore = unitsBefore;
        d->job.units = 0;
        // A reading of a link that answers now is the base; an old one could hide shots of no job.
        if (d->status.kind == LinkStatus::Kind::Connected)
            d->job.counter.trusted = d->latest;
    }
    d->job.counter.rate.maxShotsPerMinute = d->settings.maxShotsPerMinute;
    if (!d->job.units) // kept by an older version: its shots were all counted at one cavity count
        d->job.units = double(d->job.shots) * d->cavitiesInForce();
    if (!sameJob)
        d->saveState();
    // The stop clock runs on for the job it was running for.
    if (!sameJob) {
        d->lastRiseAt = QDateTime();
        d->lastCycleMs = d->mouldingMs = d->mouldingShots = 0;
    }
    if (!sameJob || !d->jobBegun) {
        d->stopped = false;
        d->flagDownSince = QDateTime();
        d->lastShotAt = d->clock.now();
    }
    d->jobBegun = true;
    Q_EMIT shotsChanged();
}

// Clears the job in memory and asks for the removal of its file, so the next run finds none to
// resume. The link itself goes on polling.
void MachineLink::endJob()
{
    d->job = LinkJobState{};
    d->jobBegun = false;
    d->stopped = false;
    d->removeState();
    Q_EMIT shotsChanged();
}

QString MachineLink::jobOpSeqSub() const
{
    return d->job.opSeqSub;
}

qint64 MachineLink::jobShots() const
{
    return d->job.shots;
}

double MachineLink::unitsBefore() const
{
    return d->job.unitsBefore;
}

double MachineLink::jobUnits() const
{
    return d->job.units.value_or(double(d->job.shots) * d->cavitiesInForce());
}

std::optional<int> MachineLink::cavities() const
{
    return d->cavities;
}

std::optional<MachineLink::Cycles> MachineLink::cycles() const
{
    if (d->mouldingShots == 0)
        return std::nullopt;
    return Cycles{d->lastCycleMs / 1000.0, double(d->mouldingMs) / double(d->mouldingShots) / 1000.0};
}

qint64 MachineLink::unsavedShots() const
{
    return d->job.shots - d->job.savedShots;
}

// The argument is the number of newly saved shots, not a total. With 50 counted and 40 saved,
// passing 15 gives 55, which is held at 50, so unsavedShots cannot turn negative. An unchanged
// result is not written.
void MachineLink::markSaved(qint64 shots)
{
    const qint64 saved = std::clamp(d->job.savedShots + shots, qint64(0), d->job.shots);
    if (saved == d->job.savedShots)
        return;
    d->job.savedShots = saved;
    d->saveState();
}

LinkStatus MachineLink::status() const
{
    return d->status;
}

bool MachineLink::isStopped() const
{
    return d->stopped;
}
