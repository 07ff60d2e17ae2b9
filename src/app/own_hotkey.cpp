/*
 * Posts the hotkey message to the panel's window, then delays the caller.
 */
#include "app/own_hotkey.h"

#include "input/input.h"

namespace pairlink {

void pressOwnHotkey(Desktop& desktop, ControlPanel& panel) {
  desktop.postOwnHotkey(panel.window());
  delay(desktop, kKeyPressWaitMs);
}

}  // namespace pairlink
