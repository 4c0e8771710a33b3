#include "quality/MouldConditionSheet.h"

#include "data/SchemaDefinition.h"
#include "data/SharedFunctions.h"
#include "quality/InspectionJudgement.h"

#include <QStringList>

#include <array>
#include <optional>

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// A row of five machine settings: Q_MOLDTEST_RESULT columns column1 to column5 in the fields
// field_0 to field_4.
struct SettingRow {
    const char* heading;
    const char* name; // in messages
    const char* column;
    const char* field;
    std::array<const char*, 5> labels;
};

const SettingRow kSettingRows[] = {
    {" 실린더 온도 (℃)", "실린더 온도", "cylinder", "lbl_cylinder", {"HN", "H1", "H2", "H3", "쿠션량"}},
    {" 사 출  압 력 (kgf/cm², %)", "사출 압력", "sacul", "lbl_sacul", {"1차", "2차", "3차", "보압1차", "보압2차"}},
    {" 속       도 (mm/s, %)", "속도", "speed", "lbl_speed", {"1차", "2차", "3차", "4차", "-"}},
    {" 계 량  거 리 (mm)", "계량 거리", "mm", "lbl_mm", {"1차", "2차", "3차", "4차", "석백"}},
};

MouldConditionGroup settingGroup(const SettingRow& row)
{
    MouldConditionGroup group{u(row.heading), {}};
    for (int i = 0; i < int(row.labels.size()); ++i) {
        const QString label = u(row.labels[i]);
        // A place the sheet leaves without a caption is named by its position.
        const QString place = label == u"-" ? QStringLiteral("%1번째").arg(i + 1) : label;
        group.columns.append({{},
                              {{u(row.column) + QString::number(i + 1), u(row.field) + u'_' + QString::number(i), label,
                                u(row.name) + u' ' + place}}});
    }
    return group;
}

// The injection, cooling and stroke times, each of the day (field 0) and the night shift (field 1).
MouldConditionGroup timeGroup()
{
    const struct {
        const char* caption;
        const char* name;
        const char* key;
    } times[] = {{"사 출", "사출 시간", "s"}, {"냉 각", "냉각 시간", "n"}, {"행 정", "행정 시간", "h"}};
    MouldConditionGroup group{QStringLiteral("시 간"), {}};
    for (const auto& time : times) {
        const QString column = QStringLiteral("time_") + u(time.key);
        const QString field = QStringLiteral("lbltime_") + u(time.key);
        const QString name = u(time.name);
        group.columns.append({u(time.caption),
                              {{column + QStringLiteral("_ju"), field + QStringLiteral("_0"), QStringLiteral("주"),
                                name + QStringLiteral(" 주")},
                               {column + QStringLiteral("_ya"), field + QStringLiteral("_1"), QStringLiteral("야"),
                                name + QStringLiteral(" 야")}}});
    }
    return group;
}

// Three readings per shift of the cavities (C/V, which the press link counts units by when the press
// gives none), the shot count and the operating time.
MouldConditionGroup readingGroup()
{
    const struct {
        const char* caption;
        const char* name;
        const char* key;
        bool hidden;
    } readings[] = {{"생산 C/V 수", "생산 C/V 수", "cv", false},
                    {"생산 SHOT수", "생산 SHOT수", "shot", false},
                    {" 가 동 시 간", "가동 시간", "gadong", false}};
    const std::pair<const char*, const char*> shifts[] = {{"ju", "주"}, {"ya", "야"}};
    MouldConditionGroup group;
    for (const auto& reading : readings) {
        MouldConditionColumn column{u(reading.caption), {}, reading.hidden};
        for (const auto& [key, shift] : shifts) {
            const QString prefix = u(reading.key) + u'_' + u(key);
            for (int n = 1; n <= 3; ++n) {
                const QString label = u(shift) + u' ' + QString::number(n);
                column.fields.append({prefix + QString::number(n),
                                      QStringLiteral("lbl_") + prefix + u'_' + QString::number(n - 1), label,
                                      u(reading.name) + u' ' + label});
            }
        }
        group.columns.append(column);
    }
    return group;
}

MouldConditionLayout buildLayout()
{
    MouldConditionLayout layout;
    for (const SettingRow& row : kSettingRows)
        layout.settings.append(settingGroup(row));
    layout.shifts << timeGroup() << readingGroup();
    return layout;
}

QStringList valueColumns()
{
    QStringList columns;
    for (const MouldConditionField& field : mouldConditionFields())
        columns << field.column;
    return columns;
}

// A stored number as the sheet shows it: 235, 8.5; empty for NULL.
QString shownNumber(const QVariant& value)
{
    if (value.isNull())
        return {};
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber ? QString::number(number, 'g', 15) : CleanText(value);
}

