#pragma once

#include "grid/clsSpread.h"
#include "workorders/WorkOrderListQueries.h"

#include <QWidget>

#include <array>

class QLabel;
class SpreadView;
class TerminalNavigator;
class TouchButton;
class frm_S_Jakup;
struct Rows;
struct TerminalServices;

// The operator terminal's home screen: the work orders of the machines registered to this
// terminal's address, narrowed by process and machine with large buttons. From here the operator
// starts a job, continues a running one on the day-report screen, enters a new work order or
// cancels one that has not started.
//
// A row counts as chosen only when it was touched since the last refill: a refill may reorder the
// orders, and an order must never be started or cancelled by its old position.
class frm_S_jakupjisi_list final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kProcessButtonCount = 35;
    static constexpr int kMachineButtonCount = 14;

    frm_S_jakupjisi_list(TerminalServices& services, TerminalNavigator& navigator, QWidget* parent = nullptr);

    // The whole list, no process or machine chosen (btnFind); other screens return here this way.
    void showFullList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildProcessButtons();
    QWidget* buildMachineButtons();
    QWidget* buildCommandBar();
    void lsGridInit();

    void lsListQuery();
    void colourRows();
    void lsProcessButtons();
    // Fills the machine buttons from rows of [설비코드], [설비명]; none chosen.
    void fillMachineButtons(const Rows& machines);

    void onProcessClicked(int index);
    void onMachineClicked(int index);
    void onRowClicked(int row);
    void onStart();
    void onDayReport();
    void onNewWorkOrder();
    void onCancel();

    // The touched row (from 1) after telling the operator why there is none; 0 then.
    int chosenRow();
    QString rowText(const QString& columnId, int row) const;
    TouchButton* chosenProcess() const;
    TouchButton* chosenMachine() const;
    void showMessage(const QString& text);

    TerminalServices& m_services;
    TerminalNavigator& m_navigator;

    // What the list shows and what a new work order is for.
    ListFilter lvFilter;
    QString lvJakup_procode;
    QString lvJakup_proname;
    QString lvJakup_equipcode;
    QString lvJakup_equipname;

    QLabel* lblWC_name = nullptr;
    std::array<TouchButton*, kProcessButtonCount> btnEquipment{};
    std::array<TouchButton*, kMachineButtonCount> btnEquipment2{};
    SpreadView* ss = nullptr;
    TouchButton* btnFind = nullptr;
    TouchButton* btnJakup = nullptr;
    TouchButton* btnCancel = nullptr;
    TouchButton* btnStart = nullptr;
    clsSpread m_grid;
    frm_S_Jakup* m_newWorkOrder = nullptr;
};
