#include "production/MouldForecast.h"

#include <cmath>

namespace {
constexpr double kAmber = 0.8;
constexpr double kOrange = 0.9;
constexpr int kPaceDays = 7;
} // namespace

MouldForecast forecastMould(double limit, double shots, double shotsLastWeek, QDate today)
{
    MouldForecast f;
    if (limit <= 0) {
        f.remark = QStringLiteral("점검타수가 등록되지 않았습니다.");
        return f;
    }
    const double share = shots / limit;
    f.share = share;
    f.level = share > 1.0        ? MouldForecast::Level::Over
              : share >= kOrange ? MouldForecast::Level::Orange
              : share >= kAmber  ? MouldForecast::Level::Amber
                                 : MouldForecast::Level::Fine;
    if (shots >= limit) {
        f.remark = QStringLiteral("점검타수에 도달했습니다.");
        return f;
    }
    if (shotsLastWeek <= 0) {
        f.remark = QStringLiteral("최근 7일 타수가 없어 예상일을 계산할 수 없습니다.");
        return f;
    }
    const double perDay = shotsLastWeek / kPaceDays;
    f.limitReached = today.addDays(qint64(std::ceil((limit - shots) / perDay)));
    f.remark = QStringLiteral("점검 예상일 ") + f.limitReached->toString(QStringLiteral("yyyy-MM-dd"));
    return f;
}

QString mouldForecastText(const MouldForecast& f)
{
    if (!f.share)
        return QString();
    const QString share = QString::number(std::floor(*f.share * 100), 'f', 0) + QStringLiteral("% · ");
    if (f.limitReached)
        return share + f.limitReached->toString(QStringLiteral("yyyy-MM-dd"));
    if (f.level == MouldForecast::Level::Over)
        return share + QStringLiteral("초과");
    if (*f.share >= 1.0)
        return share + QStringLiteral("도달");
    return share + QStringLiteral("예상불가");
}
