#include "production/frm_S_starttime.h"

frm_S_starttime::frm_S_starttime(Notifier& notifier, const RunningJob& job, QWidget* parent)
    : TimeKeypad({QStringLiteral("frm_S_starttime"), QStringLiteral("시작시간"), QStringLiteral("lblStarttime"),
                  QStringLiteral("시작시간이 잘못 입력되었습니다.")},
                 notifier, job, parent)
{
}
