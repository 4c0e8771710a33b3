#pragma once

#include <QColor>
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
