#pragma once

#include <windows.h>

namespace pairlink {

// The panel window's private messages, in the range its class owns.
// A control access handed over from another thread (lParam: the access).
inline constexpr UINT kAccessMessage = WM_APP + 1;
// The program's own F4: not WM_HOTKEY, which any program may post with any
// id, and independent of whether F4 could be registered.
inline constexpr UINT kOwnHotkeyMessage = WM_APP + 2;

}  // namespace pairlink
