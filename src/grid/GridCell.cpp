#include "grid/GridCell.h"

#include "data/DateText.h"
#include "grid/GridColors.h"

#include <QDateTime>
#include <QLocale>

namespace gridcell {

namespace {

QString fieldText(const QVariant& field)
{
    switch (field.typeId()) {
    case QMetaType::QDate:
        return datetext::date(field.toDate());
    case QMetaType::QDateTime:
        return field.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QTime:
        return datetext::clock(field.toTime());
    default:
        return field.toString();
    }
}

} // namespace

QVariant valueFromText(const QString& text, const CellFormat& format)
{
    if (format.type != CheckBox && !format.isNumeric())
        return text;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    if (format.isNumeric()) {
        bool ok = false;
        const double number = QString(trimmed).remove(u',').toDouble(&ok);
        return ok ? QVariant(number) : QVariant(QString());
    }
    return trimmed.toInt() != 0 || trimmed.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ? 1 : 0;
}

QVariant valueFromField(QVariant field, const CellFormat& format)
{
    if (field.isNull())
        return QString();
    const bool text = field.typeId() == QMetaType::QString;
    if (format.isNumeric() && !text && field.canConvert<double>())
        return field.toDouble();
    // The common case of a fill, spared a copy: text that a text cell stores as it stands.
    if (text && format.type != CheckBox && !format.isNumeric())
        return std::move(field);
    return valueFromText(fieldText(field), format);
}

QString displayText(const QVariant& value, const CellFormat& format)
{
    if (!format.isNumeric() || value.typeId() != QMetaType::Double)
        return value.toString();
    // Currency is won: always with separators.
    const bool separator = format.separator || format.type == Currency;
    QLocale locale = QLocale::c();
    locale.setNumberOptions(separator ? QLocale::NumberOptions() : QLocale::OmitGroupSeparator);
    return locale.toString(value.toDouble(), 'f', format.decimals);
}

int withHAlign(int alignment, int code)
{
    const Qt::Alignment horizontal = code == 1 ? Qt::AlignRight : code == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    const int vertical = alignment & Qt::AlignVertical_Mask;
    return int(horizontal) | (vertical ? vertical : int(Qt::AlignVCenter));
}

int withVAlign(int alignment, int code)
{
    const Qt::Alignment vertical = code == 0 ? Qt::AlignTop : code == 1 ? Qt::AlignBottom : Qt::AlignVCenter;
    const int horizontal = alignment & Qt::AlignHorizontal_Mask;
    return int(vertical) | (horizontal ? horizontal : int(Qt::AlignLeft));
}

} // namespace gridcell
