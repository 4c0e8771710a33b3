#include "production/EmployeePicker.h"

#include "data/HangulInitials.h"
#include "data/SharedFunctions.h"

Statement employeeSearchQuery(const SqlDialect& dialect, const QString& namePart, const QString& numberPart)
{
    namespace col = employeecolumn;
    QString sql = QStringLiteral("SELECT ") +
                  dialect.selectList({{QStringLiteral("B_EMP.idx"), col::kIdx},
                                      {QStringLiteral("B_EMP.employee_no"), col::kEmployeeNo},
                                      {QStringLiteral("B_EMP.employee_name"), col::kName}}) +
                  QStringLiteral(" FROM B_EMPLOYEE B_EMP");
    QStringList filters;
    QVariantList values;
    if (!namePart.isEmpty() && !hasInitials(namePart)) {
        filters << dialect.containsLike(QStringLiteral("B_EMP.employee_name"));
        values << dialect.containsPattern(namePart);
    }
    if (!numberPart.isEmpty()) {
        filters << dialect.containsLike(QStringLiteral("B_EMP.employee_no"));
        values << dialect.containsPattern(numberPart);
    }
    if (!filters.isEmpty())
        sql += QStringLiteral(" WHERE ") + filters.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY B_EMP.employee_name");
    return {sql, values};
}

Rows employeesNamed(const Rows& rows, const QString& namePart)
{
    if (!hasInitials(namePart))
        return rows;
    Rows named;
    named.columns = rows.columns;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (matchesInitials(CleanText(rows.value(r, employeecolumn::kName)), namePart))
            named.rows.append(rows.rows[r]);
    }
    return named;
}

Statement jobWorkerUpdate(const QString& opSeqSub, const QString& employeeNo)
{
    return {QStringLiteral("UPDATE P_SANGSAN_MASTER SET employee_no = ? WHERE op_seq_sub = ?"), {employeeNo, opSeqSub}};
}
