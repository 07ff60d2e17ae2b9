#pragma once

#include <windows.h>

#include <string>

namespace pairlink::demo {

// A program started from here; at the end of its scope it is closed, if it
// still runs, through `window` when one is given and by force after that.
class StartedProgram {
 public:
  explicit StartedProgram(const std::string& commandLine);
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  bool started() const { return process_.hProcess != nullptr; }
  DWORD id() const { return process_.dwProcessId; }
  // Closes `window` and waits up to `limitMs` for the program to end: its
  // exit code, or STILL_ACTIVE.
  DWORD closeThrough(HWND window, DWORD limitMs);

 private:
  PROCESS_INFORMATION process_{};
};

// Polls `condition` until it holds or `limitMs` have passed.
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

// A window's text through WM_GETTEXT, as the system's code page has it.
std::string windowText(HWND window);
// A code page 936 text as UTF-8, for a Linux terminal.
std::string utf8FromGbk(const std::string& gbk);

// A left click at the middle of a window, injected as the user's would be.
void clickMiddleOf(HWND window);
// Selects an edit box's text and types `text` over it.
void typeInto(HWND edit, const std::string& text);

}  // namespace pairlink::demo
