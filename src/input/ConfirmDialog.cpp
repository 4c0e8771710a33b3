#include "input/ConfirmDialog.h"

#include "input/TouchStyle.h"

#include <QLabel>
#include <QPushButton>

ConfirmDialog::ConfirmDialog(QString& answer, const QString& question, const QWidget* reference, QWidget* parent)
    : TouchDialog(QSize(5955, 2820), touchstyle::kTouchWindowBgr, 0.35, question, reference, parent), m_answer(answer)
{
    messageLabel()->setAlignment(Qt::AlignCenter);
    messageLabel()->setWordWrap(true);

    QPushButton* confirm = confirmButton(QStringLiteral("Command14"));
    QPushButton* cancel = cancelButton(QStringLiteral("Command1"));
    connect(confirm, &QPushButton::clicked, this, [this] {
        m_answer = kConfirmed;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &ConfirmDialog::reject);

    layOutMessageAndButtons(confirm, cancel);
}

void ConfirmDialog::reject()
{
    m_answer = kCancelled;
    QDialog::reject();
}
