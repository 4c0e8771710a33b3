/*
 * Asks whether to go on with a work order and, on confirm, has continueJob() start its next job.
 * setSeq() has to come before the confirm, because onConfirm() reads the sequence back from the
 * hidden label. The dialog is accepted only when the start is reported as committed; otherwise it
 * stays open for another try or a cancel.
 */
#include "workorders/frm_MSG_003.h"

#include "input/ConfirmDialog.h"
#include "input/SaveOutcome.h"
#include "input/TouchStyle.h"
#include "terminal/TerminalServices.h"
#include "workorders/JobStart.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QString kName = QStringLiteral("frm_MSG_003");
}

frm_MSG_003::frm_MSG_003(TerminalServices& services, const QWidget* reference, QWidget* parent)
    : TouchDialog(QSize(5955, 2820), touchstyle::kTouchWindowBgr, 0.35, QStringLiteral("계속 입력을 하시겠습니까?"),
                  reference, parent),
      m_services(services), m_reference(reference)
{
    setObjectName(kName);
    setWindowTitle(kName);
    messageLabel()->setAlignment(Qt::AlignCenter);
    messageLabel()->setWordWrap(true);

    lblseq = new QLabel(this);
    lblseq->setObjectName(QStringLiteral("lblseq"));
    lblseq->hide();

    QPushButton* confirm = confirmButton(QStringLiteral("Command14"));
    QPushButton* cancel = cancelButton(QStringLiteral("Command1"));
    // A twip is 1/1440 inch, so at 96 dpi 2220 by 1125 twips come to 148 by 75 pixels.
    for (QPushButton* button : {confirm, cancel})
        button->setFixedSize(touchstyle::fromTwips(2220), touchstyle::fromTwips(1125));
    connect(confirm, &QPushButton::clicked, this, &frm_MSG_003::onConfirm);
    connect(cancel, &QPushButton::clicked, this, &frm_MSG_003::reject);

    layOutMessageAndButtons(confirm, cancel);
}

void frm_MSG_003::setSeq(const QString& seq)
{
    lblseq->setText(seq);
}

void frm_MSG_003::reject()
{
    // Set before the base call, since QDialog::reject() emits its signals at once and a slot on
    // them may read AA. QDialog's own handling of Escape and of closing the window also comes
    // through this virtual function.
    AA = ConfirmDialog::kCancelled;
    QDialog::reject();
}

void frm_MSG_003::onConfirm()
{
    const JobStartResult started =
        continueJob(m_services.db, lblseq->text(), m_services.signIn, m_services.clock, kName);
    if (reportUncommitted(started.result, SaveFailure::ErrorBox, m_services.notifier, m_reference, this))
        accept();
}
