/*
 * Builds the employee search and the change of a job's worker as statements with bound values;
 * running them is left to the caller.
 */
#include "workorders/EmployeePicker.h"

Statement employeeSearchQuery(const QString& namePart, const QString& numberPart)
{
    QString sql = QStringLiteral("SELECT B_EMP.idx, B_EMP.employee_no, B_EMP.employee_name FROM B_EMPLOYEE B_EMP");
    // Filters and values grow in step because placeholders are matched by position: "kim" and "12"
    // bind %kim%, then %12%. With both parts empty there is no WHERE and the whole table is
    // listed.
    QStringList filters;
    QVariantList values;
    if (!namePart.isEmpty()) {
        filters << QStringLiteral("B_EMP.employee_name LIKE ?");
        values << u'%' + namePart + u'%';
    }
    if (!numberPart.isEmpty()) {
        filters << QStringLiteral("B_EMP.employee_no LIKE ?");
        values << u'%' + numberPart + u'%';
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
