#include <windows.h>

#include "input/input.h"
#include "win32/message_pump.h"
#include "win32/win32_desktop.h"

namespace pairlink {

// The portable layer's input flags and keys go to the system as they are.
static_assert(kMouseLeftDown == MOUSEEVENTF_LEFTDOWN);
static_assert(kMouseLeftUp == MOUSEEVENTF_LEFTUP);
static_assert(kMouseRightDown == MOUSEEVENTF_RIGHTDOWN);
static_assert(kMouseRightUp == MOUSEEVENTF_RIGHTUP);
static_assert(kMouseMiddleDown == MOUSEEVENTF_MIDDLEDOWN);
static_assert(kMouseMiddleUp == MOUSEEVENTF_MIDDLEUP);
static_assert(kMouseSideDown == MOUSEEVENTF_XDOWN);
static_assert(kMouseSideUp == MOUSEEVENTF_XUP);
static_assert(kKeyExtended == KEYEVENTF_EXTENDEDKEY);
static_assert(kVirtualKeyF4 == VK_F4);

namespace {

HANDLE toHandle(TimerHandle timer) { return reinterpret_cast<HANDLE>(timer); }

// Wakes for keyboard input, mouse moves and buttons, posted, timer, paint and
// sent messages and hotkeys: QS_KEY through QS_HOTKEY.
constexpr DWORD kWakeMask = 0xFF;

}  // namespace

void Win32Desktop::sendKeyboardInput(const KeyboardInput& key) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key.virtualKey;
  input.ki.wScan = key.scanCode;
  input.ki.dwFlags = key.flags;
  input.ki.time = key.time;
  input.ki.dwExtraInfo = 0;
  SendInput(1, &input, sizeof(INPUT));
}

std::uint32_t Win32Desktop::scanCodeOf(std::uint32_t virtualKey) {
  return MapVirtualKeyA(virtualKey, 0);
}

void Win32Desktop::mouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy) {
  mouse_event(flags, static_cast<DWORD>(dx), static_cast<DWORD>(dy), 0, 0);
}

void Win32Desktop::setCursorPos(Point screen) { SetCursorPos(screen.x, screen.y); }

std::uint32_t Win32Desktop::doubleClickTime() { return GetDoubleClickTime(); }

std::uint32_t Win32Desktop::tickCount() { return GetTickCount(); }

void Win32Desktop::focusWindow(WindowHandle window) {
  const HWND hwnd = reinterpret_cast<HWND>(window);
  const DWORD windowThread = GetWindowThreadProcessId(hwnd, nullptr);
  AttachThreadInput(GetCurrentThreadId(), windowThread, TRUE);
  SetFocus(hwnd);
  AttachThreadInput(GetCurrentThreadId(), windowThread, FALSE);
}

TimerHandle Win32Desktop::startWaitableTimer(std::int64_t dueTime) {
  HANDLE timer = CreateWaitableTimerA(nullptr, FALSE, nullptr);
  if (!timer) return 0;
  LARGE_INTEGER due;
  due.QuadPart = dueTime;
  if (!SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
    CloseHandle(timer);
    return 0;
  }
  return reinterpret_cast<TimerHandle>(timer);
}

WaitResult Win32Desktop::waitForTimerOrMessage(TimerHandle timer) {
  // The end of every wait once the program is closing counts as the timer's.
  const HANDLE handles[] = {toHandle(timer), static_cast<HANDLE>(waitsEnded_)};
  switch (MsgWaitForMultipleObjects(2, handles, FALSE, INFINITE, kWakeMask)) {
    case WAIT_OBJECT_0:
    case WAIT_OBJECT_0 + 1:
      return WaitResult::timerSignalled;
    case WAIT_OBJECT_0 + 2:
      return WaitResult::messageArrived;
    default:
      return WaitResult::failed;
  }
}

void Win32Desktop::closeTimer(TimerHandle timer) { CloseHandle(toHandle(timer)); }

void Win32Desktop::processPendingMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT) {
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) break;
    if (msg.message == WM_QUIT) {
      // Posted by another thread between the two looks: leave it for the main loop.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    win32::deliverMessage(msg);
  }
}

void Win32Desktop::sleep(std::uint32_t ms) { Sleep(ms); }

}  // namespace pairlink
