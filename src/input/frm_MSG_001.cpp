/*
 * Lays out a message beside one OK button and shows it modally. The button's click goes to accept,
 * which ends the exec that inform waits in; the dialog lives on inform's stack, so it is gone when
 * the call returns.
 */
#include "input/frm_MSG_001.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

frm_MSG_001::frm_MSG_001(const QWidget* reference, QWidget* parent)
    : TouchDialog(QSize(7710, 1965), 0x8080FF, 1.0 / 3, QStringLiteral("======================"), reference, parent)
{
    setObjectName(QStringLiteral("frm_MSG_001"));
    messageLabel()->setAlignment(Qt::AlignCenter);
    messageLabel()->setWordWrap(true);

    QPushButton* ok = confirmButton(QStringLiteral("Command14"));
    connect(ok, &QPushButton::clicked, this, &frm_MSG_001::accept);

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(12, 12, 16, 12);
    // Stretch 1 gives the message the spare width; the button takes no share of it.
    root->addWidget(messageLabel(), 1);
    root->addWidget(ok);
}

void frm_MSG_001::inform(const QWidget* reference, QWidget* parent, const QString& text)
{
    frm_MSG_001 info(reference, parent);
    info.setMessage(text);
    info.exec();
}
