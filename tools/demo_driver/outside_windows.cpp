/*
 * Runs another program and works its windows from outside. The process handle taken at the start
 * governs the rest: closing posts a message and waits for the process to end, while the destructor
 * ends by force whatever still runs. Controls are found by dialog id; a click is real pointer
 * input and typing is posted messages, and the other program handles both in its own time.
 */
#include "outside_windows.h"

#include <iterator>
#include <vector>

#include "app/panel_layout.h"
#include "win32/win32_panel.h"

namespace pairlink::demo {

StartedProgram::StartedProgram(const std::string& commandLine) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  std::string line = commandLine;
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process_)) {
    // A null handle marks a program that never started: started(), closeThrough() and the
    // destructor all test it.
    process_ = {};
  }
}

StartedProgram::~StartedProgram() {
  if (!process_.hProcess) return;
  if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

DWORD StartedProgram::closeThrough(HWND window, DWORD limitMs) {
  if (!process_.hProcess) return STILL_ACTIVE;
  PostMessageA(window, WM_CLOSE, 0, 0);
  DWORD exitCode = STILL_ACTIVE;
  if (WaitForSingleObject(process_.hProcess, limitMs) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process_.hProcess, &exitCode);
  }
  return exitCode;
}

std::string utf8FromGbk(const std::string& gbk) {
  if (gbk.empty()) return gbk;
  // The first call measures and the second fills. The length is passed, so no terminating null is
  // counted.
  const int wide =
      MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), nullptr, 0);
  std::vector<wchar_t> text(static_cast<std::size_t>(wide));
  MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), text.data(), wide);
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

HWND controlOf(HWND panel, Control control) {
  // A control's id is kFirstControlId plus its row in kPanelLayout, so reordering the layout
  // changes the ids.
  for (std::size_t row = 0; row < std::size(kPanelLayout); ++row) {
    if (kPanelLayout[row].control == control) {
      return GetDlgItem(panel, kFirstControlId + static_cast<int>(row));
    }
  }
  return nullptr;
}

void clickMiddleOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  Sleep(50);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

void typeInto(HWND edit, const std::string& text) {
  // Sent, not posted, so the selection is made before the first character arrives to replace it.
  SendMessageA(edit, EM_SETSEL, 0, -1);
  for (const char c : text) PostMessageA(edit, WM_CHAR, static_cast<BYTE>(c), 0);
}

}  // namespace pairlink::demo
