#pragma once

#include "grid/clsSpread.h"

#include <QDialog>

class frm_S_dayReport;
class QLabel;
class QLineEdit;
class QTableWidget;
struct TerminalServices;

// The employee picker of the day report: lists the employees, narrowed by part of a name or an
// employee number, and makes the chosen one the running job's worker, in the database and in the
// day report's lblEmployee_name and lblemployee_no. Its search boxes open the on-screen keyboard
// when touched.
class frm_S_employee final : public QDialog {
    Q_OBJECT
public:
    frm_S_employee(TerminalServices& services, frm_S_dayReport& dayReport, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void lsGridInit();
    void lsQuery();
    void onSave();
    void showInformation(const QString& text);

    TerminalServices& m_services;
    frm_S_dayReport& m_dayReport;
    QLineEdit* txtemployee_name = nullptr;
    QLineEdit* txtemployee_no = nullptr;
    QLabel* lblProcess_code = nullptr;
    QLabel* lblOp_seq_sub = nullptr;
    QTableWidget* ss = nullptr;
    clsSpread m_grid;
};
