#include "grid/GridCell.h"

#include "data/DateText.h"
#include "grid/GridColors.h"

#include <QDateTime>
#include <QLocale>
#include <QTableWidgetItem>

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

CellFormat format(const QTableWidgetItem& item)
{
    return item.data(FormatRole).value<CellFormat>();
}

void setFormat(QTableWidgetItem& item, const CellFormat& format)
{
    item.setData(FormatRole, QVariant::fromValue(format));
}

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

bool isLocked(const QTableWidgetItem& item)
{
    return !item.flags().testFlag(Qt::ItemIsEditable);
}

void setLocked(QTableWidgetItem& item, bool locked)
{
    // Setting the flags tells the model even when they stay as they are.
    if (isLocked(item) != locked)
        item.setFlags(item.flags().setFlag(Qt::ItemIsEditable, !locked));
}

quint32 foreground(const QTableWidgetItem& item)
{
    const QVariant own = item.data(Qt::ForegroundRole);
    if (own.isValid())
        return gridcolor::toBgr(own.value<QBrush>().color());
    return isLocked(item) ? gridcolor::kLockedText : gridcolor::kBlack;
}

quint32 background(const QTableWidgetItem& item)
{
    const QVariant own = item.data(Qt::BackgroundRole);
    return own.isValid() ? gridcolor::toBgr(own.value<QBrush>().color()) : gridcolor::kWhite;
}

void setHAlign(QTableWidgetItem& item, int code)
{
    const Qt::Alignment horizontal = code == 1 ? Qt::AlignRight : code == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    const int vertical = item.data(Qt::TextAlignmentRole).toInt() & Qt::AlignVertical_Mask;
    item.setData(Qt::TextAlignmentRole, int(horizontal) | (vertical ? vertical : int(Qt::AlignVCenter)));
}

void setVAlign(QTableWidgetItem& item, int code)
{
    const Qt::Alignment vertical = code == 0 ? Qt::AlignTop : code == 1 ? Qt::AlignBottom : Qt::AlignVCenter;
    const int horizontal = item.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask;
    item.setData(Qt::TextAlignmentRole, int(vertical) | (horizontal ? horizontal : int(Qt::AlignLeft)));
}

} // namespace gridcell
