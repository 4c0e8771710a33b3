// Row editing, row-state markers, input checks, the blinking highlight and row shading.
#include "data/Database.h"
#include "data/Notifier.h"
#include "grid/GridCell.h"
#include "grid/GridColors.h"
#include "grid/clsSpread.h"

#include <QTimer>

#include <climits>

namespace {

const QString kKeyColumn = QStringLiteral("PK");
const QString kRequiredColumn = QStringLiteral("NU");
constexpr quint32 kBlinkBack = 0x0000FF; // pure red
constexpr quint32 kShade = 14737632;     // 0xE0E0E0, light grey
constexpr int kEnterKey = 13;
constexpr int kBlinkIntervalMs = 1000;

} // namespace

long clsSpread::OneAddRow(int argRow)
{
    int row;
    if (argRow > 0) {
        row = qMin(argRow, MaxRows() + 1);
        insertBlankRow(row);
        setMarker(row, kMarkNew);
    } else {
        appendRows(1);
        row = MaxRows();
    }
    const QBrush white = gridcolor::toQColor(gridcolor::kWhite);
    const QBrush editable = gridcolor::toQColor(gridcolor::kEditable);
    const QBrush black = gridcolor::toQColor(gridcolor::kBlack);
    changeCells(block(-1, -1, row, row), Scope::Cells, [&](Cell& c) {
        const QString kind = c.data(gridcell::TagRole).toString();
        if (kind != kKeyColumn && kind != kRequiredColumn)
            return;
        c.setData(Qt::BackgroundRole, kind == kKeyColumn ? white : editable);
        c.setData(Qt::ForegroundRole, black);
        gridcell::setLocked(c, false);
    });
    return MaxRows();
}

void clsSpread::InsertRow()
{
    // Without an active row the new row is the first.
    const int row = m_grid->currentRow() + 2;
    insertBlankRow(row);
    setMarker(row, kMarkNew);
    startEditing(qMax(m_grid->currentColumn(), 1), row);
}

void clsSpread::CopyRow(int argRow, int argBlankCol)
{
    if (argRow <= 0 || argRow > MaxRows())
        return;
    const int copy = argRow + 1;
    insertBlankRow(copy);
    {
        DrawingPause pause(*m_grid);
        setMarker(copy, kMarkNewWithData);
        for (int c = 1; c <= MaxCols(); ++c) {
            if (c != argBlankCol)
                SetText(c, copy, GetText(c, argRow));
        }
    }
    startEditing(1, copy);
}

void clsSpread::CancelRow()
{
    const std::optional<RowBlock> rows = selectedRows();
    if (!rows)
        return;
    // Upwards, so that a removal leaves the rows still to visit where they are.
    for (int r = rows->last; r >= rows->first; --r) {
        const QString mark = marker(r);
        if (mark == kMarkNew || mark == kMarkNewWithData)
            m_cells->removeRows(r - 1, 1);
        else
            setMarker(r, QString());
    }
}

void clsSpread::DeleteRow(int argRow)
{
    if (argRow >= 1 && argRow <= MaxRows())
        m_cells->removeRows(argRow - 1, 1);
}

void clsSpread::UnchkDelRow(const QVariant& argValue, int argColNo)
{
    // Removals change the row count, which the view must hear of, so they run without a pause; the
    // grid still repaints once, at the next paint.
    const QString value = argValue.toString();
    int row = 1;
    while (row <= MaxRows()) {
        if (GetValue(argColNo, row).toString() == value)
            m_cells->removeRows(row - 1, 1);
        else
            ++row;
    }
}

void clsSpread::KeyUpdateChk(int argKeyAscii, int argRow)
{
    if (argKeyAscii != 0 && (argKeyAscii == kEnterKey || MaxRows() == 0))
        return;
    const QString mark = marker(argRow);
    if (mark == kMarkNew)
        setMarker(argRow, kMarkNewWithData);
    else if (mark != kMarkNewWithData)
        setMarker(argRow, kMarkChanged);
}

void clsSpread::DeleteChk()
{
    const std::optional<RowBlock> rows = selectedRows();
    if (!rows)
        return;
    bool newRowSelected = false;
    {
        DrawingPause pause(*m_grid);
        for (int r = rows->first; r <= rows->last; ++r) {
            const QString mark = marker(r);
            if (mark == kMarkNew || mark == kMarkNewWithData)
                newRowSelected = true;
            else
                setMarker(r, kMarkDeleted);
        }
    }
    if (newRowSelected) {
        m_db.notifier().message(kProgramTitle, QStringLiteral("입력한 데이타는 행취소 버턴을 누르세요."),
                                Notifier::Icon::None);
        m_grid->setFocus();
    }
}

bool clsSpread::EditChk() const
{
    for (int r = 1; r <= MaxRows(); ++r) {
        const QString mark = marker(r);
        if (mark == kMarkNewWithData || mark == kMarkDeleted || mark == kMarkChanged)
            return true;
    }
    return false;
}

bool clsSpread::InsertChk() const
{
    for (int r = 1; r <= MaxRows(); ++r) {
        const QString mark = marker(r);
        if (mark == kMarkNew || mark == kMarkNewWithData)
            return true;
    }
    return false;
}

long clsSpread::CheckPKField(int argRow) const
{
    for (int c = 1; c <= MaxCols(); ++c) {
        const std::optional<Cell> item = cell(c, argRow);
        if (item && item->data(gridcell::TagRole).toString() == kKeyColumn && GetText(c, argRow).isEmpty())
            return c;
    }
    return 0;
}

