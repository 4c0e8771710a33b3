#pragma once

#include "data/Journal.h"
#include "production/DefectEntry.h"
#include "production/DowntimeEntry.h"
#include "production/JobSave.h"
#include "production/RunningJob.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class Database;

// The day report's writing actions as the journal keeps them.
namespace journalkind {
inline const QString kSave = QStringLiteral("save");
inline const QString kDefects = QStringLiteral("defects");
inline const QString kDowntime = QStringLiteral("downtime");
} // namespace journalkind

// The entry of one action: the job as the screen had it and the action's own input, made at `now`
// by the signed-in `userId`.
JournalEntry saveEntry(const RunningJob& job, const JobSaveRequest& request);
JournalEntry defectsEntry(const RunningJob& job, const QList<DefectLine>& lines, const QString& userId,
                          const QDateTime& now);
JournalEntry downtimeEntry(const RunningJob& job, const QList<DowntimeLine>& lines, const QString& userId,
                           const QDateTime& now);

// How an action of the day report went: written, kept in the journal to be written later, or failed
// (a refusal or a database error the action showed; or the journal itself could not be written).
enum class ActionOutcome { Done, Waiting, Failed };

// Runs the day report's writing actions on the database or, while it cannot be reached, keeps them in
// the journal, and replays what waits, in order, once it answers again. An action also waits while
// earlier ones wait, so that the database takes them in the order they were made.
class JobJournal {
public:
    JobJournal(Database& db, Journal& journal, QString terminalIp, QString location);

    // `online` runs the action against the database and answers whether it committed; a lost
    // connection is then only logged (the journal takes the action instead).
    ActionOutcome run(JournalEntry entry, const std::function<bool()>& online);
    int waiting() const;

    // What a replay did: entries applied (or found already applied), entries refused (kept with
    // their reason), and whether the database could be reached to the end.
    struct Replay {
        int applied = 0;
        int refused = 0;
        bool reachable = true;
    };
    Replay replay();

private:
    enum class Step { Applied, Refused, Unreachable };
    Step replayOne(const JournalEntry& entry, QString& refusal);
    Step outcomeOf(const TxResult& result, QString& refusal) const;
    // Whether a save that its guard refused is already in the rows: the production row holds the
    // entry's counts and its order is in the state the save leaves it in.
    bool saveIsInTheRows(const RunningJob& job, const JobSaveRequest& request);

    Database& m_db;
    Journal& m_journal;
    QString m_terminalIp;
    QString m_location;
};
