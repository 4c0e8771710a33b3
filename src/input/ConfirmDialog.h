#pragma once

#include "input/TouchDialog.h"

// A question with confirm (`Command14`) and cancel (`Command1`). The answer goes into the static
// `AA` of the final class: "Exit" for confirm, "Cancel" for cancel or any other way of closing.
class ConfirmDialog : public TouchDialog {
    Q_OBJECT
public:
    static inline const QString kConfirmed = QStringLiteral("Exit");
    static inline const QString kCancelled = QStringLiteral("Cancel");

    void reject() override;

    // Shows the question modally: true for confirm.
    bool ask() { return exec() == QDialog::Accepted; }

protected:
    ConfirmDialog(QString& answer, const QString& question, const QWidget* reference, QWidget* parent);

private:
    QString& m_answer;
};
