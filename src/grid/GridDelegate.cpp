#include "grid/GridDelegate.h"

#include "grid/GridCell.h"
#include "grid/GridColors.h"
#include "grid/GridMetrics.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDoubleValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

using gridcell::CellFormat;

namespace {

CellFormat formatOf(const QModelIndex& index)
{
    return index.data(gridcell::FormatRole).value<CellFormat>();
}

bool isEditable(const QModelIndex& index)
{
    return index.flags().testFlag(Qt::ItemIsEditable);
}

void drawOutline(QPainter* painter, const QRect& rect)
{
    painter->save();
    painter->setPen(gridcolor::toQColor(gridcolor::kCellOutline));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}

// The narrow row-header column shows its row numbers and markers whole, in a smaller font if need be.
void shrinkToFit(QStyleOptionViewItem* option)
{
    constexpr qreal kSmallestPointSize = 6;
    const int room = option->rect.width() - 8; // the style's text margins
    QFont font = option->font;
    while (font.pointSizeF() > kSmallestPointSize && QFontMetrics(font).horizontalAdvance(option->text) > room)
        font.setPointSizeF(font.pointSizeF() - 1);
    option->font = font;
    option->fontMetrics = QFontMetrics(font);
}

} // namespace

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const CellFormat format = formatOf(index);
    const QVariant value = index.data(Qt::EditRole);
    if (index.column() == 0) {
        if (value.toString().isEmpty())
            option->text = QString::number(index.row() + 1);
        shrinkToFit(option);
    } else if (format.type == gridcell::Button || format.type == gridcell::CheckBox) {
        option->text.clear();
    } else {
        option->text = gridcell::displayText(value, format);
    }
    if (format.multiLine)
        option->features |= QStyleOptionViewItem::WrapText;
    if (!index.data(Qt::ForegroundRole).isValid()) {
        const QColor ink = gridcolor::toQColor(isEditable(index) ? gridcolor::kBlack : gridcolor::kLockedText);
        option->palette.setColor(QPalette::Text, ink);
        option->palette.setColor(QPalette::HighlightedText, ink);
    }
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const CellFormat format = formatOf(index);
    const QPixmap picture = index.data(gridcell::PictureRole).value<QPixmap>();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();

    if (!picture.isNull()) {
        painter->drawPixmap(opt.rect, picture);
    } else if (format.type == gridcell::Button) {
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
        QStyleOptionButton button;
        button.rect = opt.rect.adjusted(2, 2, -2, -2);
        button.text = format.buttonCaption;
        button.fontMetrics = opt.fontMetrics;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        painter->save();
        painter->setFont(opt.font);
        style->drawControl(QStyle::CE_PushButton, &button, painter, opt.widget);
        painter->restore();
    } else if (format.type == gridcell::CheckBox) {
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
        QStyleOptionViewItem check = opt;
        const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, opt.widget);
        check.rect = QRect(0, 0, side, side);
        check.rect.moveCenter(opt.rect.center());
        check.state = (opt.state & ~QStyle::State_HasFocus) |
                      (index.data(Qt::EditRole).toInt() ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, opt.widget);
    } else {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    }
    drawOutline(painter, opt.rect);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const CellFormat format = formatOf(index);
    switch (format.type) {
    case gridcell::Button:
    case gridcell::CheckBox:
        return nullptr;
    case gridcell::Combo: {
        auto* combo = new QComboBox(parent);
        combo->addItems(index.data(gridcell::ComboItemsRole).toStringList());
        const int width = index.data(gridcell::ComboWidthRole).toInt();
        if (width > 0)
            combo->view()->setMinimumWidth(gridmetrics::widthToPixels(width));
        return combo;
    }
    default:
        break;
    }
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    if (format.isNumeric()) {
        const double limit = std::pow(10.0, format.maxLength > 0 ? format.maxLength : 15) - 1;
        auto* validator = new QDoubleValidator(-limit, limit, format.decimals, edit);
        validator->setLocale(QLocale::c());
        validator->setNotation(QDoubleValidator::StandardNotation);
        edit->setValidator(validator);
    } else if (format.type == gridcell::Text && format.maxLength > 0) {
        edit->setMaxLength(format.maxLength);
    }
    return edit;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::EditRole);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(combo->findText(value.toString()));
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        CellFormat plain = formatOf(index);
        plain.separator = false;
        edit->setText(gridcell::displayText(value, plain));
    }
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        text = combo->currentText();
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        text = edit->text();
    else
        return;
    model->setData(index, gridcell::valueFromText(text, formatOf(index)), Qt::EditRole);
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    // A touch on an unlocked check box cell turns the mark over.
    if (event->type() == QEvent::MouseButtonRelease && formatOf(index).type == gridcell::CheckBox &&
        isEditable(index) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        model->setData(index, index.data(Qt::EditRole).toInt() ? 0 : 1, Qt::EditRole);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Q_EMIT commitData(editor);
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
            Q_EMIT enterPressed();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
