#pragma once

#include "reports/BoxLabel.h"

class QWidget;
struct ResultRow;
struct TerminalServices;

// One box label job for a results row: refuses a print count of 0 or none, and a row without a
// lot (a job not saved yet), reads the product master, and sends the label to the printer on the
// installation's label port. Its boxes go through
// the services' notifier (on top of every window), so `parent` only says where the job came from.
void printBoxLabel(TerminalServices& services, const ResultRow& row, BoxKind kind, QWidget* parent);
