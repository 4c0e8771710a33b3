#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// A command text with "?" placeholders and the values bound to them, in order. Every value that
// comes from a screen, the settings, the machine or another query travels here, never in the text.
struct Statement {
    QString sql;
    QVariantList values;
};

using StatementList = QList<Statement>;

// "?, ?, ?": the placeholders of n values, for an IN list.
inline QString valueMarks(qsizetype n)
{
    return QStringList(n, QStringLiteral("?")).join(QStringLiteral(", "));
}

// A text value bound as SQL NULL.
inline QVariant nullText() { return QVariant(QMetaType::fromType<QString>()); }

// A query's result held on the terminal: column names and every row, read once.
struct Rows {
    QStringList columns;
    QList<QVariantList> rows;

    bool isEmpty() const { return rows.isEmpty(); }
    qsizetype size() const { return rows.size(); }
    // Column position by name, ignoring case; -1 when no column bears it.
    int column(const QString& name) const;
    QVariant value(qsizetype row, const QString& name) const;
};
