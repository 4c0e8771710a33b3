/*
 * Lets the operator choose a plant and points the shared database object at that plant's database.
 * Both labels are made by plantLabel(), which ties each to its database name; a touch sets the
 * name, emits plantChosen() and closes the screen, in that order. The backdrop is painted behind
 * them.
 */
#include "workorders/frm_S_Login.h"

#include "data/Database.h"
#include "input/TouchLabel.h"
#include "input/TouchStyle.h"
#include "workorders/SignInBackdrop.h"

#include <QHBoxLayout>
#include <QPainter>

frm_S_Login::frm_S_Login(Database& db, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), m_db(db)
{
    setObjectName(QStringLiteral("frm_S_Login"));
    touchstyle::coverPrimaryScreen(*this);

    lbl_orv = plantLabel(QStringLiteral("lbl_orv"), QStringLiteral("본 사"), QStringLiteral("MES_ORV"));
    lbl_navelo = plantLabel(QStringLiteral("lbl_navelo"), QStringLiteral("나 벨"), QStringLiteral("MES_NAVELO"));

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(64, 96, 64, 96);
    root->setSpacing(64);
    root->addWidget(lbl_orv);
    root->addWidget(lbl_navelo);
}

TouchLabel* frm_S_Login::plantLabel(const QString& name, const QString& caption, const QString& dbName)
{
    auto* label = new TouchLabel(this);
    label->setObjectName(name);
    label->setText(caption);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(touchstyle::font(QStringLiteral("HY견고딕"), 96, true));
    // An alpha of 230 out of 255 is about 90 percent opaque, so a little of the painted backdrop
    // shows through the label.
    label->setStyleSheet(QStringLiteral("color: rgb(12, 30, 66); background: rgba(255, 255, 255, 230);"
                                        " border: 6px solid rgb(255, 128, 0); border-radius: 36px;"));
    label->setMinimumSize(320, 240);
    label->setClickable(true);
    // The name is captured as a copy, because the reference parameter is gone once plantLabel()
    // returns. It is set before the signal, so a directly connected slot already works with the
    // chosen plant; such a slot runs while this screen is still open.
    connect(label, &TouchLabel::clicked, this, [this, dbName] {
        m_db.setDbName(dbName);
        Q_EMIT plantChosen();
        close();
    });
    return label;
}

void frm_S_Login::paintEvent(QPaintEvent*)
{
    // Paints the whole area whatever part was asked for; Qt clips the drawing to the region that
    // needs it.
    QPainter painter(this);
    paintSignInBackdrop(painter, rect());
}
