#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
struct RunningJob;
struct TerminalServices;

// "공정이동표 발행": asks whether to issue the process move sheet of the running job; "발행" closes
// the window, fills a copy of the template in the program folder's excel/ with the job and its bar
// code and opens it in the desktop's spreadsheet program, where the operator prints it. What went
// wrong is told once the window has closed. "닫기" closes it without a sheet.
class frm_S_operation_sheet final : public QDialog {
    Q_OBJECT
public:
    // workCenterTitle: the work centre as the day report titles it ("사출 (사출기 2호기 (450T))").
    frm_S_operation_sheet(TerminalServices& services, const RunningJob& job, QString workCenterTitle,
                          QWidget* parent = nullptr);

    // cmdmakestatement: closes the window; the filled copy, opened; empty when it could not be made
    // (told in a message).
    QString issue();

private:
    TerminalServices& m_services;
    const RunningJob& m_job;
    QString m_workCenterTitle;
    QLabel* lblQuestion = nullptr;
    QPushButton* cmdmakestatement = nullptr;
    QPushButton* cmdUnload = nullptr;
};
