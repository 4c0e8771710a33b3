#pragma once

#include "reports/ReportFrame.h"
#include "reports/ResultRow.h"

#include <optional>

class QDateEdit;

// The production results report (tab "실적내역"): the production rows of this terminal's machines
// for the work orders of the picked day, with the box labels' pack quantities and print counts.
// The print counts are worked out from the good quantity when a process or find-all is chosen; a
// double click on a count changes it on the numeric keypad.
class frm_S_Report_Sangsan final : public ReportFrame {
    Q_OBJECT
public:
    frm_S_Report_Sangsan(TerminalServices& services, TerminalNavigator& navigator);

    // The touched row of the grid; nothing when no row is touched.
    std::optional<ResultRow> activeRow() const;

protected:
    void runQuery() override;
    void afterChoice() override;
    QDate reportDate() const override;

private:
    void computePrintCounts();
    void onCellDoubleClicked(int row, int column);

    QDateEdit* dtpSt_date = nullptr;
};
