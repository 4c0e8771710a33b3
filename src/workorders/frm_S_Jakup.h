#pragma once

#include "grid/clsSpread.h"
#include "terminal/TerminalServices.h"

#include <QWidget>

class CaptionValueBox;
class QLineEdit;
class QPushButton;
class SpreadView;

// New work order entry for one process and machine: lists the products the machine makes in the
// process with what remains of today's plan, and creates a not started work order for the chosen
// product. The work order list opens it through openFor(); the screen is kept and shown again.
class frm_S_Jakup final : public QWidget {
    Q_OBJECT
public:
    explicit frm_S_Jakup(const TerminalServices& services, QWidget* parent = nullptr);

    // Shows the screen as newly opened for a process and machine: an empty part-number search, no
    // product chosen, and every product of the machine listed.
    void openFor(const QString& processCode, const QString& processName, const QString& equipmentCode,
                 const QString& equipmentName);
    // The process and machine the new work order is for (codes hidden, names shown).
    void setProcessAndMachine(const QString& processCode, const QString& processName, const QString& equipmentCode,
                              const QString& equipmentName);
    // The product query: fills the grid for the process, machine and part-number search.
    void lsQuery();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lsGridInit();
    void onSave();
    // The grid row the operator touched (from 1); 0 when none is chosen.
    int chosenRow() const;
    void showMessage(const QString& text);

    TerminalServices m_services;
    CaptionValueBox* m_processBox = nullptr;
    CaptionValueBox* m_equipmentBox = nullptr;
    QLineEdit* txtprocess_code = nullptr;
    QLineEdit* txtequipment_code = nullptr;
    QLineEdit* txtPumbun = nullptr;
    QPushButton* cmd_query = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* Command14 = nullptr;
    SpreadView* sprProduct = nullptr;
    clsSpread m_grid;
};
