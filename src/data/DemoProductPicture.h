#pragma once

#include <QString>

// Draws the photo-like picture of a demo product into `file` (JPEG) for the product image board: the
// part in a studio light, its part number and name beneath. The texts are drawn when a GUI
// application runs (fonts need one). False when the file could not be written.
bool drawProductPicture(const QString& file, const QString& partNo, const QString& partName);
