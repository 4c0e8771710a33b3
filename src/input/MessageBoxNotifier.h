#pragma once

#include "data/Notifier.h"

#include <QMessageBox>

#include <memory>

// A message box of the terminal's look: on top of every window, large touch buttons.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& title, const QString& text, Notifier::Icon icon,
                                            QMessageBox::StandardButtons buttons);

// The notifier of the running program: real message boxes on top of every window, and the
// application-wide hour-glass pointer.
class MessageBoxNotifier final : public Notifier {
public:
    void message(const QString& title, const QString& text, Icon icon) override;
    bool askRetry(const QString& title, const QString& text) override;
    void setBusy(bool busy) override;

private:
    bool m_busy = false;
};