// The refusal of a record whose fields do not all hold a number or nothing; empty when it may be saved.
QString notANumberRefusal(const MouldConditionValues& values)
{
    for (const MouldConditionField& field : mouldConditionFields()) {
        const QString text = values.value(field.column);
        if (text.isEmpty())
            continue;
        const std::optional<double> number = inspectionNumber(text);
        if (!number)
            return QStringLiteral("%1 값이 숫자가 아닙니다: %2").arg(field.caption, text);
        if (!fitsDecimalColumn(*number))
            return field.caption + u'\n' + kNumberTooLarge;
    }
    return {};
}

QString productionRowLock(const QString& opSeqSub)
{
    return QStringLiteral("Q_MOLDTEST_RESULT:op_seq_sub:") + opSeqSub;
}

} // namespace

const MouldConditionLayout& mouldConditionLayout()
{
    static const MouldConditionLayout layout = buildLayout();
    return layout;
}

QList<MouldConditionField> mouldConditionFields()
{
    QList<MouldConditionField> fields;
    for (const MouldConditionGroup& group : mouldConditionLayout().settings + mouldConditionLayout().shifts) {
        for (const MouldConditionColumn& column : group.columns)
            fields << column.fields;
    }
    return fields;
}

Statement mouldConditionQuery(const QString& opSeqSub)
{
    return {QStringLiteral("SELECT %1 FROM Q_MOLDTEST_RESULT WHERE op_seq_sub = ? ORDER BY test_date DESC")
                .arg(valueColumns().join(QStringLiteral(", "))),
            {opSeqSub}};
}

MouldConditionValues loadMouldConditions(Database& db, const QString& opSeqSub, const QString& location)
{
    Rows stored;
    db.OpenRows(mouldConditionQuery(opSeqSub), location, stored);
    MouldConditionValues values;
    for (const MouldConditionField& field : mouldConditionFields())
        values.insert(field.column, stored.isEmpty() ? QString() : shownNumber(stored.value(0, field.column)));
    return values;
}

Statement mouldConditionCountQuery(const QString& opSeqSub, const QString& testDate)
{
    return {QStringLiteral("SELECT COUNT(*) FROM Q_MOLDTEST_RESULT WHERE op_seq_sub = ? AND test_date = ?"),
            {opSeqSub, testDate}};
}

Statement mouldConditionInsert(const MouldConditionRecord& record)
{
    QStringList columns{QStringLiteral("op_seq_sub"), QStringLiteral("product_code"), QStringLiteral("test_date")};
    QVariantList values{record.opSeqSub, record.productCode, record.testDate};
    for (const QString& column : valueColumns()) {
        columns << column;
        const std::optional<double> number = inspectionNumber(record.values.value(column));
        values << (number ? QVariant(*number) : QVariant(QMetaType::fromType<double>()));
    }
    return insertStatement(QStringLiteral("Q_MOLDTEST_RESULT"), columns, values);
}

Statement mouldConditionUpdate(const MouldConditionRecord& record)
{
    QStringList assignments{QStringLiteral("test_date = ?")};
    QVariantList values{record.testDate};
    for (const QString& column : valueColumns()) {
        if (const std::optional<double> number = inspectionNumber(record.values.value(column))) {
            assignments << column + QStringLiteral(" = ?");
            values << *number;
        }
    }
    values << record.opSeqSub << record.testDate;
    return {QStringLiteral("UPDATE Q_MOLDTEST_RESULT SET %1 WHERE op_seq_sub = ? AND test_date = ?")
                .arg(assignments.join(QStringLiteral(", "))),
            values};
}

TxResult saveMouldConditions(Database& db, const MouldConditionRecord& record, const QString& location)
{
    if (const QString refusal = notANumberRefusal(record.values); !refusal.isEmpty())
        return {false, refusal};
    return db.RunTransaction(location, [&](Transaction& tx) {
        Rows count;
        if (!tx.lock(productionRowLock(record.opSeqSub)) ||
            !tx.query(mouldConditionCountQuery(record.opSeqSub, record.testDate), count))
            return false;
        const int stored = count.isEmpty() ? 0 : count.rows.first().value(0).toInt();
        if (stored == 0)
            return tx.exec(mouldConditionInsert(record), 1);
        if (stored == 1)
            return tx.exec(mouldConditionUpdate(record), 1);
        return tx.refuse(QStringLiteral("같은 검사일의 성형조건이 %1건 있어 저장할 수 없습니다. 관리자에게 문의하세요.")
                             .arg(stored));
    });
}
