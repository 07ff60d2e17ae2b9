#pragma once

#include "app/control_panel.h"
#include "platform/desktop.h"

namespace pairlink {

// The program's own F4, for the supervisor's thread: a message of the
// program's own posted to the panel, then the wait that follows a key press.
// (The keep-alive, on the window's thread, posts the message alone.)
// No key event goes to the system, so a modifier the user holds cannot turn it
// into another program's shortcut, and a program that holds F4 never sees it.
// It needs no hotkey registered: with F4 taken by another program, only the
// user's own key does nothing.
void pressOwnHotkey(Desktop& desktop, ControlPanel& panel);

}  // namespace pairlink
