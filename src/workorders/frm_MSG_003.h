#pragma once

#include "input/TouchDialog.h"

class QLabel;
struct TerminalServices;

// "계속 입력을 하시겠습니까?": confirming starts the next job of the work order named by setSeq()
// (kept in the hidden label lblseq), whatever the order's state, and closes on success (no
// hand-over); see continueJob(). Cancel sets AA to "Cancel" and closes; confirm leaves AA as it was.
class frm_MSG_003 final : public TouchDialog {
    Q_OBJECT
public:
    // "Cancel" after the cancel button; it outlasts the dialog.
    static inline QString AA;

    explicit frm_MSG_003(TerminalServices& services, const QWidget* reference = nullptr, QWidget* parent = nullptr);

    // The sequence (seq) of the work order to continue.
    void setSeq(const QString& seq);

    void reject() override;

private:
    void onConfirm();

    TerminalServices& m_services;
    // The work order list, by which the dialog and its messages are placed; may be null.
    const QWidget* m_reference = nullptr;
    QLabel* lblseq = nullptr;
};
