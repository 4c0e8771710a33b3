#pragma once

#include "grid/clsSpread.h"
#include "production/LotAllocation.h"
#include "production/MouldForecast.h"
#include "production/RunningJob.h"
#include "production/StockMoves.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class SpreadView;
class QTimer;
class TerminalNavigator;
class TouchButton;
class frm_S_jajutest;
class JobPressLink;
struct JobHandOver;
struct TerminalServices;

// The day report of the running job: one production row of one work order on one machine. The
// screen holds the job as a value (RunningJob) and draws it into its named fields (shown or hidden
// labels); dialogs take the job and return what was chosen, and the screen applies the choice to
// the value and draws again. A job counts as loaded while its production row number is not empty.
//
// The work order list hands a job over through load().
class frm_S_dayReport final : public QWidget {
    Q_OBJECT
public:
    frm_S_dayReport(TerminalServices& services, TerminalNavigator& navigator, QWidget* parent = nullptr);
    ~frm_S_dayReport() override;

    // The list's filter on the work order's process; kept for the screens that return to the list.
    QString lvSerchSQL;
    // The machine whose job is shown.
    QString lvEquipment_code;

    // Takes a job over from the work order list: its process, machine, order, mould, production row
    // and process fields in that order, then lsQuery. The process travels as the code alone: no
    // filter text is built from it. An empty production row number keeps the screen's own (a
    // running job whose number could not be found).
    void load(const JobHandOver& job);

    // Loads the job of lblOp_seq_sub on lvEquipment_code: the machine buttons, every field, the
    // work order totals, the mould fields and the title. A row that is not running empties the job.
    void lsQuery();

    // Fills the lot grid with the components of the job's product, each at its starting lot.
    void lsBottomQuery();
    // Allocates the production since the last save to the lots of the grid's components (first in,
    // first out) and marks the rows changed when there was any.
    void lsTuip_Sum();
    // Removes this production row's rows from the lot table another system fills, when it exists.
    void lsDeleteTempDB();

    // A field of the job by its name, shown or hidden; nullptr for a name the screen does not have.
    QLabel* field(const QString& name) const;
    bool hasJob() const;
    const RunningJob& job() const { return m_job; }

    // Shows which count leads: Shape4 blue and only CmdST enabled while Timer2 runs (the produced
    // count leads), Shape4 red and only CmdCN enabled otherwise.
    void TALLYO_Chk();

protected:
    void showEvent(QShowEvent* event) override;
    // While a press stop waits for its reason, the next touch on the screen asks for it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildLayout();
    QWidget* buildTitleBand();
    QWidget* buildMainPanel();
    QWidget* buildLotBand();
    QWidget* buildCommandBand();
    QWidget* buildEquipmentBand();
    void addHiddenFields();
    void lsGridInit();

    void lsEquipmentButtons();
    void chooseEquipmentButton();
    // Draws the job into the named fields.
    void drawJob();
    void drawOrderTotals();
    void drawMould(const MouldShots& mould);
    // The share of the mould's check limit used and the day it is reached, coloured by how near.
    void drawMouldForecast();
    void showTitle();
    // The work order's totals for an operator's action (a failure is shown) and by the timer (a
    // failure is logged only); either way a failed read keeps the figures and the title band says
    // since when.
    void refreshWorkOrderTotals(bool byTimer = false);
    // A good count typed and not yet saved outlives a reload of its job (the list and back, a
    // machine button): kept when the job leaves the screen, given back when it returns onto the same
    // saved count.
    void keepTypedCount();
    void restoreTypedCount();
    void showConnection(bool fresh);

    // The lot grid as rows, in grid order.
    QList<LotGridRow> lotRows() const;
    int lotColumn(const QString& id) const;
    // A touch on 투입수량 opens the keypad; one on LOT NO the lot selection of the row.
    void onLotCellClicked(int gridRow, int column);
    void chooseLot(int row);
    // cmdRowCopy: splits the active row by hand; CmdCancel: removes a split row or cancels marks.
    void onRowCopy();
    void onRowCancel();

    void onEquipmentClicked(int index);
    void onWorkerClicked();
    void onProcessTestClicked();
    void onMouldConditionsClicked();
    // The process move sheet of the running job.
    void onOperationSheetClicked();
    void onDowntimeClicked();
    // The downtime dialog, naming the job's oldest stop period without a reason when there is one.
    void openDowntimeDialog();
    void onPressStopOpened();
    // The produced count from the press while it leads.
    void onPressUnits();
    // The link's controls, shown only for a machine linked to its press, and its state.
    void drawLinkState();
    // The hidden stop and run buttons: a timed downtime period of the job's machine.
    void onDowntimeStartClicked();
    void onDowntimeStopClicked();
    // The hidden stop and run buttons as the machine stands: stop offered while it runs, run while stopped.
    void showMachineStopped(bool stopped);
    void showInformation(const QString& text);

    // Counts, clock and link.
    // Connects a command button to its handler, when it has one, and keeps it by name.
    void connectCommand(QPushButton* button);
    void drawCounts();
    // Timer2 runs while the produced count leads.
    void applyLink();
    void setProducedLeads(bool leads);
    void onClockTick();
    void onGoodCountClicked();
    // The defect dialog: the new defect total, and the produced count leads again.
    void onDefectCountClicked();

    // Crew, time and job corrections.
    void onCrewClicked();
    void onStartTimeClicked();
    void onEndTimeClicked();
    void onCancelClicked();
    void onForcedEndClicked();
    // btnEnd (the work order finished, back to the list) and btnMiddle (it stays in progress, the
    // screen is emptied): one transaction of the result, the stock moves and the mould shots.
    void saveRunningJob(bool end);
    QList<ConsumedLot> consumedLots() const;
    void onJobSwitchClicked();

    void setText(const QString& name, const QString& text);

    TerminalServices& m_services;
    TerminalNavigator& m_navigator;
    RunningJob m_job;
    std::optional<MouldForecast> m_mouldForecast;
    QHash<QString, QLabel*> m_fields;
    std::array<TouchButton*, 14> m_equipmentButtons{};
    QString m_equipmentName;
    // "process (machine)" as the title shows it; the process move sheet's work centre.
    QString m_workCenterTitle;
    SpreadView* ss = nullptr;
    QTimer* Timer2 = nullptr;
    QFrame* Shape4 = nullptr;
    QLabel* lblLinkState = nullptr;
    QLabel* lblCycleTime = nullptr;  // the press's last and average cycle
    QLabel* lblLinkNotice = nullptr; // what the press's counter did not take as it came
    QLabel* lblStale = nullptr;
    std::optional<QDateTime> m_lastGoodRefresh;
    struct TypedCount {
        double savedGood = 0; // the count it was typed over
        double good = 0;
    };
    QHash<QString, TypedCount> m_typedCounts; // by production row number
    JobPressLink* m_pressLink = nullptr;
    bool m_stopReasonDue = false;
    // The production since the last save that the lot grid was last allocated for.
    std::optional<double> m_allocatedIncrement;
    // Command buttons by name, shown or hidden.
    QHash<QString, QPushButton*> m_commands;
    clsSpread m_lotGrid;
    // The inspection screen, made on the first inspection and kept for the next.
    frm_S_jajutest* m_inspection = nullptr;
};
