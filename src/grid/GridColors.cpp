#include "grid/GridColors.h"

#include "input/TouchStyle.h"

namespace gridcolor {

namespace {
constexpr quint32 kSystemColourFlag = 0x80000000;
const QColor kSystemGrey{96, 96, 96};
} // namespace

QColor toQColor(quint32 bgr)
{
    return (bgr & kSystemColourFlag) ? kSystemGrey : touchstyle::fromBgr(bgr);
}

quint32 toBgr(const QColor& color)
{
    return touchstyle::toBgr(color);
}

} // namespace gridcolor
