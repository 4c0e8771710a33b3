#pragma once

#include "analysis/Pareto.h"
#include "analysis/PressPace.h"
#include "analysis/ShiftCharts.h"
#include "analysis/ShiftQueries.h"
#include "grid/clsChart.h"

#include <QWidget>

#include <optional>

class QChartView;
class QDateEdit;
class QLabel;
class TouchButton;
class TerminalNavigator;
struct TerminalServices;

// The shift analysis of the terminal's machines ("분석" tab): for a chosen day and shift (its clock
// window from the settings), every machine's availability, quality and time without a job, the
// downtime and defect Paretos with their cumulative share, and the shift's jobs, stops and idle time
// along its hours. A touch on a Pareto bar lists the rows behind it. A chart with nothing to draw
// says so in a line over it.
class frm_S_Analysis final : public QWidget {
    Q_OBJECT
public:
    frm_S_Analysis(TerminalServices& services, TerminalNavigator& navigator);

    // Reads the chosen shift and draws it; after a failed read (reported by the database) every chart
    // is empty and says so.
    void refresh();

private:
    void chooseShift(Shift shift);
    void drawMachines();
    void drawParetos();
    void drawGantt();
    void showNotes(const ShiftNotes& notes);
    void listDowntime(int bar);
    void listDefects(int bar);

    TerminalServices& m_services;
    QDateEdit* dtpDate = nullptr;
    TouchButton* btnDayShift = nullptr;
    TouchButton* btnNightShift = nullptr;
    QLabel* lblOeeNote = nullptr;
    QLabel* lblMachinesEmpty = nullptr;
    QLabel* lblGanttEmpty = nullptr;
    QLabel* lblDowntimeEmpty = nullptr;
    QLabel* lblDefectsEmpty = nullptr;
    clsChart m_oee;
    clsChart m_downtime;
    clsChart m_defects;
    clsChart m_gantt;
    Shift m_shift = Shift::Day;
    ShiftRecord m_record;
    PressRecord m_press; // empty on a terminal without press links
    ShiftFrame m_frame;
    QList<double> m_stopMinutes;  // what each stop of the record counts in the shift
    QList<double> m_defectCounts; // what each defect entry counts
    QList<ParetoBar> m_downtimeBars;
    QList<ParetoBar> m_defectBars;
};
