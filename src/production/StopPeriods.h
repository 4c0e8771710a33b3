#pragma once

#include "data/Database.h"
#include "data/Statement.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A timed stop of the job's machine that has no reason yet: opened by the stop button or by the
// press link, ended when the machine ran again (or still open).
struct StopPeriod {
    qint64 idx = 0;
    QString startTime; // "HH:MM" by the server's clock
    QString endTime;   // "HH:MM"; empty while the machine stands
    int minutes = 0;
};

// The reason the operator gave a stop period.
struct StopReason {
    qint64 idx = 0;
    QString code;
};

// The production row's timed periods without a downtime code, oldest first.
Statement uncodedStopsQuery(const QString& opSeqSub);
// Nothing when the read failed (logged by the data layer).
std::optional<QList<StopPeriod>> loadUncodedStops(Database& db, const QString& opSeqSub, const QString& location);

// Gives the period its downtime code, unless someone coded it meanwhile.
Statement stopReasonUpdate(const StopReason& reason, const QString& userId, const QDateTime& now);

// "설비 정지 14:40 ~ 15:15 (35분)", or "설비 정지 14:40 ~ (정지 중)" while open.
QString stopPeriodText(const StopPeriod& period);
