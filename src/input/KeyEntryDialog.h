#pragma once

#include "input/KeyEntry.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

// Common ground of the keypad and the keyboards: the read-only display `Text2`, the keys that
// edit it, and the two ways out. The answer belongs to the keypad kind (a static of the final
// class), so it is still there for the caller after the window has gone.
// One instance serves one entry: the display starts empty when it is created.
class KeyEntryDialog : public QDialog {
    Q_OBJECT
public:
    // Closing by any other way than confirm (Esc, the window manager) counts as cancel, so that a
    // caller never reads an answer left from an earlier use.
    void reject() override;

    // Shows the entry modally: the typed text after confirm, nothing after cancel.
    std::optional<QString> ask();

protected:
    KeyEntryDialog(QString& answer, KeyEntry::StaleAnswer staleAnswer, KeyEcho echo, QSize sizeInTwips,
                   const QColor& background, QWidget* parent);

    QLineEdit* display() const { return Text2; }
    // The typed text, and replacing it (keys with rules of their own).
    const QString& typed() const { return m_entry.text(); }
    void retype(const QString& text);

    // A key of `sizeInTwips` with a drawn caption; `press` runs on each click (none: a blank key).
    QPushButton* key(const QString& name, const QString& caption, const QColor& face, QSize sizeInTwips,
                     const QFont& font, std::function<void()> press = {});

    // The keys every entry window has, with their faces and actions.
    QPushButton* characterKey(const QString& name, QChar character, const QColor& face, QSize sizeInTwips,
                              const QFont& font);
    QPushButton* backspaceKey(QSize sizeInTwips, const QFont& font);
    QPushButton* clearKey(QSize sizeInTwips, const QFont& font);
    QPushButton* confirmKey(QSize sizeInTwips, const QFont& font);
    QPushButton* cancelKey(QSize sizeInTwips, const QFont& font);
    // "지움": ends the entry with an empty answer, so that ask() gives "" (the field is emptied).
    QPushButton* eraseKey(QSize sizeInTwips, const QFont& font);
    QPushButton* decimalPointKey(QSize sizeInTwips, const QFont& font);
    QPushButton* blankKey(const QString& name, QSize sizeInTwips);

    // The keypads' layout: the display `displayTwips` wide, centred above the keys, both centred in
    // the window's height.
    void layOutUnderDisplay(QLayout* keys, int margin, int displayTwips);

private:
    void refreshDisplay();

    KeyEntry m_entry;
    QLineEdit* Text2 = nullptr;
};
