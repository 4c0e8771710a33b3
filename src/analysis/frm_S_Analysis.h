#pragma once

#include "analysis/Pareto.h"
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

// The shift analysis of the terminal's machines ("분석" tab): for a chosen day and shift, each
// machine's availability and quality (OEE where the product master allows it), the downtime and
// defect Paretos with their cumulative share, and the shift's jobs and stops along its hours. A touch
// on a Pareto bar lists the rows behind it.
class frm_S_Analysis final : public QWidget {
    Q_OBJECT
public:
    frm_S_Analysis(TerminalServices& services, TerminalNavigator& navigator);

    // Reads the chosen shift and draws it; a failed read (reported by the database) keeps the charts.
    void refresh();

private:
    void chooseShift(Shift shift);
    void drawOee();
    void drawParetos();
    void drawGantt();
    void listDowntime(int bar);
    void listDefects(int bar);

    TerminalServices& m_services;
    QDateEdit* dtpDate = nullptr;
    TouchButton* btnDayShift = nullptr;
    TouchButton* btnNightShift = nullptr;
    QLabel* lblOeeNote = nullptr;
    clsChart m_oee;
    clsChart m_downtime;
    clsChart m_defects;
    clsChart m_gantt;
    Shift m_shift = Shift::Day;
    ShiftRecord m_record;
    QDateTime m_drawnAt;
    QList<ParetoBar> m_downtimeBars;
    QList<ParetoBar> m_defectBars;
};
