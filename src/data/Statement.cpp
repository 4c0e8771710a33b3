#include "data/Statement.h"

int Rows::column(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant Rows::value(qsizetype row, const QString& name) const
{
    const int col = column(name);
    if (col < 0 || row < 0 || row >= rows.size())
        return {};
    return rows[row].value(col);
}
