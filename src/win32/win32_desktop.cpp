/*
 * Answers questions about windows, processes, monitors and the mouse by direct Win32 calls,
 * keeping no state between them. Window handles cross the interface as WindowHandle and are cast
 * back to HWND here. Failures come back as nullopt, false, 0 or an empty MouseHold.
 */
#include "win32/win32_desktop.h"

#include <windows.h>

#include <string>

namespace pairlink {

namespace {

HWND toHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

}  // namespace

WindowHandle Win32Desktop::findWindowByTitle(std::string_view title) {
  // A string_view need not end in a NUL, which FindWindowA requires, so the title is copied first.
  const std::string text(title);
  return reinterpret_cast<WindowHandle>(FindWindowA(nullptr, text.c_str()));
}

bool Win32Desktop::isWindow(WindowHandle window) { return IsWindow(toHwnd(window)) != FALSE; }

std::optional<Rect> Win32Desktop::windowRect(WindowHandle window) {
  RECT r{};
  if (!GetWindowRect(toHwnd(window), &r)) return std::nullopt;
  return Rect{r.left, r.top, r.right, r.bottom};
}

bool Win32Desktop::clientToScreen(WindowHandle window, Point& point) {
  POINT p{point.x, point.y};
  const bool converted = ClientToScreen(toHwnd(window), &p) != FALSE;
  point = {p.x, p.y};
  return converted;
}

// The client area's own origin is its top left, so a 300 by 200 area gives {0, 0, 300, 200};
// clientToScreen places it on the screen.
std::optional<Rect> Win32Desktop::clientRect(WindowHandle window) {
  RECT r{};
  if (!GetClientRect(toHwnd(window), &r)) return std::nullopt;
  return Rect{r.left, r.top, r.right, r.bottom};
}

bool Win32Desktop::isMinimized(WindowHandle window) { return IsIconic(toHwnd(window)) != FALSE; }

std::uint32_t Win32Desktop::windowProcessId(WindowHandle window) {
  DWORD processId = 0;
  if (GetWindowThreadProcessId(toHwnd(window), &processId) == 0) return 0;
  return processId;
}

std::uint32_t Win32Desktop::processIdAtPoint(Point screen) {
  const HWND window = WindowFromPoint(POINT{screen.x, screen.y});
  return window ? windowProcessId(reinterpret_cast<WindowHandle>(window)) : 0;
}

bool Win32Desktop::isOnMonitor(Point screen) {
  // MONITOR_DEFAULTTONULL gives null for a point off every monitor; the other flags would name a
  // nearby or primary one instead.
  return MonitorFromPoint(POINT{screen.x, screen.y}, MONITOR_DEFAULTTONULL) != nullptr;
}

bool Win32Desktop::mouseButtonDown() {
  // GetAsyncKeyState reads the physical buttons, so swapped buttons need no care.
  for (const int button : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1, VK_XBUTTON2}) {
    // The high bit means down at this moment; the low bit, a press since an earlier call, is left
    // out.
    if (GetAsyncKeyState(button) & 0x8000) return true;
  }
  return false;
}

MouseHold Win32Desktop::mouseHold() {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // Thread 0 stands for the foreground thread, and the call fails unless cbSize is set.
  if (!GetGUIThreadInfo(0, &info)) return {};
  const HWND holder = info.hwndCapture;
  return {holder ? windowProcessId(reinterpret_cast<WindowHandle>(holder)) : 0,
          (info.flags & GUI_INMOVESIZE) != 0};
}

void Win32Desktop::trimWorkingSet(std::int32_t processId) {
  if (processId == kOwnProcess) {
    SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
    return;
  }
  HANDLE process = OpenProcess(0x1F0FFF, FALSE, static_cast<DWORD>(processId));
  SetProcessWorkingSetSize(process, static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
  if (process) CloseHandle(process);
}

}  // namespace pairlink
