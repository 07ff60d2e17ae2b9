/*
 * Runs the program under test as a child process and reaches its panel from outside through window
 * handles. setProgramPath() has to come before the first PanelProcess, whose constructor starts
 * that path and waits for the panel to appear. The destructor closes the panel and reports a test
 * failure if the process outlives it.
 */
#include "panel_process.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <iterator>

#include "app/panel_layout.h"
#include "program_start_limit.h"
#include "texts.h"
#include "win32/win32_panel.h"

namespace pairlink::testing {

namespace {

std::string& storedProgramPath() {
  static std::string path;
  return path;
}

}  // namespace

void setProgramPath(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  storedProgramPath() = std::move(path);
}

const std::string& programPath() { return storedProgramPath(); }

DWORD programStartLimitMs() { return outside::programStartLimitMs(15000); }

PanelProcess::PanelProcess() {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // The quotes keep a path with spaces together as the first argument.
  std::string commandLine = "\"" + programPath() + "\"";
  if (!CreateProcessA(programPath().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &process_)) {
    ADD_FAILURE() << "cannot start " << programPath() << ", error " << GetLastError();
    return;
  }
  waitUntil(
      [&] {
        panel_ = findTopLevel(process_.dwProcessId, kPanelClassName);
        return panel_ != nullptr;
      },
      programStartLimitMs());
  EXPECT_NE(panel_, nullptr) << "pairlink.exe showed no panel";
}

PanelProcess::~PanelProcess() {
  if (!process_.hProcess) return;
  if (close() == STILL_ACTIVE) {
    ADD_FAILURE() << "pairlink.exe did not end when its panel was closed";
    TerminateProcess(process_.hProcess, 1);
    // Termination is asynchronous, so this waits until the process is really gone.
    WaitForSingleObject(process_.hProcess, INFINITE);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

// A control's id is kFirstControlId plus its row in kPanelLayout, so the third row has
// kFirstControlId + 2. A control without a row gives null.
HWND PanelProcess::control(Control control) const {
  for (std::size_t row = 0; row < std::size(kPanelLayout); ++row) {
    if (kPanelLayout[row].control == control) {
      return GetDlgItem(panel_, kFirstControlId + static_cast<int>(row));
    }
  }
  return nullptr;
}

HWND PanelProcess::statusBar() const {
  return FindWindowExA(panel_, nullptr, STATUSCLASSNAMEA, nullptr);
}

HWND PanelProcess::notice() const {
  return findTopLevel(process_.dwProcessId, "#32770", std::string(texts::kNoticeCaption).c_str());
}

// The limit applies to each wait separately, so the call can take about twice limitMs.
bool PanelProcess::waitForNoticeToClose(DWORD limitMs) const {
  return waitUntil([&] { return notice() != nullptr; }, limitMs) &&
         waitUntil([&] { return notice() == nullptr; }, limitMs);
}

// Returns STILL_ACTIVE if the process has not ended after 10 s. A repeated call, such as the
// destructor's after a test's own, finds the process ended and returns the same code at once.
DWORD PanelProcess::close() {
  PostMessageA(panel_, WM_CLOSE, 0, 0);
  DWORD exitCode = STILL_ACTIVE;
  if (WaitForSingleObject(process_.hProcess, 10000) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process_.hProcess, &exitCode);
  }
  return exitCode;
}

}  // namespace pairlink::testing
