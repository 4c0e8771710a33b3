#include "production/frm_S_endtime.h"

frm_S_endtime::frm_S_endtime(Notifier& notifier, const RunningJob& job, QWidget* parent)
    : TimeKeypad({QStringLiteral("frm_S_endtime"), QStringLiteral("종료시간"), QStringLiteral("lblEndtime"),
                  QStringLiteral("종료시간이 잘못 입력되었습니다.")},
                 notifier, job, parent)
{
}
