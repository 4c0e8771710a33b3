#pragma once

#include <QString>

#include <optional>

// The questions the download control asks the person at the terminal (the overwrite question, a new
// file name, the offline notice). The program answers them with real dialogs; tests with a script.
class DownLoadAsker {
public:
    virtual ~DownLoadAsker() = default;
    // A box with an OK button; an empty title stands for the program's own title.
    virtual void message(const QString& title, const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // An input box with a default answer; nothing when it was cancelled.
    virtual std::optional<QString> askText(const QString& title, const QString& prompt,
                                           const QString& defaultAnswer) = 0;
};