bool clsSpread::DuplicateChk(const QString& argColID, int argRow)
{
    const int col = columnOf(argColID);
    if (col < 1)
        return false;
    const QString text = GetText(col, argRow);
    int found = findInColumn(col, text, 0, argRow - 1);
    if (found == -1)
        found = findInColumn(col, text, argRow, MaxRows());
    if (found == -1)
        return false;
    reportDuplicate(found);
    return true;
}

bool clsSpread::DuplicateChk2(const QString& argColID, const QString& argColID2, int argRow)
{
    const int col = columnOf(argColID);
    const int col2 = columnOf(argColID2);
    if (col < 1 || col2 < 1)
        return false;
    const QString text = GetText(col, argRow);
    const QString text2 = GetText(col2, argRow);
    for (int found = findInColumn(col, text, 0, MaxRows()); found != -1;
         found = findInColumn(col, text, found, MaxRows())) {
        if (found != argRow && GetText(col2, found) == text2) {
            reportDuplicate(found);
            return true;
        }
    }
    return false;
}

long clsSpread::FindRow(const QString& argStr) const
{
    const int found = findInColumn(0, argStr, 0, MaxRows());
    return found == -1 ? 0 : found;
}

long clsSpread::FindRcount(const QString& argStr) const
{
    long count = 0;
    for (int found = findInColumn(0, argStr, 0, MaxRows()); found != -1;
         found = findInColumn(0, argStr, found, MaxRows()))
        ++count;
    return count;
}

long clsSpread::FindInsertRow() const
{
    const int fresh = findInColumn(0, kMarkNew, 0, MaxRows());
    return fresh != -1 ? fresh : findInColumn(0, kMarkNewWithData, 0, MaxRows());
}

void clsSpread::SetTwinkle(int argCol, const QString& argGB)
{
    m_blinkCol = argCol;
    m_blinkText = argGB;
}

void clsSpread::SetColPos(int argCol)
{
    m_blinkCol = argCol;
}

void clsSpread::setUseTimer(QTimer* argTimer)
{
    if (m_blinkTimer)
        disconnect(m_blinkTimer, &QTimer::timeout, this, &clsSpread::blinkTick);
    m_blinkTimer = argTimer;
    if (argTimer)
        connect(argTimer, &QTimer::timeout, this, &clsSpread::blinkTick);
}

void clsSpread::EnableTimer(bool argEnable)
{
    if (!m_blinkTimer)
        return;
    m_blinkTimer->setInterval(kBlinkIntervalMs);
    if (argEnable)
        m_blinkTimer->start();
    else
        m_blinkTimer->stop();
}

void clsSpread::blinkTick()
{
    if (m_blinkCol >= 0 && m_blinkCol <= MaxCols()) {
        const quint32 back = m_blinkOn ? gridcolor::kWhite : kBlinkBack;
        const quint32 text = m_blinkOn ? gridcolor::kBlack : gridcolor::kWhite;
        DrawingPause pause(*m_grid);
        for (int r = 1; r <= MaxRows(); ++r) {
            if (GetValue(m_blinkCol, r).toString() == m_blinkText) {
                SetColor(m_blinkCol, m_blinkCol, r, r, back);
                SetForeColor(m_blinkCol, r, text);
            }
        }
    }
    m_blinkOn = !m_blinkOn;
}

void clsSpread::ShadedRow(int argRowCount)
{
    if (argRowCount <= 0)
        return;
    DrawingPause pause(*m_grid);
    for (int r = argRowCount; r <= MaxRows(); r += argRowCount)
        SetColor(-1, -1, r, r, kShade);
}

QString clsSpread::marker(int row) const
{
    return GetText(0, row);
}

void clsSpread::setMarker(int row, const QString& text)
{
    // Row -1 would reach every row.
    if (row >= 1 && row <= MaxRows())
        SetText(0, row, text);
}

void clsSpread::insertBlankRow(int row)
{
    // The row count changes outside any drawing pause: the view has to hear of it.
    m_cells->insertBlankRows(row - 1, 1);
}

int clsSpread::findInColumn(int col, const QString& text, int after, int last) const
{
    for (int r = qMax(after + 1, 1); r <= qMin(last, MaxRows()); ++r) {
        if (GetText(col, r) == text)
            return r;
    }
    return -1;
}

std::optional<clsSpread::RowBlock> clsSpread::selectedRows() const
{
    const QItemSelection ranges = m_grid->selectionModel()->selection();
    int first = INT_MAX;
    int last = -1;
    for (const QItemSelectionRange& range : ranges) {
        first = qMin(first, range.top());
        last = qMax(last, range.bottom());
    }
    if (ranges.isEmpty()) {
        if (m_grid->currentRow() < 0)
            return std::nullopt;
        first = last = m_grid->currentRow();
    }
    return RowBlock{first + 1, qMin(last + 1, MaxRows())};
}

void clsSpread::startEditing(int col, int row)
{
    SetFocus(col, row);
    // The editor opens with its text selected, so that typing replaces it.
    const std::optional<Cell> item = cell(col, row);
    if (item && !gridcell::isLocked(*item))
        m_grid->edit(indexOf(col, row));
}

void clsSpread::reportDuplicate(int row)
{
    m_db.notifier().message(QStringLiteral("입력오류"),
                            QString::number(row) + QStringLiteral(" 행에 중복된 값이 있습니다."),
                            Notifier::Icon::Error);
}
