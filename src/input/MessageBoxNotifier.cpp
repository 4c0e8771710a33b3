#include "input/MessageBoxNotifier.h"

#include "input/TouchStyle.h"
#include "input/frm_MSG_001.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(Notifier::Icon icon)
{
    switch (icon) {
    case Notifier::Icon::Information:
        return QMessageBox::Information;
    case Notifier::Icon::Warning:
        return QMessageBox::Warning;
    case Notifier::Icon::Error:
        return QMessageBox::Critical;
    case Notifier::Icon::Question:
        return QMessageBox::Question;
    case Notifier::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const QString& title, const QString& text, Notifier::Icon icon,
                                            QMessageBox::StandardButtons buttons)
{
    auto box = std::make_unique<QMessageBox>(boxIcon(icon), title, text, buttons);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    // The terminal runs without Qt's translations: the standard buttons get their Korean captions here.
    const std::pair<QMessageBox::StandardButton, QString> captions[] = {
        {QMessageBox::Ok, QStringLiteral("확인")},     {QMessageBox::Retry, QStringLiteral("재시도")},
        {QMessageBox::Cancel, QStringLiteral("취소")}, {QMessageBox::Yes, QStringLiteral("예")},
        {QMessageBox::No, QStringLiteral("아니오")},
    };
    for (const auto& [standard, caption] : captions) {
        if (QAbstractButton* button = box->button(standard))
            button->setText(caption);
    }
    touchstyle::enlargeDialogButtons(*box);
    return box;
}

void MessageBoxNotifier::message(const QString& title, const QString& text, Icon icon)
{
    // A box is an answer to something the user did: never show it under an hour-glass.
    const bool wasBusy = m_busy;
    setBusy(false);
    // A notice (a sign-in's greeting, a reconnect) looks like every other information the terminal
    // gives: the touch dialog over the screen in front. Warnings and errors keep their icon.
    if (icon == Icon::Information)
        frm_MSG_001::inform(QApplication::activeWindow(), nullptr, text);
    else
        makeMessageBox(title, text, icon, QMessageBox::Ok)->exec();
    setBusy(wasBusy);
}

bool MessageBoxNotifier::askRetry(const QString& title, const QString& text)
{
    const bool wasBusy = m_busy;
    setBusy(false);
    const bool retry = makeMessageBox(title, text, Icon::Question, QMessageBox::Retry | QMessageBox::Cancel)->exec() ==
                       QMessageBox::Retry;
    setBusy(wasBusy);
    return retry;
}

void MessageBoxNotifier::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
