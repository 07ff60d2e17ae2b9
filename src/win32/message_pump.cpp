/*
 * Offers each message to its root window's dialog handling first, and dispatches it normally when
 * that does not apply.
 */
#include "win32/message_pump.h"

namespace pairlink::win32 {

void deliverMessage(MSG& msg) {
  const HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  if (root && (GetWindowLongPtrA(root, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) &&
      IsDialogMessageA(root, &msg)) {
    return;
  }
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

}  // namespace pairlink::win32
