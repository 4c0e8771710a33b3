#include "startup/OperatorTerminal.h"

#include "input/ConfirmDialog.h"
#include "input/frm_MSG_002.h"
#include "production/frm_S_dayReport.h"
#include "workorders/frm_S_jakupjisi_list.h"

OperatorTerminal::OperatorTerminal(TerminalServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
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

void OperatorTerminal::confirmExit()
{
    if (frm_MSG_002(m_list.get()).ask())
        Q_EMIT exitRequested();
}
