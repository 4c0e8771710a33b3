#include "boards/OrderBoard.h"

#include "data/DateText.h"

Statement orderBoardQuery(const SqlDialect& d)
{
    namespace col = boardcolumn;
    const QString status = QStringLiteral("CASE WHEN P_PS.fin = 0 THEN ") + d.textLiteral(orderboard::kOpen) +
                           QStringLiteral(" ELSE ") + d.textLiteral(orderboard::kFinished) + QStringLiteral(" END");
    const QString columns = d.selectList({
        {status, col::kStatus},
        {QStringLiteral("P_PS.Order_no"), col::kOrderNo},
        {QStringLiteral("P_PS.No"), col::kLineNo},
        {QStringLiteral("P_PS.customer_code"), col::kCustomerCode},
        {QStringLiteral("B_C.customer_name"), col::kCustomer},
        {QStringLiteral("P_PS.Order_Date"), col::kReceived},
        {QStringLiteral("P_PS.Demand_date"), col::kRequestedDate},
        {QStringLiteral("B_PM.pumbun"), col::kPartNo},
        {QStringLiteral("B_PM.product_name"), col::kProductName},
        {QStringLiteral("B_PM.Standard"), col::kStandard},
        {QStringLiteral("P_PS.Demand_su"), col::kRequestedQty},
        {QStringLiteral("P_PS.Nabpum_su"), col::kDeliveredQty},
        {QStringLiteral("P_PS.Demand_date"), col::kDeliveryDate},
        {QStringLiteral("P_PS.bigo"), col::kNote},
        {QStringLiteral("P_PS.last_date"), col::kRegistered},
        {QStringLiteral("B_E.employee_Name"), col::kRegisteredBy},
    });
    const QString order = QStringList{d.alias(col::kReceived), d.alias(col::kRequestedDate), d.alias(col::kCustomer),
                                      d.alias(col::kPartNo)}
                              .join(QStringLiteral(", "));
    return {QStringLiteral("SELECT ") + columns +
                QStringLiteral(" FROM P_PRODUCT_SUJU P_PS"
                               " INNER JOIN B_CUSTOMER B_C ON B_C.customer_code = P_PS.customer_code"
                               " INNER JOIN B_PRODUCT_MASTER B_PM ON B_PM.product_code = P_PS.product_code"
                               " LEFT JOIN B_EMPLOYEE B_E ON B_E.employee_no = P_PS.user_id"
                               " WHERE P_PS.fin = 0 ORDER BY ") +
                order,
            {}};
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
    const int first = (number - 1) * perPage + 1;
    return {first, qMin(rows, first + perPage - 1), number, pages};
}

QString orderBoardCaption(const BoardPage& page)
{
    const QString caption = QStringLiteral("현황판");
    if (page.pages <= 1)
        return caption;
    return caption + QStringLiteral("  %1 / %2").arg(page.number).arg(page.pages);
}
