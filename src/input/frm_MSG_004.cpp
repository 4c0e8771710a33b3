/*
 * Hands ConfirmDialog the default delete question and an AA separate from frm_MSG_002's.
 */
#include "input/frm_MSG_004.h"

frm_MSG_004::frm_MSG_004(const QWidget* reference, QWidget* parent)
    : ConfirmDialog(AA, QStringLiteral("초중종검사를 삭제하시겠습니까?"), reference, parent)
{
    setObjectName(QStringLiteral("frm_MSG_004"));
}
