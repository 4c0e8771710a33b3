#pragma once

#include "reports/ReportFrame.h"

// The downtime report (tab "비가동내역"): today's downtime entries of this terminal's machines with
// the minutes lost, one row per entry.
class frm_S_Report_bigadong final : public ReportFrame {
    Q_OBJECT
public:
    frm_S_Report_bigadong(TerminalServices& services, TerminalNavigator& navigator);

protected:
    void runQuery() override;
};
