/*
 * Supplies the auto-end wording to CountdownDialog; the wide gap before 초 is where the seconds
 * appear.
 */
#include "input/frm_MSG_End.h"

frm_MSG_End::frm_MSG_End(const QWidget* reference, QWidget* parent)
    : CountdownDialog(QStringLiteral("선택한 작업이   초 후에 자동 종료됩니다."),
                      QStringLiteral("작업 종료를 원치 않으시면"), reference, parent)
{
    setObjectName(QStringLiteral("frm_MSG_End"));
}
