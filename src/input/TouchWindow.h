#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

// The frame every keypad and dialog of the terminal shares: no border or title bar, not in the
// task bar, a fixed size given in twips, one background colour. `extra` adds flags such as
// Qt::WindowStaysOnTopHint.
void frameTouchWindow(QWidget& window, QSize sizeInTwips, const QColor& background, Qt::WindowFlags extra = {});

// Places a window at `fraction` of the reference screen's width and height from its top left corner
// (dialogs sit over the work order list, the screen behind all others); without a reference,
// centres it on the primary screen. A window opened from another window (`opener`, such as a
// message of a dialog) moves just above or below that window when it would cover it and there is
// room on the reference screen, so that it never hides what it is about.
void placeTouchWindow(QWidget& window, const QWidget* reference, double fraction, const QWidget* opener = nullptr);

// The room a window opened over `behind` may take: that window's area on screen; without one, the
// primary screen's available area.
QRect touchRoom(const QWidget* behind);

// Where a keypad of `size` goes beside a touched cell (`cell`, on screen) so that the cell stays in
// sight: below the cell's row where it fits, else above it, at `preferredX`; too tall for either,
// right of the cell where it fits, else left of it. Always inside `room`.
QPoint besideCell(QSize size, const QRect& cell, const QRect& room, int preferredX);
