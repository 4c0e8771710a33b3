#include "data/ConnectionNote.h"

#include "data/DateText.h"

QString connectionLostNote(const std::optional<QDateTime>& lastGoodRefresh, QDate today)
{
    const QString lost = QStringLiteral("데이터베이스 연결 끊김");
    if (!lastGoodRefresh)
        return lost + QStringLiteral(" - 조회된 자료 없음");
    const QDate day = lastGoodRefresh->date();
    const QString when =
        (day == today ? QString() : datetext::date(day) + u' ') + datetext::clock(lastGoodRefresh->time());
    return lost + QStringLiteral(" - 마지막 갱신 ") + when;
}
