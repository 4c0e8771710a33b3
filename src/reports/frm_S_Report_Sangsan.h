#pragma once

#include "reports/ReportFrame.h"
#include "reports/ResultRow.h"

#include <optional>

class QDateEdit;

// The production results report (tab "실적내역"): the production rows of this terminal's machines
// for the work orders of the picked day, with the box labels' pack quantities and print counts.
// The print counts are worked out from the good quantity when a process or find-all is chosen; a
// double click on a count changes it on the numeric keypad. A row's "출력" buttons print its box
// labels; "라벨 미리보기" shows both labels first and "공정이동표 출력" prints its part tag.
class frm_S_Report_Sangsan final : public ReportFrame {
    Q_OBJECT
public:
    frm_S_Report_Sangsan(TerminalServices& services, TerminalNavigator& navigator);

    // The row touched since the grid was last filled; nothing when none was.
    std::optional<ResultRow> activeRow() const;

protected:
    void runQuery() override;
    void afterChoice() override;
    QDate reportDate() const override;

private:
    ResultRow rowAt(int row) const;
    void computePrintCounts();
    void computePrintCounts(int row);
    void onCellClicked(int row, int column);
    void onCellDoubleClicked(int row, int column);
    // The touched row, after telling the operator when there is none.
    std::optional<ResultRow> chosenRow();

    QDateEdit* dtpSt_date = nullptr;
    // The row (from 1) touched since the last fill; 0: none. A refill may reorder the rows, and a
    // row that only took the focus was not chosen.
    int m_touchedRow = 0;
};
