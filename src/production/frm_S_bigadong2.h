#pragma once

#include "production/CodeEntryDialog.h"
#include "production/DowntimeEntry.h"
#include "production/RunningJob.h"
#include "production/StopPeriods.h"

#include <optional>

class QLabel;

// The downtime dialog of the running job: every downtime code with the minutes recorded for its
// production row, typed on the keypad. Saving writes the codes' rows; nothing else changes.
//
// Opened for a stop period without a reason (the machine stood still), it names the period above the
// grid; a touch on a code's row gives the period that reason, written with the save.
class frm_S_bigadong2 final : public CodeEntryDialog {
    Q_OBJECT
public:
    frm_S_bigadong2(TerminalServices& services, const RunningJob& job, QWidget* parent = nullptr,
                    std::optional<StopPeriod> period = std::nullopt);

    // Shows the dialog modally: true when it was saved (a list without codes has nothing to save
    // and counts as saved), false when it was closed.
    bool ask();

private:
    void lsBigaList();
    QList<DowntimeLine> lines() const;
    bool save() override;
    void otherCellTouched(int row, const QString& columnId) override;
    void showPeriod();

    const RunningJob& m_job;
    std::optional<StopPeriod> m_period;
    QLabel* lblStopPeriod = nullptr;
    // The code and name touched for the period.
    QString m_reasonCode;
    QString m_reasonName;
    bool m_saved = false;
};
