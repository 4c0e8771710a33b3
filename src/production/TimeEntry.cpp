#include "production/TimeEntry.h"

#include <algorithm>

QString timeEntryAfterDigit(const QString& entry, QChar digit)
{
    switch (entry.size()) {
    case 0:
        return QString(digit);
    case 1:
    case 3:
    case 4:
        return entry + digit;
    case 2:
        return entry + u':' + digit;
    default:
        return entry;
    }
}

QString timeEntryAfterBackspace(const QString& entry)
{
    if (entry.size() <= 1)
        return {};
    if (entry.size() <= 5)
        return entry.left(entry.size() - 1);
    return entry;
}

TimeCheck lsTimeCheck(const QString& entry)
{
    const QString minutes = entry.right(2);
    const bool readable =
        !minutes.isEmpty() && std::all_of(minutes.begin(), minutes.end(), [](QChar c) { return c.isDigit(); });
    if (!readable)
        return TimeCheck::Unreadable;
    // Only a whole "HH:MM" is a time: "1", "12" or "05" would be written as the job's start or end.
    const bool whole = entry.size() == 5 && entry.at(2) == u':' && entry.at(0).isDigit() && entry.at(1).isDigit();
    if (!whole || entry.left(2) >= QStringLiteral("24") || minutes.toInt() >= 60)
        return TimeCheck::Wrong;
    return TimeCheck::Right;
}
