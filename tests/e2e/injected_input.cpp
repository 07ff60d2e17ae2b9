/*
 * Injects left clicks by moving the real cursor first, since the button events carry no position
 * of their own and land wherever the cursor is.
 */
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

}  // namespace pairlink::e2e
