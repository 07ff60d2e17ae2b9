#include "win32/typing_filter.h"

#include <commctrl.h>
#include <imm.h>

#include "app/panel_layout.h"

namespace pairlink::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;

bool isControlCharacter(WPARAM c) { return c < 0x20 || c == 0x7F; }

// Only ASCII is ever taken, whichever character set the message carries.
bool refused(WPARAM c) {
  return !isControlCharacter(c) && (c > 0x7F || !acceptsTypedCharacter(static_cast<char>(c)));
}

LRESULT CALLBACK filterProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR) {
  if (message == WM_CHAR && refused(wParam)) return 0;
  if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, filterProc, kSubclassId);
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void filterTyping(HWND edit) {
  SetWindowSubclass(edit, filterProc, kSubclassId, 0);
  // An input method would put its composed text in without typed characters
  // to look at; digits and "-" need none.
  ImmAssociateContext(edit, nullptr);
}

}  // namespace pairlink::win32
