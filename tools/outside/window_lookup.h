#pragma once

#include <windows.h>

#include <string>

// Looking at another program's windows from outside, as a user's tools do.
namespace pairlink::outside {

// Polls `condition` every 20 ms until it holds; false when it still does not
// after `limitMs`.
template <typename Condition>
bool waitUntil(Condition condition, DWORD limitMs) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > limitMs) return false;
    Sleep(20);
  }
  return true;
}

// A top-level window of a process, by class name (and title, when given).
HWND findTopLevel(DWORD processId, const char* className, const char* title = nullptr);

// A window's text through WM_GETTEXT, as the system's code page has it; empty
// when the window does not answer within 2 s.
std::string windowText(HWND window);

}  // namespace pairlink::outside
