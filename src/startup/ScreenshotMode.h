#pragma once

#include <QString>

// Renders every screen and dialog on a fresh demo plant (fixed clock, fixed terminal address) to
// one PNG per screen in `folder`, named after the screen. Returns the program's exit code.
int runScreenshotMode(const QString& folder);
