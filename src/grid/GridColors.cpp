#include "grid/GridColors.h"

#include "input/TouchStyle.h"

namespace gridcolor {

namespace {
constexpr quint32 kSystemColourFlag = 0x80000000;
// Locked text reads as clearly as the rest (about 15:1 on white); the yellow face marks what takes
// entry.
const QColor kSystemGrey{40, 40, 40};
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
