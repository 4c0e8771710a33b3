#pragma once

#include "machinelink/ShotCounter.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// The counting state of a linked machine's job, as kept in its state file between terminal runs.
struct LinkJobState {
    QString opSeqSub; // the job's production row; empty: no job
    double unitsBefore = 0;
    qint64 shots = 0;      // counted for the job
    qint64 savedShots = 0; // of them already written to the mould's count
    // The units of those shots, each stretch of shots times the cavities in force while it was
    // moulded; none from a file of an older version (the shots times today's cavities then).
    std::optional<double> units;
    CounterMemory counter; // its trusted reading and the press's learned cycle are kept
};

// The copy kept beside the state file, written before it: what a damaged state file is rebuilt from.
QString linkStateCopyOf(const QString& path);

// What reading a state file gave: nothing there, a job's state, or a file that does not parse (its
// reason in `problem`).
struct LinkStateRead {
    enum class Outcome { Missing, Read, Bad };
    Outcome outcome = Outcome::Missing;
    LinkJobState state;
    QString problem;
};

LinkStateRead readLinkState(const QString& path);
// Writes the whole file or leaves the old one (written aside, then renamed over it), the copy first.
// An empty text on success, else why it failed.
QString writeLinkState(const QString& path, const LinkJobState& state);

// Keeps one machine's state file on a thread of its own, so that the disk's flush of every write
// never holds up the screen. Writes and removals are done in the order asked; a state not yet
// written gives way to a newer one. The destructor waits for the last.
//
// A counting change (`writeCount`) is written at most every few seconds: the file's shots and
// reading stay a matching pair, so a restart counts the shots since the stored reading from the
// press's counter and loses none. A new job, saved shots and a removal are written at once.
class LinkStateWriter {
public:
    // `onFailure` is called on the writer's thread with why a write failed.
    LinkStateWriter(QString path, std::function<void(const QString&)> onFailure);
    ~LinkStateWriter();
    LinkStateWriter(const LinkStateWriter&) = delete;
    LinkStateWriter& operator=(const LinkStateWriter&) = delete;

    void writeCount(const LinkJobState& state);
    void writeNow(const LinkJobState& state);
    void remove();

private:
    void put(std::optional<LinkJobState> state, bool now);
    void run();

    const QString m_path;
    const std::function<void(const QString&)> m_onFailure;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<std::optional<LinkJobState>> m_pending; // a state to write, or none: remove the file
    bool m_pendingNow = false;
    bool m_stopping = false;
    std::thread m_thread;
};
