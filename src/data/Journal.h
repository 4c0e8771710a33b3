#pragma once

#include "data/LocalStore.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One action of the operator that could not reach the plant's database: what it was (`kind`), for
// which production row, when and by whom, and everything its statements are built from (`payload`).
struct JournalEntry {
    enum class State { Waiting, Applied, Refused };
    qint64 sequence = 0; // the order of the terminal's entries
    QString terminalIp;
    QDateTime madeAt;
    QString employeeNo;
    QString kind;
    QString opSeqSub;
    QJsonObject payload;
    State state = State::Waiting;
    // Why an entry could no longer apply (another terminal ended the job meanwhile); empty otherwise.
    QString refusal;
};

// The terminal's journal of waiting actions: "journal.db" in the program folder, each entry on the
// disk (synchronous=FULL) before append() returns, so that neither a restart nor a power cut loses
// one. Entries are replayed in their order and then marked: applied, or refused with the reason; a
// refused entry stays until IT removes it.
class Journal {
public:
    Journal(const QString& programFolder, const ErrorLog& log);

    bool isOpen() const { return m_store.isOpen(); }
    QString file() const { return m_store.file(); }

    // The entry's sequence number; nothing when it could not be written (the caller must then say
    // that the action is lost).
    std::optional<qint64> append(const JournalEntry& entry);
    bool markApplied(qint64 sequence);
    bool markRefused(qint64 sequence, const QString& refusal);

    // In their order.
    QList<JournalEntry> entries(JournalEntry::State state) const;
    int count(JournalEntry::State state) const;

private:
    LocalStore m_store;
};
