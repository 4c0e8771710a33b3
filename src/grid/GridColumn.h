#pragma once

#include "grid/GridCell.h"

#include <QString>

// One column of a grid as its screen lays it out. The identifier is the alias of the result column
// that fills it: the screen's table and its query builder take it from one constant.
struct GridColumn {
    QString id;
    QString header; // empty: the identifier
    int width = 10; // in character widths
    gridcell::Type type = gridcell::Text;
    int halign = 0; // 0 left, 1 right, 2 centre
    bool hidden = false;
    bool locked = true;
    int decimals = 0;       // of a number column
    bool multiLine = false; // a text column whose long texts wrap within the row
};
