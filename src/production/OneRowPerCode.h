#pragma once

#include "data/Statement.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class Transaction;

// The lock name under which the entries of one production row (defects, downtime) are saved.
QString productionRowLock(const QString& opSeqSub);

// The stored rows of each code: their idx values, oldest first, from a query of idx and code
// columns in that order.
QHash<QString, QStringList> storedRowsByCode(const Rows& stored);

// How one code's rows are written.
struct CodeRowWriter {
    std::function<Statement()> insert;
    std::function<Statement(const QString& idx)> update;
    std::function<Statement(const QString& idx)> remove;
};

// Leaves one row of a code (`keep`: a new one, or the first stored one updated) or none, removing
// every other stored row of the code; false when a statement failed.
bool writeOneRowOfCode(Transaction& tx, const QStringList& storedIdx, bool keep, const CodeRowWriter& writer);
