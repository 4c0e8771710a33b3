#pragma once

// How many box labels carry `good` pieces at `perBox` pieces a box: a part-filled box needs a label
// of its own; without a pack quantity (0 or less) there is nothing to print.
int boxLabelCount(double good, double perBox);
