/*
 * Finds a top-level window by process, class and, if given, title, and reads the text of a window.
 * EnumWindows calls matchWindow for one window after another, and the WindowSearch it is passed
 * carries the criteria in and the match out.
 */
#include "window_lookup.h"

namespace pairlink::outside {

namespace {

struct WindowSearch {
  DWORD processId;
  const char* className;
  const char* title;  // any when null
  HWND found = nullptr;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<WindowSearch*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char className[64] = {};
  GetClassNameA(window, className, sizeof className);
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  if (owner != search.processId || std::string(className) != search.className) return TRUE;
  if (search.title && std::string(title) != search.title) return TRUE;
  search.found = window;
  // Ends the enumeration: the first match is the one returned.
  return FALSE;
}

}  // namespace

HWND findTopLevel(DWORD processId, const char* className, const char* title) {
  WindowSearch search{processId, className, title};
  EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string windowText(HWND window) {
  char text[512] = {};
  DWORD_PTR copied = 0;
  // Gives up after two seconds when the window does not answer.
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_BLOCK,
                      2000, &copied);
  return text;
}

}  // namespace pairlink::outside
