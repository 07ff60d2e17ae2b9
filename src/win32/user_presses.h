#pragma once

#include <windows.h>

namespace pairlink::win32 {

// The user's presses of a mouse button, wherever they go, as raw input sent
// to `window` even while another program has the focus. A press into the
// game may select a tile that the program does not know of, and one quicker
// than the click ticks is never seen held. Where the system refuses, the
// ticks' look at the buttons alone watches.
void watchUsersPresses(HWND window);
void stopWatchingUsersPresses();

// Whether WM_INPUT's raw input is a press of a mouse button from a device.
// Injected presses, the program's own among them, come from none.
bool isUsersButtonPress(HRAWINPUT input);

}  // namespace pairlink::win32
