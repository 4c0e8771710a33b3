/*
 * Supplies the auto-start wording to CountdownDialog, with the same gap for the seconds before 초.
 */
#include "input/frm_MSG_Start.h"

frm_MSG_Start::frm_MSG_Start(const QWidget* reference, QWidget* parent)
    : CountdownDialog(QStringLiteral("선택한 작업이   초 후에 자동 시작됩니다."),
                      QStringLiteral("작업 시작을 원치 않으시면"), reference, parent)
{
    setObjectName(QStringLiteral("frm_MSG_Start"));
}
