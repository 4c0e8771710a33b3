#pragma once

#include <QFont>

// Grid sizes as the screens give them: column widths in character widths, row heights in points.
namespace gridmetrics {

// One character width: Arial 10 pt's average character with the cell margins, as the original
// grid counted it. One factor for all columns keeps their proportions.
inline constexpr double kPixelsPerWidthUnit = 7.5;
inline constexpr double kPixelsPerHeightUnit = 96.0 / 72.0;

inline int widthToPixels(double units)
{
    return qRound(units * kPixelsPerWidthUnit);
}
inline int heightToPixels(double units)
{
    return qRound(units * kPixelsPerHeightUnit);
}

// The grid font "arial" with the Korean fallback.
QFont font(int pointSize, bool bold);

} // namespace gridmetrics
