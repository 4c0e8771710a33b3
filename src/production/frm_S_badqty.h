#pragma once

#include "production/CodeEntryDialog.h"
#include "production/DefectEntry.h"
#include "production/RunningJob.h"

#include <optional>

class QLabel;

// The defect dialog of the running job: every defect code of the job's process with the quantity
// recorded for its production row, typed on the keypad, and a remark. Saving writes the codes'
// rows and the production row's new defective count. Above the grid it shows how many of the
// job's defective pieces are still to be given a code ("미입력 불량", red below zero) and how many
// have one ("입력 불량").
class frm_S_badqty final : public CodeEntryDialog {
    Q_OBJECT
public:
    frm_S_badqty(TerminalServices& services, const RunningJob& job, QWidget* parent = nullptr);

    // Shows the dialog modally: the job's new defective count after a save, nothing when it was
    // closed without one.
    std::optional<int> ask();

private:
    void lsBadList();
    QList<DefectLine> lines() const;
    void showWorkingCounts();
    bool save() override;
    void numberEntered() override { showWorkingCounts(); }

    const RunningJob& m_job;
    std::optional<int> m_savedTotal;
    QLabel* txtBad_cnt = nullptr;
    QLabel* txtBad_Total_cnt = nullptr;
};
