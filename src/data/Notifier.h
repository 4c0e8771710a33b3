#pragma once

#include <QString>

// How the core speaks to the person at the terminal: message boxes, the reconnect question and the
// busy pointer. The screens implement it with real dialogs; tests use a recording fake.
class Notifier {
public:
    enum class Icon { None, Information, Warning, Error, Question };

    virtual ~Notifier() = default;
    // A box with an OK button.
    virtual void message(const QString& title, const QString& text, Icon icon) = 0;
    // A question box with Retry and Cancel; true when the user chose Retry.
    virtual bool askRetry(const QString& title, const QString& text) = 0;
    // Hour-glass pointer on (true) or back to normal (false).
    virtual void setBusy(bool busy) = 0;
};

// Keeps the hour-glass pointer up for the lifetime of the guard.
class BusyPointer {
public:
    explicit BusyPointer(Notifier& notifier) : m_notifier(notifier) { m_notifier.setBusy(true); }
    ~BusyPointer() { m_notifier.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Notifier& m_notifier;
};

// Title of the program's own message boxes.
inline const QString kProgramTitle = QStringLiteral("VELK 생산관리");
