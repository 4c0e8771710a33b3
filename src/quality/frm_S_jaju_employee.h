#pragma once

#include "grid/clsSpread.h"
#include "production/RunningJob.h"

#include <QDialog>

#include <optional>

class SpreadView;
struct TerminalServices;

// The inspector picker of the inspection screen: every employee by name. Confirm (`cmdSave`) takes
// the grid's active row, the first one until another is touched; cancel (`Command14`) takes none.
// The picker writes nothing: its caller makes the answer the inspector.
class frm_S_jaju_employee final : public QDialog {
    Q_OBJECT
public:
    explicit frm_S_jaju_employee(TerminalServices& services, QWidget* parent = nullptr);

    // Shows the picker modally: the chosen employee, nothing when it was cancelled.
    std::optional<JobWorker> ask();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The employees whose names hold `initials` (all for none), the first one current.
    void showEmployees(const QString& initials);
    void onConfirm();

    std::optional<JobWorker> m_chosen;
    SpreadView* ss = nullptr;
    clsSpread m_grid;
    Rows m_employees; // every employee, as read when the picker opened
};
