#include "machinelink/LinkStateFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <chrono>

// Every write flushes the file to the disk; with many presses each moulding fast, those flushes
// are most of the link's CPU time.
constexpr std::chrono::seconds kCountWriteSpacing(5);

namespace key {
const QString job = QStringLiteral("job");
const QString unitsBefore = QStringLiteral("unitsBefore");
const QString shots = QStringLiteral("shots");
const QString savedShots = QStringLiteral("savedShots");
const QString lastReading = QStringLiteral("lastReading");
const QString lastReadingAt = QStringLiteral("lastReadingAt");
const QString units = QStringLiteral("units");
const QString fastestCycleMs = QStringLiteral("fastestCycleMs");
const QString cyclesSeen = QStringLiteral("cyclesSeen");
} // namespace key

QString linkStateCopyOf(const QString& path)
{
    return path + QStringLiteral(".copy");
}

namespace {

QString writeOne(const QString& path, const QByteArray& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(text);
    if (!file.commit())
        return file.errorString();
    return QString();
}

} // namespace

LinkStateRead readLinkState(const QString& path)
{
    LinkStateRead read;
    QFile file(path);
    if (!file.exists())
        return read;
    read.outcome = LinkStateRead::Outcome::Bad;
    if (!file.open(QIODevice::ReadOnly)) {
        read.problem = file.errorString();
        return read;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    const QJsonObject object = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        read.problem = error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not an object");
        return read;
    }
    const bool complete = object.value(key::job).isString() && object.value(key::unitsBefore).isDouble() &&
                          object.value(key::shots).isDouble() && object.value(key::savedShots).isDouble();
    LinkJobState& state = read.state;
    state.opSeqSub = object.value(key::job).toString();
    state.unitsBefore = object.value(key::unitsBefore).toDouble();
    state.shots = object.value(key::shots).toInteger(-1);
    state.savedShots = object.value(key::savedShots).toInteger(-1);
    if (!complete || state.shots < 0 || state.savedShots < 0 || state.savedShots > state.shots) {
        read.problem = QStringLiteral("missing or impossible values");
        return read;
    }
    if (object.value(key::lastReading).isDouble()) {
        const qint64 value = object.value(key::lastReading).toInteger(-1);
        const QDateTime at = QDateTime::fromString(object.value(key::lastReadingAt).toString(), Qt::ISODateWithMs);
        if (value < 0 || value > 0xFFFFFFFFLL || !at.isValid()) {
            read.problem = QStringLiteral("impossible last reading");
            return read;
        }
        state.counter.trusted = CounterReading{quint32(value), at};
    }
    if (object.value(key::units).isDouble())
        state.units = object.value(key::units).toDouble();
    state.counter.rate.fastestCycleMs = std::max<qint64>(0, object.value(key::fastestCycleMs).toInteger(0));
    state.counter.rate.cyclesSeen = std::max(0, object.value(key::cyclesSeen).toInt(0));
    read.outcome = LinkStateRead::Outcome::Read;
    return read;
}

QString writeLinkState(const QString& path, const LinkJobState& state)
{
    QJsonObject object{
        {key::job, state.opSeqSub},
        {key::unitsBefore, state.unitsBefore},
        {key::shots, state.shots},
        {key::savedShots, state.savedShots},
    };
    if (state.units)
        object.insert(key::units, *state.units);
    object.insert(key::fastestCycleMs, state.counter.rate.fastestCycleMs);
    object.insert(key::cyclesSeen, state.counter.rate.cyclesSeen);
    if (state.counter.trusted) {
        object.insert(key::lastReading, qint64(state.counter.trusted->value));
        // With its offset from UTC, so that a change of daylight saving time between runs keeps the gap.
        const QDateTime at = state.counter.trusted->at;
        object.insert(key::lastReadingAt, at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODateWithMs));
    }
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    const QString failure = writeOne(linkStateCopyOf(path), text);
    return failure.isEmpty() ? writeOne(path, text) : failure;
}

LinkStateWriter::LinkStateWriter(QString path, std::function<void(const QString&)> onFailure)
    : m_path(std::move(path)), m_onFailure(std::move(onFailure)), m_thread([this] { run(); })
{
}

LinkStateWriter::~LinkStateWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void LinkStateWriter::writeCount(const LinkJobState& state)
{
    put(state, false);
}

void LinkStateWriter::writeNow(const LinkJobState& state)
{
    put(state, true);
}

void LinkStateWriter::remove()
{
    put(std::nullopt, true);
}

void LinkStateWriter::put(std::optional<LinkJobState> state, bool now)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = std::move(state);
        m_pendingNow = m_pendingNow || now; // a newer state carries what the urgent one had
    }
    m_wake.notify_one();
}

void LinkStateWriter::run()
{
    std::unique_lock lock(m_mutex);
    std::optional<std::chrono::steady_clock::time_point> lastWrite;
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        if (!m_pending)
            return;
        if (lastWrite)
            m_wake.wait_until(lock, *lastWrite + kCountWriteSpacing, [this] { return m_pendingNow || m_stopping; });
        const std::optional<LinkJobState> state = std::move(*m_pending);
        m_pending.reset();
        m_pendingNow = false;
        lock.unlock();
        QString failure;
        if (state)
            failure = writeLinkState(m_path, *state);
        else if ((QFile::exists(m_path) && !QFile::remove(m_path)) ||
                 (QFile::exists(linkStateCopyOf(m_path)) && !QFile::remove(linkStateCopyOf(m_path))))
            failure = QStringLiteral("cannot remove");
        if (!failure.isEmpty())
            m_onFailure(failure);
        lastWrite = std::chrono::steady_clock::now();
        lock.lock();
    }
}
