#pragma once

#include <windows.h>

#include <string>

#include "app/panel_widgets.h"
#include "window_lookup.h"

namespace pairlink::testing {

// Where pairlink.exe is, as the test's command line gives it.
void setProgramPath(std::string path);
const std::string& programPath();

// How long the program may take to start and show its panel: 15 s, or what
// PAIRLINK_PROGRAM_START_MS gives.
DWORD programStartLimitMs();

using outside::findTopLevel;
using outside::waitUntil;
using outside::windowText;

// A running pairlink.exe, looked at from outside as a user's tools would:
// its windows are found by their class and process, its controls by their ids.
class PanelProcess {
 public:
  // Starts the program and waits for its panel.
  PanelProcess();
  // Closes the program when it still runs.
  ~PanelProcess();
  PanelProcess(const PanelProcess&) = delete;
  PanelProcess& operator=(const PanelProcess&) = delete;

  HWND panel() const { return panel_; }
  HWND control(Control control) const;
  HWND statusBar() const;
  // The start-up notice while it shows, else null.
  HWND notice() const;
  // Waits until the notice has shown, then until it has closed, at most
  // `limitMs` each.
  bool waitForNoticeToClose(DWORD limitMs = programStartLimitMs()) const;

  // Closes the panel and waits for the program to end: its exit code, or
  // STILL_ACTIVE when it did not end.
  DWORD close();

 private:
  PROCESS_INFORMATION process_{};
  HWND panel_ = nullptr;
};

}  // namespace pairlink::testing
