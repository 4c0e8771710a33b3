/*
 * Hands ConfirmDialog the exit question and this class's own answer string AA.
 */
#include "input/frm_MSG_002.h"

frm_MSG_002::frm_MSG_002(const QWidget* reference, QWidget* parent)
    : ConfirmDialog(AA, QStringLiteral("정말로 종료하시겠습니까?"), reference, parent)
{
    setObjectName(QStringLiteral("frm_MSG_002"));
}
