#pragma once

#include "terminal/TerminalNavigator.h"

#include <optional>

class HeaderBar;

// Shows the report tabs "불량내역", "비가동내역", "실적내역" and "분석" of a screen's header bar and
// sends them to the navigator. A report screen's own tab is marked chosen and does nothing.
void connectReportTabs(HeaderBar& header, TerminalNavigator& navigator, std::optional<ReportScreen> own = {});
