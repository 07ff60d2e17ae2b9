#include <dwmapi.h>
#include <windows.h>

#include "win32/win32_desktop.h"

namespace pairlink {

namespace {

// DWMWA_CLOAKED: Windows 8 and later keep some visible windows off the
// screen (another virtual desktop's, a suspended app's); older systems and
// Wine answer with an error, which counts as not cloaked.
constexpr DWORD kCloakedAttribute = 14;

bool isCloaked(HWND window) {
  DWORD cloaked = 0;
  return SUCCEEDED(DwmGetWindowAttribute(window, kCloakedAttribute, &cloaked, sizeof cloaked)) &&
         cloaked != 0;
}

// A layered window that is transparent to the mouse lets every click through
// to what lies below, and a composed desktop keeps it out of the picture of
// the window below it.
bool letsClicksThrough(HWND window) {
  const LONG_PTR exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
  return (exStyle & WS_EX_LAYERED) != 0 && (exStyle & WS_EX_TRANSPARENT) != 0;
}

// Where the window draws: a frame's invisible resizing border lies outside
// the bounds that the desktop composes.
bool drawnRect(HWND window, RECT& rect) {
  return SUCCEEDED(
             DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &rect, sizeof rect)) ||
         GetWindowRect(window, &rect);
}

struct StackWalk {
  HWND below;
  bool reached = false;
  std::vector<Rect> above;
};

// EnumWindows goes through the top-level windows from the top of the stack
// down.
BOOL CALLBACK collectAbove(HWND window, LPARAM context) {
  StackWalk& walk = *reinterpret_cast<StackWalk*>(context);
  if (window == walk.below) {
    walk.reached = true;
    return FALSE;
  }
  RECT rect{};
  if (IsWindowVisible(window) && !IsIconic(window) && !isCloaked(window) &&
      !letsClicksThrough(window) && drawnRect(window, rect) && rect.left < rect.right &&
      rect.top < rect.bottom) {
    walk.above.push_back({rect.left, rect.top, rect.right, rect.bottom});
  }
  return TRUE;
}

BOOL CALLBACK collectMonitor(HMONITOR, HDC, LPRECT rect, LPARAM context) {
  reinterpret_cast<std::vector<Rect>*>(context)->push_back(
      {rect->left, rect->top, rect->right, rect->bottom});
  return TRUE;
}

}  // namespace

std::optional<std::vector<Rect>> Win32Desktop::windowsAbove(WindowHandle window) {
  StackWalk walk{reinterpret_cast<HWND>(window), false, {}};
  EnumWindows(collectAbove, reinterpret_cast<LPARAM>(&walk));
  if (!walk.reached) return std::nullopt;
  return std::move(walk.above);
}

std::vector<Rect> Win32Desktop::monitorRects() {
  std::vector<Rect> monitors;
  EnumDisplayMonitors(nullptr, nullptr, collectMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

}  // namespace pairlink
