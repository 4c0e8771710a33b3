#pragma once

#include "production/CodeEntryDialog.h"
#include "production/DefectEntry.h"
#include "production/RunningJob.h"

#include <optional>

class QLabel;

// The defect dialog of the running job: every defect code of the job's process with the quantity
// recorded for its production row, typed on the keypad, and a remark. Saving writes the codes'
// rows. Above the grid it shows how many of the job's defective pieces are still to be given a code
// ("미입력 불량"), or how many the entry adds to them ("+n 추가"), and how many have one ("입력 불량").
// A touch on a remark opens the on-screen keyboard.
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
    void otherCellTouched(int row, const QString& columnId) override;

    const RunningJob& m_job;
    std::optional<int> m_savedTotal;
    QLabel* txtBad_cnt = nullptr;
    QLabel* txtBad_Total_cnt = nullptr;
};
