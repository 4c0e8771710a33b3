#include "reports/ReportTabs.h"

#include "input/HeaderBar.h"
#include "input/TouchButton.h"

#include <utility>

void connectReportTabs(HeaderBar& header, TerminalNavigator& navigator, std::optional<ReportScreen> own)
{
    header.showReportButtons();
    const std::pair<TouchButton*, ReportScreen> tabs[] = {{header.btnBadList(), ReportScreen::Defects},
                                                          {header.btnBigadongList(), ReportScreen::Downtime},
                                                          {header.btnJakupList(), ReportScreen::Results},
                                                          {header.btnAnalysis(), ReportScreen::Analysis}};
    for (const auto& [tab, report] : tabs) {
        if (report == own) {
            tab->setChosen(true);
            continue;
        }
        QObject::connect(tab, &QPushButton::clicked, &header, [&navigator, report] { navigator.showReport(report); });
    }
}
