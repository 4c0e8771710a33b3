#pragma once

#include "data/Statement.h"

#include <QString>
#include <optional>

class Transaction;

// Numbers of work orders, production records and inspections: an eight-character date prefix
// "yyyymmdd" and a three-digit running part, next = highest existing + 1, first "001".
struct NumberRule {
    QString table;
    QString column;
    QString prefix;
    // When set, the highest number is taken among the rows whose `filterColumn` equals `filterValue`
    // (inspections are numbered per inspection date) instead of among those starting with the prefix.
    QString filterColumn;
    QString filterValue;
};

// The query of the highest existing number of a rule (one column, null when there is none).
Statement highestNumberQuery(const NumberRule& rule);

// The number after `highest` (empty: none yet); nothing when the running part would pass 999.
std::optional<QString> nextNumberAfter(const QString& prefix, const QString& highest);

// Takes the next number inside the inserting transaction, under a lock that keeps two terminals
// from taking the same one. Past 999 the transaction is refused with a Korean message.
std::optional<QString> takeNextNumber(Transaction& tx, const NumberRule& rule);
