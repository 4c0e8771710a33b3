#pragma once

class QPainter;
class QRect;

// The backdrop of the sign-in and plant selection screens: a deep blue gradient with a soft band
// of light across it, drawn to any size (the screens fill whichever monitor the terminal has).
void paintSignInBackdrop(QPainter& painter, const QRect& area);
