#include "production/EmployeePicker.h"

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
    if (!namePart.isEmpty()) {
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

Statement jobWorkerUpdate(const QString& opSeqSub, const QString& employeeNo)
{
    return {QStringLiteral("UPDATE P_SANGSAN_MASTER SET employee_no = ? WHERE op_seq_sub = ?"), {employeeNo, opSeqSub}};
}
