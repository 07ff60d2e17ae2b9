/*
 * Sends the key down and up in one SendInput call, so no other input falls between them.
 */
#include "injected_keys.h"

#include <windows.h>

namespace pairlink::outside {

void pressF4() {
  INPUT keys[2] = {};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = VK_F4;
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
}

}  // namespace pairlink::outside
