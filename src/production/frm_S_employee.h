#pragma once

#include "grid/clsSpread.h"
#include "production/RunningJob.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class SpreadView;
struct TerminalServices;

// The employee picker of the day report: lists the employees, narrowed by part of a name or an
// employee number, and makes the chosen one the worker of the job's production row.
// Its search boxes open the on-screen keyboard when touched; its boxes are placed by the screen
// behind it.
class frm_S_employee final : public QDialog {
    Q_OBJECT
public:
    frm_S_employee(TerminalServices& services, const RunningJob& job, QWidget& screenBehind, QWidget* parent = nullptr);

    // Shows the picker modally: the employee saved as the worker, nothing when it was closed. A
    // failed update is reported and still answers the choice: the job's next save writes the worker
    // again, so the screen follows the choice.
    std::optional<JobWorker> ask();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void lsGridInit();
    void lsQuery();
    void onSave();
    void showInformation(const QString& text);

    TerminalServices& m_services;
    const RunningJob& m_job;
    QWidget& m_screenBehind;
    std::optional<JobWorker> m_chosen;
    QLineEdit* txtemployee_name = nullptr;
    QLineEdit* txtemployee_no = nullptr;
    SpreadView* ss = nullptr;
    clsSpread m_grid;
};
