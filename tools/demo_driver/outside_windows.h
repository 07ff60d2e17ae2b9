#pragma once

#include <windows.h>

#include <string>

#include "app/panel_widgets.h"
#include "window_lookup.h"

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

using outside::findTopLevel;
using outside::waitUntil;
using outside::windowText;

// A code page 936 text as UTF-8, for a Linux terminal.
std::string utf8FromGbk(const std::string& gbk);

// One of the panel's controls, by its role.
HWND controlOf(HWND panel, Control control);

// A left click at the middle of a window, injected as the user's would be.
void clickMiddleOf(HWND window);
// Selects an edit box's text and types `text` over it.
void typeInto(HWND edit, const std::string& text);

}  // namespace pairlink::demo
