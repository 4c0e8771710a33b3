#pragma once

#include "workorders/SignIn.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
struct TerminalServices;

// The operator terminal's sign-in: employee number and password typed on the letter and digit
// keyboard, checked against the employee table. Success sets the sign-in state and emits
// signedIn() before the screen closes; the third failure closes the connection and emits
// programEndRequested(kExitSignInRefused); btn_exit emits programEndRequested(kExitNormal). The
// program's end and the next screen are the caller's.
class FrmLogIn final : public QWidget {
    Q_OBJECT
public:
    // `maintenanceCode`: the installation's maintenance login (empty: none).
    FrmLogIn(const TerminalServices& services, const QString& maintenanceCode, QWidget* parent = nullptr);

Q_SIGNALS:
    void signedIn();
    void programEndRequested(int exitCode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onOk();

    SignIn m_signIn;
    QLineEdit* txt_member_code = nullptr;
    QLineEdit* txt_member_pass = nullptr;
    QPushButton* btn_ok = nullptr;
    QPushButton* btn_exit = nullptr;
};
