#pragma once

#include "data/Database.h"
#include "data/Statement.h"

#include <QHash>
#include <QList>
#include <QString>

// One value of the moulding condition sheet: a numeric column of Q_MOLDTEST_RESULT in a field.
struct MouldConditionField {
    QString column;  // "cylinder2"
    QString name;    // object name of its field: "lbl_cylinder_1"
    QString label;   // its caption on the sheet: "H1"
    QString caption; // how a message names it: "실린더 온도 H1"
};

// Fields one under the other, under a caption (empty: none).
struct MouldConditionColumn {
    QString caption;
    QList<MouldConditionField> fields;
    bool hidden = false;
};

// A block of the sheet: columns of fields side by side under a heading (empty: none).
struct MouldConditionGroup {
    QString heading;
    QList<MouldConditionColumn> columns;
};

// The sheet as it is laid out: the machine's settings, five in each of four groups (cylinder
// temperatures, injection pressures, speeds, metering distances), and beside them the shifts'
// values: the injection, cooling and stroke times of the day and the night shift, and three
// readings per shift of the conveyor count (hidden), the shot count and the operating time.
struct MouldConditionLayout {
    QList<MouldConditionGroup> settings;
    QList<MouldConditionGroup> shifts;
};
const MouldConditionLayout& mouldConditionLayout();
// Every field of the sheet, group by group.
QList<MouldConditionField> mouldConditionFields();

// The fields' texts by column: a number, or empty text where there is no value.
using MouldConditionValues = QHash<QString, QString>;

// Every value column of a production row's conditions, the latest test date first.
Statement mouldConditionQuery(const QString& opSeqSub);
// The stored conditions of a production row, of its latest test date: every column's number as
// text, empty text where it is NULL or when nothing is stored (or the query failed: logged and
// shown by the data layer).
MouldConditionValues loadMouldConditions(Database& db, const QString& opSeqSub, const QString& location);

// The conditions of a production row on one test date, as a save writes them.
struct MouldConditionRecord {
    QString opSeqSub;
    QString productCode;
    QString testDate; // "yyyy-mm-dd"
    MouldConditionValues values;
};

// How many rows hold the conditions of a production row on a test date.
Statement mouldConditionCountQuery(const QString& opSeqSub, const QString& testDate);
// A new row: every field's number, NULL where a field is empty.
Statement mouldConditionInsert(const MouldConditionRecord& record);
// The row of the record's production row and test date: every field that holds a number; an
// empty field leaves its column as stored.
Statement mouldConditionUpdate(const MouldConditionRecord& record);

// Saves the conditions of a production row on a test date in one transaction, under a lock on the
// production row: inserts a row when none is stored for that date, updates it when one is. Refused
// (nothing written, a Korean reason naming what is wrong) when a field holds something that is no
// number (the keypad also gives "OK" and "NG"), or when two or more rows are stored for the date.
// Numbers are plain decimal numbers ("12", "12.5", "12.", ".5") with an optional leading sign.
TxResult saveMouldConditions(Database& db, const MouldConditionRecord& record, const QString& location);
