#pragma once

#include "startup/DownLoadAsker.h"

// The download control's questions as message boxes and an input box on top of every window.
class MessageBoxDownLoadAsker final : public DownLoadAsker {
public:
    void message(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    std::optional<QString> askText(const QString& title, const QString& prompt, const QString& defaultAnswer) override;
};
