#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

// The texts dates and times travel as between the terminal, its database and its screens.
namespace datetext {

// "yyyy-mm-dd": dates in every table and on every screen.
QString date(QDate date);
// "yyyy-mm": months (production plans).
QString month(QDate date);
// "yyyymmdd": the prefix of work order, production and inspection numbers.
QString numberPrefix(QDate date);
// "HH:MM:SS": clocks on screen and the server's time.
QString clock(QTime time);
// "HH:MM": start and end times of jobs.
QString hourMinute(QTime time);
// "hhmmss": the audit time (last_time) of written rows.
QString audit(QTime time);

// A date written "yyyy-mm-dd"; nothing for any other text. Read by hand: a board reads one per row,
// and a format-string parse costs more than the rest of its colouring together.
std::optional<QDate> parseDate(QStringView text);
// A time written "HH:MM:SS"; nothing for any other text.
std::optional<QTime> parseClock(QStringView text);

} // namespace datetext
