#pragma once

#include <QString>

// How the display shows what is typed: as it is, or one "*" per character (a password).
enum class KeyEcho { Plain, Masked };

// The editing rules shared by the on-screen keypad and keyboards. The answer lives outside the
// entry (each keypad kind keeps one that outlasts its window), so the entry works on a reference.
//  - Characters are appended; backspace removes the last one; clear empties the display.
//  - With the stale-answer rule, a character key first empties an answer left from an earlier use
//    (and the display with it), so that a new entry never starts from an old answer.
//  - One decimal point per entry: taking it withdraws the allowance; clear gives it back, backspace
//    only when it leaves the display empty.
//  - Confirm on an empty display does nothing; otherwise the answer is the display's text.
//  - Cancel empties the answer.
class KeyEntry {
public:
    enum class StaleAnswer { Kept, ClearedByTyping };

    KeyEntry(QString& answer, StaleAnswer staleAnswer, KeyEcho echo);

    void type(QChar character);
    void decimalPoint();
    void backspace();
    void clear();
    // True when the entry is complete and its window closes.
    // Ends the entry with no value: the field is to be emptied.
    void erase();
    bool confirm();
    void cancel();
    // Replaces the typed text, for a keypad whose keys follow rules of their own.
    void replace(const QString& text) { m_text = text; }

    // What the display shows: the typed text, or a mask of it.
    QString shown() const;
    // The typed text itself.
    const QString& text() const { return m_text; }

private:
    QString& m_answer;
    StaleAnswer m_staleAnswer;
    KeyEcho m_echo;
    QString m_text;
    bool m_decimalPointAllowed = true;
};
