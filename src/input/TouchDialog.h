#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Common frame of the terminal's message dialogs: borderless, on top of every window, not in the
// task bar, a fixed size, placed over the work order list (`reference`) or centred on the screen
// and kept clear of the window that opened it (`parent`), with the message label `Lb_msg` and
// large buttons with the confirm and cancel faces.
class TouchDialog : public QDialog {
    Q_OBJECT
public:
    // The caller's text, written before the dialog is shown; a new dialog starts with its own text.
    void setMessage(const QString& text);
    QString message() const;

protected:
    TouchDialog(QSize sizeInTwips, quint32 backgroundBgr, double placement, const QString& message,
                const QWidget* reference, QWidget* parent);

    QLabel* messageLabel() const { return Lb_msg; }
    QPushButton* confirmButton(const QString& name);
    QPushButton* cancelButton(const QString& name);
    // The message above, the confirm and cancel buttons centred below it.
    void layOutMessageAndButtons(QPushButton* confirm, QPushButton* cancel);

private:
    QPushButton* button(const QString& name, const QString& caption, const QColor& face);

    QLabel* Lb_msg = nullptr;
};
