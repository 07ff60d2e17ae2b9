#pragma once

#include <cstdint>

#include "app/control_panel.h"
#include "platform/desktop.h"

namespace pairlink {

// The program's own F4, for keep-alive and the supervisor: the hotkey's
// notification posted to the panel, then the wait that follows a key press.
// No key event goes to the system, so a modifier the user holds cannot turn it
// into another program's shortcut, and a program that holds F4 never sees it.
// With F4 not registered (id 0, or not yet) nothing is posted.
void pressOwnHotkey(Desktop& desktop, ControlPanel& panel, std::int32_t hotkeyId);

}  // namespace pairlink
