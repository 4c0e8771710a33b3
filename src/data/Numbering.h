#pragma once

#include "data/Statement.h"

#include <QString>

#include <optional>

class Transaction;

// A column of another table that holds a rule's numbers followed by `extraDigits` more (a production
// row's sub-number is its number and "001"), on rows that may outlive the numbered row.
struct NumberCarrier {
    QString table;
    QString column;
    int extraDigits = 0;
};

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
    // A number any of these still carries counts as existing, so that it is never handed out again.
    QList<NumberCarrier> carriers = {};
};

// The query of the highest existing number of a rule: one column, a row for the rule's own table
// and one for each carrier, each null when it holds none (see highestNumberIn).
Statement highestNumberQuery(const NumberRule& rule);
// The highest number among the rows of highestNumberQuery; empty when there is none.
QString highestNumberIn(const NumberRule& rule, const Rows& rows);

// The number after `highest` (empty: none yet); nothing when the running part would pass 999.
std::optional<QString> nextNumberAfter(const QString& prefix, const QString& highest);

// Takes the next number inside the inserting transaction, under a lock that keeps two terminals
// from taking the same one. Past 999 the transaction is refused with a Korean message.
std::optional<QString> takeNextNumber(Transaction& tx, const NumberRule& rule);
