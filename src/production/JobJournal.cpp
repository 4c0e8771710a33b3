#include "production/JobJournal.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/SharedFunctions.h"
#include "production/JobGuard.h"
#include "production/JobJournalPayload.h"

namespace {

const QString kJob = QStringLiteral("job");
const QString kInput = QStringLiteral("input");

JournalEntry entryOf(const QString& kind, const RunningJob& job, const QJsonValue& input, const QString& userId,
                     const QDateTime& now)
{
    JournalEntry entry;
    entry.kind = kind;
    entry.opSeqSub = job.opSeqSub;
    entry.employeeNo = userId;
    entry.madeAt = now;
    entry.payload = {{kJob, jobPayload(job)}, {kInput, input}};
    return entry;
}

} // namespace

JournalEntry saveEntry(const RunningJob& job, const JobSaveRequest& request)
{
    return entryOf(journalkind::kSave, job, saveRequestPayload(request), request.userId, request.now);
}

JournalEntry defectsEntry(const RunningJob& job, const QList<DefectLine>& lines, const QString& userId,
                          const QDateTime& now)
{
    return entryOf(journalkind::kDefects, job, defectLinesPayload(lines), userId, now);
}

JournalEntry downtimeEntry(const RunningJob& job, const QList<DowntimeLine>& lines, const QString& userId,
                           const QDateTime& now)
{
    return entryOf(journalkind::kDowntime, job, downtimeLinesPayload(lines), userId, now);
}

JobJournal::JobJournal(Database& db, Journal& journal, QString terminalIp, QString location)
    : m_db(db), m_journal(journal), m_terminalIp(std::move(terminalIp)), m_location(std::move(location))
{
}

ActionOutcome JobJournal::run(JournalEntry entry, const std::function<bool()>& online)
{
    if (waiting() > 0)
        replay();
    if (waiting() == 0) {
        QuietOutage quiet(m_db);
        if (online())
            return ActionOutcome::Done;
        // Refused, or a failure the action showed: nothing for later.
        if (m_db.isOpen())
            return ActionOutcome::Failed;
    }
    entry.terminalIp = m_terminalIp;
    return m_journal.append(entry) ? ActionOutcome::Waiting : ActionOutcome::Failed;
}

int JobJournal::waiting() const
{
    return m_journal.count(JournalEntry::State::Waiting);
}

JobJournal::Replay JobJournal::replay()
{
    Replay done;
    for (const JournalEntry& entry : m_journal.entries(JournalEntry::State::Waiting)) {
        QString refusal;
        switch (replayOne(entry, refusal)) {
        case Step::Applied:
            m_journal.markApplied(entry.sequence);
            ++done.applied;
            break;
        case Step::Refused:
            m_journal.markRefused(entry.sequence, refusal);
            ++done.refused;
            break;
        case Step::Unreachable:
            done.reachable = false;
            return done;
        }
    }
    return done;
}

JobJournal::Step JobJournal::replayOne(const JournalEntry& entry, QString& refusal)
{
    QuietOutage quiet(m_db);
    const RunningJob job = jobFromPayload(entry.payload.value(kJob).toObject());
    const QJsonValue input = entry.payload.value(kInput);
    if (entry.kind == journalkind::kSave) {
        const JobSaveRequest request = saveRequestFromPayload(input.toObject());
        const JobSaveResult saved = saveJob(m_db, job, request, m_location);
        // The terminal may have gone down after the commit and before the entry was marked.
        if (saved.result.refusal == kJobChangedElsewhere && saveIsInTheRows(job, request))
            return Step::Applied;
        return outcomeOf(saved.result, refusal);
    }
    // Defects and downtime set what a job holds: applied twice they leave what once does.
    if (entry.kind == journalkind::kDefects)
        return outcomeOf(saveDefects(m_db, job, defectLinesFromPayload(input.toArray()), entry.employeeNo,
                                     entry.madeAt, m_location)
                             .result,
                         refusal);
    if (entry.kind == journalkind::kDowntime)
        return outcomeOf(saveDowntime(m_db, job, downtimeLinesFromPayload(input.toArray()), entry.employeeNo,
                                      entry.madeAt, m_location),
                         refusal);
    refusal = QStringLiteral("이 단말기가 모르는 기록입니다: ") + entry.kind;
    return Step::Refused;
}

JobJournal::Step JobJournal::outcomeOf(const TxResult& result, QString& refusal) const
{
    if (result.committed)
        return Step::Applied;
    if (!m_db.isOpen())
        return Step::Unreachable;
    refusal = result.refusal.isEmpty() ? QStringLiteral("데이터베이스 오류로 저장하지 못했습니다 (오류 기록 참고).")
                                       : result.refusal;
    return Step::Refused;
}

bool JobJournal::saveIsInTheRows(const RunningJob& job, const JobSaveRequest& request)
{
    Rows state;
    if (!m_db.queryLogOnly(jobStateQuery(job.opSeqSub), m_location, state) || state.isEmpty())
        return false;
    const QString orderState = CleanText(state.value(0, QStringLiteral("end_yn"))).trimmed();
    return state.value(0, QStringLiteral("qty")).toDouble() == job.good &&
           state.value(0, QStringLiteral("bad_qty")).toDouble() == job.bad &&
           orderState == (request.end ? schema::code::orderFinished : schema::code::orderRunning);
}
