#pragma once

#include "data/Statement.h"

#include <QString>

// The lot_no of a production row, by its number (op_seq_sub).
Statement productionLotQuery(const QString& opSeqSub);

// The good quantity (Qty) of a production row, by its number.
Statement productionQuantityQuery(const QString& opSeqSub);
