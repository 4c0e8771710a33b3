#include "startup/MessageBoxDownLoadAsker.h"

#include "input/MessageBoxNotifier.h"

#include <QInputDialog>

namespace {

QString boxTitle(const QString& title)
{
    return title.isEmpty() ? kProgramTitle : title;
}

} // namespace

void MessageBoxDownLoadAsker::message(const QString& title, const QString& text)
{
    makeMessageBox(boxTitle(title), text, Notifier::Icon::None, QMessageBox::Ok)->exec();
}

bool MessageBoxDownLoadAsker::askYesNo(const QString& title, const QString& text)
{
    const auto box =
        makeMessageBox(boxTitle(title), text, Notifier::Icon::Question, QMessageBox::Yes | QMessageBox::No);
    return box->exec() == QMessageBox::Yes;
}

std::optional<QString> MessageBoxDownLoadAsker::askText(const QString& title, const QString& prompt,
                                                        const QString& defaultAnswer)
{
    QInputDialog dialog;
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.setWindowTitle(boxTitle(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultAnswer);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}
