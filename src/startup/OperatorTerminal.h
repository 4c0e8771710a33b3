#pragma once

#include "terminal/TerminalNavigator.h"
#include "terminal/TerminalServices.h"

#include <QObject>

#include <array>
#include <memory>

class PressStops;
class ReportFrame;
class frm_S_Analysis;
class frm_S_dayReport;
class frm_S_jakupjisi_list;

// The operator terminal after sign-in: the work order list, which stays loaded for the rest of the
// run, and the day-report screen of the running job, loaded on demand and unloaded when its job
// ends or is cancelled, and the report screens, each loaded on first use.
class OperatorTerminal final : public QObject, public TerminalNavigator {
    Q_OBJECT
public:
    explicit OperatorTerminal(TerminalServices services, QObject* parent = nullptr);
    ~OperatorTerminal() override;

    // Opens the work order list with its full search.
    void start();

    frm_S_dayReport& showDayReport() override;
    void showWorkOrderList() override;
    void closeDayReport() override;
    void showReport(ReportScreen report) override;
    void confirmExit() override;

    frm_S_jakupjisi_list& workOrderList() { return *m_list; }

Q_SIGNALS:
    // The exit confirmation was answered "Exit".
    void exitRequested();

private:
    TerminalServices m_services;
    std::unique_ptr<PressStops> m_pressStops; // before the screens, which follow what it writes
    std::unique_ptr<frm_S_jakupjisi_list> m_list;
    std::unique_ptr<frm_S_dayReport> m_dayReport;
    std::array<std::unique_ptr<ReportFrame>, 3> m_reports;
    std::unique_ptr<frm_S_Analysis> m_analysis;
};
