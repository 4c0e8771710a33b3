#pragma once

#include <QString>

#include <optional>

// How many box labels carry `good` pieces at `perBox` pieces a box: a part-filled box needs a label
// of its own; without a pack quantity (0 or less) there is nothing to print.
int boxLabelCount(double good, double perBox);

// The most labels one print job makes: the printer's label quantity (^PQ) goes no higher.
inline constexpr int kMostLabels = 99'999'999;
inline const QString kTooManyLabels = QStringLiteral("인쇄 매수는 99,999,999 이하로 입력하여 주십시오.");
// The label count typed on the keypad, when it is a whole number the printer takes.
std::optional<int> typedLabelCount(const QString& digits);
