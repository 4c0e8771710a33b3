#pragma once

#include "reports/ReportFrame.h"

// The defect report (tab "불량내역"): today's defect entries of the production rows of this
// terminal's machines, one row per entry.
class frm_S_Report_badqty final : public ReportFrame {
    Q_OBJECT
public:
    frm_S_Report_badqty(TerminalServices& services, TerminalNavigator& navigator);

protected:
    void runQuery() override;
};
