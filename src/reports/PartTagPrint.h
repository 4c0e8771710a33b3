#pragma once

#include "reports/PartTagPage.h"

class Notifier;

class QPrintPreviewDialog;
class QWidget;
struct ResultRow;
struct TerminalServices;

// Prints the part identification tag of a results row: the checks and refusals, the staging table,
// then the page in the print preview window (modeless), which prints it on the system's printer or
// saves it as PDF.
void printPartTag(TerminalServices& services, const ResultRow& row, QWidget* parent);

// The print preview window of tag pages (object name "DataReport1"), shown and deleted on close.
QPrintPreviewDialog* showPartTagPreview(const QList<PartTagPage>& pages, Notifier& notifier, QWidget* parent);
