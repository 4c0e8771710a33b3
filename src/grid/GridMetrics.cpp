#include "grid/GridMetrics.h"

#include "input/TouchStyle.h"

namespace gridmetrics {

QFont font(int pointSize, bool bold)
{
    return touchstyle::font(QStringLiteral("arial"), pointSize, bold);
}

} // namespace gridmetrics
