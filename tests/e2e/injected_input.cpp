#include "injected_input.h"

namespace pairlink::e2e {

void parkCursor() { SetCursorPos(kParkedCursor.x, kParkedCursor.y); }

void clickAt(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, kDriverMark);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, kDriverMark);
}

void clickHeldAt(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, kDriverMark);
  Sleep(50);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, kDriverMark);
}

void pressF4() {
  INPUT keys[2] = {};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = VK_F4;
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
}

}  // namespace pairlink::e2e
