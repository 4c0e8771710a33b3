#pragma once

#include "production/RunningJob.h"
#include "quality/MouldConditionSheet.h"

#include <QDialog>
#include <QHash>

class QLabel;
class TouchLabel;
struct TerminalServices;

// The moulding condition sheet of the running job: the machine's settings, times and readings of
// the job's production row for today, each touched and typed on the inspection keypad. It shows the
// row's latest stored conditions when it opens; "등     록" (`btnSave`) saves them for today and
// closes it, "취      소" (`btnCancel`) closes it without saving.
class frm_S_test final : public QDialog {
    Q_OBJECT
public:
    frm_S_test(TerminalServices& services, const RunningJob& job, QWidget* parent = nullptr);

    // Shows the sheet modally until it is saved or cancelled.
    void ask();

private:
    QWidget* header();
    QWidget* group(const MouldConditionGroup& group);
    void lsQuery();
    void enterValue(QLabel& field);
    void onSave();
    MouldConditionRecord record() const;

    TerminalServices& m_services;
    const RunningJob& m_job;
    QString m_testDate;
    // The value fields by the column they show.
    QHash<QString, TouchLabel*> m_fields;
};
