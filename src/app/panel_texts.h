#pragma once

#include <string_view>
#include <vector>

#include "app/panel_layout.h"

namespace pairlink {

// Every text a control of the panel shows at one time or another: its start
// text and the widest of those the handlers write into it. Nothing for a
// control without text.
std::vector<std::string_view> textsShownBy(const WidgetLayout& widget);

}  // namespace pairlink
