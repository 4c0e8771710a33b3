#pragma once

#include "reports/PartTag.h"

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// The tag's page: A4 landscape with 10 mm margins.
QPageLayout partTagPageLayout();

// Draws one page's two tags, the painter's units being twips from the top left of the printable area.
void drawPartTagPage(QPainter& painter, const PartTagPage& page);

// Paints every page on a printer or PDF writer whose page layout is already set, one sheet each.
void paintPartTagPages(QPagedPaintDevice& device, const QList<PartTagPage>& pages);

// The pages as a PDF file; false when the file cannot be written.
bool writePartTagPdf(const QString& path, const QList<PartTagPage>& pages);

// One page as a picture at `dpi` dots per inch on white, margins included.
QImage renderPartTagPage(const PartTagPage& page, int dpi);
