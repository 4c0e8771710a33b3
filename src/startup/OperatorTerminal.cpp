#include "startup/OperatorTerminal.h"

#include "analysis/frm_S_Analysis.h"
#include "input/ConfirmDialog.h"
#include "input/frm_MSG_002.h"
#include "production/PressStops.h"
#include "production/frm_S_dayReport.h"
#include "reports/frm_S_Report_Sangsan.h"
#include "reports/frm_S_Report_badqty.h"
#include "reports/frm_S_Report_bigadong.h"
#include "workorders/frm_S_jakupjisi_list.h"

OperatorTerminal::OperatorTerminal(TerminalServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
    m_pressStops = std::make_unique<PressStops>(m_services);
    m_services.pressStops = m_pressStops.get();
    m_list = std::make_unique<frm_S_jakupjisi_list>(m_services, *this);
}

OperatorTerminal::~OperatorTerminal() = default;

void OperatorTerminal::start()
{
    showWorkOrderList();
}

frm_S_dayReport& OperatorTerminal::showDayReport()
{
    if (!m_dayReport)
        m_dayReport = std::make_unique<frm_S_dayReport>(m_services, *this);
    m_dayReport->show();
    m_dayReport->raise();
    m_dayReport->activateWindow();
    return *m_dayReport;
}

void OperatorTerminal::showWorkOrderList()
{
    m_list->show();
    m_list->raise();
    m_list->activateWindow();
    m_list->showFullList();
}

void OperatorTerminal::closeDayReport()
{
    // The day report may be the caller: it goes when control has left it.
    if (m_dayReport)
        m_dayReport.release()->deleteLater();
    showWorkOrderList();
}

void OperatorTerminal::showReport(ReportScreen report)
{
    if (report == ReportScreen::Analysis) {
        if (!m_analysis)
            m_analysis = std::make_unique<frm_S_Analysis>(m_services, *this);
        m_analysis->show();
        m_analysis->raise();
        m_analysis->activateWindow();
        m_analysis->refresh();
        return;
    }
    std::unique_ptr<ReportFrame>& screen = m_reports.at(std::size_t(report));
    if (!screen) {
        switch (report) {
        case ReportScreen::Defects:
            screen = std::make_unique<frm_S_Report_badqty>(m_services, *this);
            break;
        case ReportScreen::Downtime:
            screen = std::make_unique<frm_S_Report_bigadong>(m_services, *this);
            break;
        case ReportScreen::Results:
            screen = std::make_unique<frm_S_Report_Sangsan>(m_services, *this);
            break;
        case ReportScreen::Analysis:
            return; // shown above
        }
    }
    screen->show();
    screen->raise();
    screen->activateWindow();
    screen->findAll();
}

void OperatorTerminal::confirmExit()
{
    if (frm_MSG_002(m_list.get()).ask())
        Q_EMIT exitRequested();
}
