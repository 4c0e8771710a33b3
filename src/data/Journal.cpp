#include "data/Journal.h"

#include "data/SharedFunctions.h"

#include <QDir>
#include <QJsonDocument>

namespace {

const QStringList kSchema{
    QStringLiteral("CREATE TABLE IF NOT EXISTS journal_entry (sequence INTEGER PRIMARY KEY AUTOINCREMENT,"
                   " terminal_ip TEXT NOT NULL, made_at TEXT NOT NULL, employee_no TEXT NOT NULL, kind TEXT NOT NULL,"
                   " op_seq_sub TEXT NOT NULL, payload TEXT NOT NULL, state INTEGER NOT NULL, refusal TEXT NOT NULL)"),
};

int stateCode(JournalEntry::State state)
{
    return static_cast<int>(state);
}

} // namespace

Journal::Journal(const QString& programFolder, const ErrorLog& log)
    : m_store(QDir(programFolder).filePath(QStringLiteral("journal.db")), kSchema, LocalStore::Durability::Full, log,
              QStringLiteral("Journal"))
{
}

std::optional<qint64> Journal::append(const JournalEntry& entry)
{
    const QList<QVariantList> rows = m_store.rows(
        QStringLiteral("INSERT INTO journal_entry (terminal_ip, made_at, employee_no, kind, op_seq_sub, payload, state,"
                       " refusal) VALUES (?, ?, ?, ?, ?, ?, ?, '') RETURNING sequence"),
        {orEmpty(entry.terminalIp), LocalStore::timeText(entry.madeAt), orEmpty(entry.employeeNo), orEmpty(entry.kind),
         orEmpty(entry.opSeqSub), QString::fromUtf8(QJsonDocument(entry.payload).toJson(QJsonDocument::Compact)),
         stateCode(JournalEntry::State::Waiting)});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().value(0).toLongLong();
}

bool Journal::markApplied(qint64 sequence)
{
    return m_store.exec(QStringLiteral("UPDATE journal_entry SET state = ? WHERE sequence = ?"),
                        {stateCode(JournalEntry::State::Applied), sequence});
}

bool Journal::markRefused(qint64 sequence, const QString& refusal)
{
    return m_store.exec(QStringLiteral("UPDATE journal_entry SET state = ?, refusal = ? WHERE sequence = ?"),
                        {stateCode(JournalEntry::State::Refused), orEmpty(refusal), sequence});
}

QList<JournalEntry> Journal::entries(JournalEntry::State state) const
{
    QList<JournalEntry> entries;
    const QList<QVariantList> rows = m_store.rows(
        QStringLiteral("SELECT sequence, terminal_ip, made_at, employee_no, kind, op_seq_sub, payload, refusal"
                       " FROM journal_entry WHERE state = ? ORDER BY sequence"),
        {stateCode(state)});
    for (const QVariantList& row : rows)
        entries << JournalEntry{row[0].toLongLong(),
                                row[1].toString(),
                                LocalStore::timeOf(row[2]),
                                row[3].toString(),
                                row[4].toString(),
                                row[5].toString(),
                                QJsonDocument::fromJson(row[6].toString().toUtf8()).object(),
                                state,
                                row[7].toString()};
    return entries;
}

int Journal::count(JournalEntry::State state) const
{
    const QList<QVariantList> rows =
        m_store.rows(QStringLiteral("SELECT COUNT(*) FROM journal_entry WHERE state = ?"), {stateCode(state)});
    return rows.isEmpty() ? 0 : rows.first().value(0).toInt();
}
