#pragma once

#include "data/Notifier.h"

// The notifier of the command-line modes: messages go to the error output, nobody is asked.
class ConsoleNotifier final : public Notifier {
public:
    void message(const QString& title, const QString& text, Icon icon) override;
    bool askRetry(const QString&, const QString&) override { return false; }
    void setBusy(bool) override {}
};
