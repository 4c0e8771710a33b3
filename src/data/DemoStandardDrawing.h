#pragma once

#include <QString>

// Draws the picture of a demo inspection standard into `file` (PNG): the part's outline in front
// and side view with its inspected dimensions and a title block with the part number and name. The
// texts are drawn when a GUI application runs (fonts need one); the lines always. False when the
// file could not be written.
bool drawStandardPicture(const QString& file, const QString& partNo, const QString& partName);
