#pragma once

#include <QColor>

// The fixed colours of every grid, as 0xBBGGRR values, and their conversion to Qt colours.
namespace gridcolor {

inline constexpr quint32 kHeaderBack = 16637657; // 0xFDDED9
inline constexpr quint32 kHeaderShadow = 0xFF8080;
inline constexpr quint32 kHeaderText = 0x000000;
inline constexpr quint32 kCellOutline = 0xFFC0C0;
inline constexpr quint32 kWhite = 0xFFFFFF;
inline constexpr quint32 kBlack = 0x000000;
inline constexpr quint32 kEditable = 0xC0FFFF;     // light yellow
inline constexpr quint32 kPicker = 11534037;       // 0xAFFED5, light green
inline constexpr quint32 kLockedText = 0x8000000B; // Windows system colour "inactive window border"

// A value with the high bit set names a Windows system colour; the only one the grids use is the
// inactive window border (locked-cell text). It becomes a fixed dark grey: the Windows shades of it
// are nearly white and would leave the locked text of the wall boards unreadable.
QColor toQColor(quint32 bgr);
quint32 toBgr(const QColor& color);

} // namespace gridcolor
