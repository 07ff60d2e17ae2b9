#include <windows.h>

#include <string>

#include "win32/win32_desktop.h"

namespace pairlink {

namespace {

HWND toHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

}  // namespace

std::optional<bool> Win32Desktop::claimName(std::string_view name) {
  const std::string nameZ(name);
  // A mutex is the smallest named object; nobody ever waits on it. Only the
  // error that the call itself leaves may tell an old name from a new one.
  SetLastError(ERROR_SUCCESS);
  const HANDLE claim = CreateMutexA(nullptr, FALSE, nameZ.c_str());
  const DWORD error = GetLastError();
  if (claim && error != ERROR_ALREADY_EXISTS) {
    claimedNames_.push_back(claim);
    return true;
  }
  if (claim) CloseHandle(claim);
  // A claim made by an elevated program cannot be opened by a plain one.
  if (error == ERROR_ALREADY_EXISTS || error == ERROR_ACCESS_DENIED) return false;
  return std::nullopt;
}

WindowHandle Win32Desktop::findWindowByClass(std::string_view className) {
  const std::string classZ(className);
  return reinterpret_cast<WindowHandle>(FindWindowA(classZ.c_str(), nullptr));
}

void Win32Desktop::restoreWindow(WindowHandle window) { ShowWindow(toHwnd(window), SW_RESTORE); }

void Win32Desktop::bringToFront(WindowHandle window) { SetForegroundWindow(toHwnd(window)); }

}  // namespace pairlink
