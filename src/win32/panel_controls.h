#pragma once

#include <windows.h>

#include <string_view>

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

// The tooltip over the whole status bar, owned by `panel`, with the contact
// line and where the guide is. It shows whether the bar's own text is cut or
// not, and while another program is active.
HWND createStatusTip(HWND panel, HWND bar);
// Replaces the tooltip's text; CR LF breaks its lines.
void setStatusTipText(HWND tip, HWND panel, HWND bar, std::string_view text);

// How wide the tooltip grows before it wraps a line: room for every warning's
// full text on a line of its own.
inline constexpr int kStatusTipMaxWidth = 600;

}  // namespace pairlink::win32
