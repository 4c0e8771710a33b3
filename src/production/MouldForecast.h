#pragma once

#include <QDate>
#include <QString>

#include <optional>

// How close a mould is to its check: the share of its check limit used since its last repair, and
// from the pace of the last seven days the day it reaches the limit.
struct MouldForecast {
    enum class Level { Fine, Amber, Orange, Over };
    std::optional<double> share; // shots / limit; none without a limit
    Level level = Level::Fine;
    std::optional<QDate> limitReached; // none when there is no pace or no limit, or it is over already
    QString remark;                    // what the screen says beside the figures
};

// `limit`: the mould type's check limit; `shots`: the shots since the last repair (all shots of a
// mould never repaired); `shotsLastWeek`: the shots of the seven days up to and including `today`.
MouldForecast forecastMould(double limit, double shots, double shotsLastWeek, QDate today);

// The forecast as one short field: the share used and the expected day ("76% · 2027-01-05"), or
// what stands instead of the day ("도달", "초과", "예상불가"); empty without a limit.
QString mouldForecastText(const MouldForecast& forecast);
