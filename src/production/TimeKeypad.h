#pragma once

#include "production/RunningJob.h"

#include <QDialog>
#include <QString>

#include <optional>

class Notifier;
class QLabel;

// The small keypad on which the operator corrects the job's start or end time "HH:MM" (typing
// rules in production/TimeEntry.h). Apply (`cmdSave`) checks the entry: a right time closes the
// keypad and is the answer; a wrong one is reported in an "입력오류" box and the keypad stays open
// with the entry as typed, to be corrected; an entry the check cannot read (empty or unfinished)
// closes the keypad without an answer, as close (`Command14`) does.
// The two keypads, frm_S_starttime and frm_S_endtime, differ only in their names and texts.
class TimeKeypad : public QDialog {
    Q_OBJECT
public:
    // Shows the keypad modally: the checked time, nothing when it was closed.
    std::optional<QString> ask();

protected:
    struct Kind {
        QString name;      // object name of the keypad
        QString caption;   // on the green band
        QString entryName; // object name of the entry
        QString wrongTime; // the message of a wrong entry
    };
    TimeKeypad(const Kind& kind, Notifier& notifier, const RunningJob& job, QWidget* parent);

private:
    void addHiddenFields(const RunningJob& job);
    void typeDigit(int digit);
    void backspace();
    void onSave();

    Notifier& m_notifier;
    QString m_wrongTime;
    QLabel* m_entry = nullptr;
    std::optional<QString> m_answer;
};
