#pragma once

#include "grid/clsSpread.h"

#include <QDialog>

#include <span>

class SpreadView;
class QVBoxLayout;
struct TerminalServices;

// What the defect and downtime dialogs of the day report share: a borderless window over part of
// the screen behind, the code grid `ss` with one column typed on the numeric keypad, and the save
// (`cmdSave`) and close (`Command14`) buttons. Close leaves without saving; save refuses while the
// list could not be read.
class CodeEntryDialog : public QDialog {
    Q_OBJECT
protected:
    // `widthShare`: the part of the screen behind (or of the primary screen) the window spans.
    CodeEntryDialog(TerminalServices& services, const QString& name, const QString& caption, double widthShare,
                    QWidget* parent);

    // Lays the grid out; touching a cell of `keypadColumn` opens the keypad for it.
    void lsGridInit(std::span<const GridColumn> columns, const QString& keypadColumn);
    // The layout above the grid, for what a dialog shows there.
    QVBoxLayout* topArea() const { return m_top; }
    // Runs the save; the dialog closes when it returns true.
    virtual bool save() = 0;
    // After the keypad has written a cell.
    virtual void numberEntered() {}
    // A touch on a grid row (1-based) outside the keypad column, in the column of `columnId`.
    virtual void otherCellTouched(int /*row*/, const QString& /*columnId*/) {}
    // The information dialog, placed by the screen behind.
    void showInformation(const QString& text);

    void showEvent(QShowEvent* event) override;

    TerminalServices& m_services;
    SpreadView* ss = nullptr;
    clsSpread m_grid;

private:
    void onCellClicked(int row, int column);
    // Where the keypad for a cell goes (global): beside the row being entered, not over it.
    QPoint besideRow(QSize keypad, const QRect& cellInGrid) const;

    QString m_keypadColumn;
    QVBoxLayout* m_top = nullptr;
};
