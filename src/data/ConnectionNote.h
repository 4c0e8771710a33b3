#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// What a screen that refreshes by itself says while it cannot: that the connection is lost and how
// old its figures are (the time of the last good refresh, with the date when that was another day).
QString connectionLostNote(const std::optional<QDateTime>& lastGoodRefresh, QDate today);
