#pragma once

class frm_S_dayReport;

// The report screens the tabs of every operator screen reach.
enum class ReportScreen { Defects, Downtime, Results, Analysis };

// How the operator terminal's screens reach one another. The work order list and the day-report
// screen switch through their header bars; the day report is the one copy of the running job and is
// unloaded when its job ends or is cancelled.
class TerminalNavigator {
public:
    virtual ~TerminalNavigator() = default;
    // Shows the day-report screen, loading it first when it is not loaded, and returns it for the
    // hand-over of a job (its fields, then its lsQuery).
    virtual frm_S_dayReport& showDayReport() = 0;
    // Brings the work order list to the front and runs its full search (as btnFind).
    virtual void showWorkOrderList() = 0;
    // Unloads the day-report screen and returns to the work order list.
    virtual void closeDayReport() = 0;
    // Shows a report screen, loading it first when it is not loaded, and runs its find-all.
    virtual void showReport(ReportScreen report) = 0;
    // Asks the exit confirmation and ends the program when the answer is "Exit".
    virtual void confirmExit() = 0;
};
