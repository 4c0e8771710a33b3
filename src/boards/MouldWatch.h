#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The moulds in the machines that are running now, with their check limits and the shots since
// their last repair for the product (all shots when never repaired), for the wall board's warning.
Statement mouldWatchQuery(const SqlDialect& dialect);

// Whether a board reads the moulds again: at its first refresh, and once a minute after the last
// reading (the band moves by shots, a few a minute, and each reading sums them on the server).
bool mouldWatchDue(const std::optional<QDateTime>& lastRead, const QDateTime& now);

// A running machine whose mould has used 90 % or more of its check limit.
struct MouldWarning {
    QString machineName;
    QString moldNo;
    double share = 0;
};

// The warnings among the query's rows, in its order (by machine): each machine and mould once.
QList<MouldWarning> mouldWarnings(const Rows& rows, QDate today);

// What the board says of them: "금형 점검 임박: 사출기 5호기 (850T) MD-84710-01 101%, ..."; empty
// without any.
QString mouldWarningNote(const QList<MouldWarning>& warnings);
