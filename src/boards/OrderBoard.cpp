#include "boards/OrderBoard.h"

#include "data/DateText.h"

Statement orderBoardQuery(const SqlDialect& d)
{
    const auto as = [&](const char* alias) { return QStringLiteral(" AS ") + d.alias(QString::fromUtf8(alias)); };
    const QString sql =
        QStringLiteral("SELECT CASE WHEN P_PS.fin = 0 THEN ") + d.textLiteral(orderboard::kOpen) +
        QStringLiteral(" ELSE ") + d.textLiteral(orderboard::kFinished) + QStringLiteral(" END") + as("완료유무") +
        QStringLiteral(", P_PS.Order_no") + as("수주번호") + QStringLiteral(", P_PS.No") + as("No") +
        QStringLiteral(", P_PS.customer_code") + as("거래처코드") + QStringLiteral(", B_C.customer_name") +
        as("거래처") + QStringLiteral(", P_PS.Order_Date") + as("접수일자") + QStringLiteral(", P_PS.Demand_date") +
        as("요청일자") + QStringLiteral(", B_PM.pumbun") + as("품번") + QStringLiteral(", B_PM.product_name") +
        as("품명") + QStringLiteral(", B_PM.Standard") + as("규격") + QStringLiteral(", P_PS.Demand_su") +
        as("요청수량") + QStringLiteral(", P_PS.Nabpum_su") + as("납품수량") + QStringLiteral(", P_PS.Demand_date") +
        as("납품일자") + QStringLiteral(", P_PS.bigo") + as("비고") + QStringLiteral(", P_PS.last_date") +
        as("등록일자") + QStringLiteral(", B_E.employee_Name") + as("등록자") +
        QStringLiteral(" FROM P_PRODUCT_SUJU P_PS"
                       " INNER JOIN B_CUSTOMER B_C ON B_C.customer_code = P_PS.customer_code"
                       " INNER JOIN B_PRODUCT_MASTER B_PM ON B_PM.product_code = P_PS.product_code"
                       " LEFT JOIN B_EMPLOYEE B_E ON B_E.employee_no = P_PS.user_id"
                       " WHERE P_PS.fin = 0 ORDER BY ") +
        QStringList{d.alias(QStringLiteral("접수일자")), d.alias(QStringLiteral("요청일자")),
                    d.alias(QStringLiteral("거래처")), d.alias(QStringLiteral("품번"))}
            .join(QStringLiteral(", "));
    return {sql, {}};
}

std::optional<int> orderBoardRowColor(const QString& status, const QString& requestDate, QDate today)
{
    if (status != orderboard::kOpen)
        return orderboard::kOnTimeColor;
    const std::optional<QDate> requested = datetext::parseDate(requestDate.trimmed());
    if (!requested)
        return std::nullopt;
    return today > *requested ? orderboard::kOverdueColor : orderboard::kOnTimeColor;
}

BoardPage boardPage(int rows, int rowsPerPage, int number)
{
    const int perPage = qMax(1, rowsPerPage);
    const int pages = qMax(1, (rows + perPage - 1) / perPage);
    if (number < 1 || number > pages)
        number = 1;
    return {(number - 1) * perPage + 1, number, pages};
}

QString orderBoardCaption(const BoardPage& page)
{
    const QString caption = QStringLiteral("현황판");
    if (page.pages <= 1)
        return caption;
    return caption + QStringLiteral("  %1 / %2").arg(page.number).arg(page.pages);
}

QString orderBoardStaleNote(const std::optional<QDateTime>& lastGoodRefresh, QDate today)
{
    const QString lost = QStringLiteral("데이터베이스 연결 끊김");
    if (!lastGoodRefresh)
        return lost + QStringLiteral(" - 조회된 자료 없음");
    const QDate day = lastGoodRefresh->date();
    const QString when =
        (day == today ? QString() : datetext::date(day) + u' ') + datetext::clock(lastGoodRefresh->time());
    return lost + QStringLiteral(" - 마지막 갱신 ") + when;
}
