#pragma once

#include <windows.h>

namespace pairlink::win32 {

// Delivers one message taken from the thread's queue. Keys meant for a window
// that holds its controls as a dialog does (WS_EX_CONTROLPARENT: the panel)
// move between its controls, Tab among them; everything else is translated
// and dispatched. Every loop of the program delivers through here, so that
// the keyboard behaves the same in each.
void deliverMessage(MSG& msg);

}  // namespace pairlink::win32
