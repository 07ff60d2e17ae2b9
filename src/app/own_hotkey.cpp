#include "app/own_hotkey.h"

#include "input/input.h"

namespace pairlink {

void pressOwnHotkey(Desktop& desktop, ControlPanel& panel, std::int32_t hotkeyId) {
  if (hotkeyId > 0) desktop.postHotkey(panel.window(), hotkeyId, 0, kVirtualKeyF4);
  delay(desktop, kKeyPressWaitMs);
}

}  // namespace pairlink
