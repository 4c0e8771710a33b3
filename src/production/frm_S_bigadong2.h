#pragma once

#include "production/CodeEntryDialog.h"
#include "production/DowntimeEntry.h"
#include "production/RunningJob.h"

// The downtime dialog of the running job: every downtime code with the minutes recorded for its
// production row, typed on the keypad. Saving writes the codes' rows; nothing else changes.
class frm_S_bigadong2 final : public CodeEntryDialog {
    Q_OBJECT
public:
    frm_S_bigadong2(TerminalServices& services, const RunningJob& job, QWidget* parent = nullptr);

    // Shows the dialog modally: true when it was saved (a list without codes has nothing to save
    // and counts as saved), false when it was closed.
    bool ask();

private:
    void lsBigaList();
    QList<DowntimeLine> lines() const;
    bool save() override;

    const RunningJob& m_job;
    bool m_saved = false;
};
