#include "production/CodeEntryDialog.h"

#include "data/SharedFunctions.h"
#include "grid/SpreadView.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"
#include "input/TouchWindow.h"
#include "input/frmKey2.h"
#include "input/frm_MSG_001.h"
#include "terminal/TerminalServices.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

TouchButton* commandButton(const QString& name, const QString& text, const QColor& face, QWidget* parent)
{
    auto* button = new TouchButton(text, parent);
    button->setObjectName(name);
    button->setMinimumSize(180, touchstyle::kMinTouchTarget);
    touchstyle::setFace(*button, face);
    return button;
}

} // namespace

CodeEntryDialog::CodeEntryDialog(TerminalServices& services, const QString& name, const QString& caption,
                                 double widthShare, QWidget* parent)
    : QDialog(parent), m_services(services), m_grid(services.db)
{
    setObjectName(name);
    setWindowTitle(caption);
    frameTouchWindow(*this, {}, touchstyle::fromBgr(touchstyle::kTouchWindowBgr), Qt::WindowStaysOnTopHint);
    QRect frame = touchRoom(parent ? parent->window() : nullptr);
    const QPoint centre = frame.center();
    frame.setSize(QSize(int(frame.width() * widthShare), frame.height() * 4 / 5));
    frame.moveCenter(centre);
    setFixedSize(frame.size());
    move(frame.topLeft());

    ss = new SpreadView(this);
    ss->setObjectName(QStringLiteral("ss"));
    TouchButton* cmdSave =
        commandButton(QStringLiteral("cmdSave"), QStringLiteral("저장"), touchstyle::kConfirmFace, this);
    TouchButton* close =
        commandButton(QStringLiteral("Command14"), QStringLiteral("닫기"), touchstyle::kCancelFace, this);
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(cmdSave);
    commands->addWidget(close);

    m_top = new QVBoxLayout;
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(10);
    root->addLayout(m_top);
    root->addWidget(ss, 1);
    root->addLayout(commands);

    connect(cmdSave, &QPushButton::clicked, this, [this] {
        // A list that could not be read would save as if every code had nothing.
        if (m_grid.lastFillFailed())
            return showInformation(kListNotRead);
        if (save())
            accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(ss, &SpreadView::cellClicked, this, &CodeEntryDialog::onCellClicked);
    m_grid.setSpr(ss);
}

void CodeEntryDialog::lsGridInit(std::span<const GridColumn> columns, const QString& keypadColumn)
{
    m_keypadColumn = keypadColumn;
    m_grid.SetInit(0, int(columns.size()), 40, 0, 16, true, true, false, QStringLiteral("1"), true);
    m_grid.setColumns(columns);
}

void CodeEntryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_grid.fitColumnsToWidth();
}

void CodeEntryDialog::onCellClicked(int row, int column)
{
    // The table's column 0 is the grid's row-header column: table columns are the grid's.
    if (m_grid.GetColID(column) != m_keypadColumn) {
        otherCellTouched(row + 1, m_grid.GetColID(column));
        return;
    }
    frmKey2 keypad(this);
    keypad.move(besideRow(keypad.size(), ss->visualRect(ss->model()->index(row, column))));
    const std::optional<QString> typed = keypad.ask();
    if (!typed || typed->isEmpty())
        return;
    if (!storableCount(*typed))
        return showInformation(kCountTooLarge);
    m_grid.setValueWithColID(m_keypadColumn, row + 1, *typed);
    numberEntered();
}

QPoint CodeEntryDialog::besideRow(QSize keypad, const QRect& cellInGrid) const
{
    const QRect cell(ss->viewport()->mapToGlobal(cellInGrid.topLeft()), cellInGrid.size());
    // Right-aligned over the dialog, below or above the touched row: the row's code name and the
    // cell being entered stay in sight.
    return besideCell(keypad, cell, touchRoom(parentWidget() ? parentWidget()->window() : nullptr),
                      mapToGlobal(QPoint(width(), 0)).x() - keypad.width());
}

void CodeEntryDialog::showInformation(const QString& text)
{
    frm_MSG_001::inform(parentWidget(), this, text);
}
