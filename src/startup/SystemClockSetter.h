#pragma once

#include <QDateTime>
#include <QString>

// Sets the PC's date and time (local time). Needs the right to do so; false with the reason otherwise.
bool setSystemClock(const QDateTime& local, QString* error);
