#include <windows.h>

#include <string>

#include "win32/own_messages.h"
#include "win32/scoped_win.h"
#include "win32/win32_desktop.h"

namespace pairlink {

static_assert(kMessageBoxOk == IDOK);

namespace {

HWND toHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

// user32 exports MessageBoxTimeoutA without declaring it in its headers.
using MessageBoxTimeoutFn = int(WINAPI*)(HWND, LPCSTR, LPCSTR, UINT, WORD, DWORD);

MessageBoxTimeoutFn messageBoxTimeoutA() {
  const HMODULE user32 = GetModuleHandleA("user32.dll");
  if (!user32) return nullptr;
  return reinterpret_cast<MessageBoxTimeoutFn>(
      reinterpret_cast<void*>(GetProcAddress(user32, "MessageBoxTimeoutA")));
}

// The caption of the box that the thread timer below closes; one box at a time
// per thread, since the box is modal.
thread_local const char* timedBoxCaption = nullptr;

BOOL CALLBACK closeTimedBox(HWND window, LPARAM) {
  char className[16] = {};
  char caption[256] = {};
  GetClassNameA(window, className, sizeof className);
  GetWindowTextA(window, caption, sizeof caption);
  if (std::string(className) == "#32770" && timedBoxCaption &&
      std::string(caption) == timedBoxCaption) {
    EndDialog(window, kMessageBoxTimedOut);
    return FALSE;
  }
  return TRUE;
}

void CALLBACK onBoxTimeout(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  EnumThreadWindows(GetCurrentThreadId(), closeTimedBox, 0);
}

// A thread timer owned by one scope; the box's modal loop dispatches its tick.
class ScopedThreadTimer {
 public:
  ScopedThreadTimer(UINT ms, TIMERPROC proc) : id_(SetTimer(nullptr, 0, ms, proc)) {}
  ~ScopedThreadTimer() {
    if (id_) KillTimer(nullptr, id_);
  }
  ScopedThreadTimer(const ScopedThreadTimer&) = delete;
  ScopedThreadTimer& operator=(const ScopedThreadTimer&) = delete;

 private:
  UINT_PTR id_;
};

}  // namespace

bool Win32Desktop::registerHotkey(WindowHandle owner, std::int32_t id, std::uint32_t modifiers,
                                  std::uint32_t virtualKey) {
  return RegisterHotKey(toHwnd(owner), id, modifiers, virtualKey) != FALSE;
}

bool Win32Desktop::unregisterHotkey(WindowHandle owner, std::int32_t id) {
  return UnregisterHotKey(toHwnd(owner), id) != FALSE;
}

void Win32Desktop::postOwnHotkey(WindowHandle owner) {
  PostMessageA(toHwnd(owner), kOwnHotkeyMessage, 0, 0);
}

std::int32_t Win32Desktop::messageBox(WindowHandle owner, std::string_view text,
                                      std::string_view caption, std::uint32_t style,
                                      std::uint32_t timeoutMs) {
  const std::string textZ(text);
  const std::string captionZ(caption);
  if (timeoutMs == 0) return MessageBoxA(toHwnd(owner), textZ.c_str(), captionZ.c_str(), style);
  // Wine's MessageBoxTimeoutA ignores its time-out, and the function may be
  // missing altogether: a timer of our own closes the box when it is still open.
  const char* const outerCaption = timedBoxCaption;
  timedBoxCaption = captionZ.c_str();
  int result = 0;
  {
    const ScopedThreadTimer closer(timeoutMs, onBoxTimeout);
    const MessageBoxTimeoutFn timed = messageBoxTimeoutA();
    result = timed ? timed(toHwnd(owner), textZ.c_str(), captionZ.c_str(), style, 0, timeoutMs)
                   : MessageBoxA(toHwnd(owner), textZ.c_str(), captionZ.c_str(), style);
  }
  timedBoxCaption = outerCaption;
  return result;
}

std::optional<bool> Win32Desktop::isProcessElevated(std::int32_t processId) {
  // Limited query access is the least that lets the token be opened.
  const win32::ScopedHandle process(
      processId == kOwnProcess
          ? nullptr
          : OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processId)));
  const HANDLE target = processId == kOwnProcess ? GetCurrentProcess() : process.get();
  if (!target) return std::nullopt;
  win32::ScopedHandle token(nullptr);
  if (!OpenProcessToken(target, TOKEN_QUERY, token.out())) return std::nullopt;
  TOKEN_ELEVATION elevation{};
  DWORD size = 0;
  if (!GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size)) {
    return std::nullopt;
  }
  return elevation.TokenIsElevated != 0;
}

}  // namespace pairlink
