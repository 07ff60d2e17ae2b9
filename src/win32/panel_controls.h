#pragma once

#include <windows.h>

#include "app/panel_layout.h"

namespace pairlink::win32 {

// The standard control for one entry of the panel's layout, a child of
// `panel` with the id `id`, at its place with its start value and style.
HWND createWidget(HWND panel, const WidgetLayout& widget, int id);

// The status bar along the panel's bottom edge: our edition, then the
// contact line.
HWND createStatusBar(HWND panel, int id);

// The status bar's panel that the program writes.
inline constexpr WPARAM kStatusMessagePart = 1;

}  // namespace pairlink::win32
