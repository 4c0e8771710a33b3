#pragma once

#include <QChar>
#include <QString>

// Typing a start or end time "HH:MM" on the time keypad: four digits, the colon put in before the
// third digit.

// The entry after a digit key: the first digit starts it, the third comes after ":", nothing is
// added to a full entry.
QString timeEntryAfterDigit(const QString& entry, QChar digit);

// The entry after the back-space key: its last character (a digit or the colon) taken off.
QString timeEntryAfterBackspace(const QString& entry);

enum class TimeCheck {
    Right,
    // Not a whole "HH:MM" (such as "1" or "12"), hours "24" or more (its first two characters
    // compared as text) or minutes 60 or more.
    Wrong,
    // Its last two characters are no number (an empty or unfinished entry such as "12:" or "12:3"):
    // the check cannot compare it.
    Unreadable,
};

// Checks an entry before it is applied.
TimeCheck lsTimeCheck(const QString& entry);
