// Injected input and the two waits on the real desktop: what the tool injects
// is observed where the system delivers it, in a window of the test's own.
#include "input/input.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <vector>

#include "test_window.h"
#include "thread_window.h"
#include "win32/win32_desktop.h"

namespace pairlink {
namespace {

using testing::TestWindow;

struct Received {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  friend bool operator==(const Received&, const Received&) = default;
  friend void PrintTo(const Received& r, std::ostream* out) {
    *out << "{message 0x" << std::hex << r.message << ", wParam 0x" << r.wParam << ", lParam 0x"
         << r.lParam << std::dec << "}";
  }
};

std::vector<Received> received;

LRESULT CALLBACK recordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HOTKEY:
    case WM_APP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      received.push_back({message, wParam, lParam});
      break;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// A window of the test's own, away from the area other tests keep free, whose
// messages of interest are recorded in `received`.
class RecordingWindow : public TestWindow {
 public:
  RecordingWindow() : TestWindow("pairlink input test", {400, 300, 700, 500}) {
    SetWindowLongPtrA(hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recordingProc));
    received.clear();
  }

  WindowHandle handle() const { return reinterpret_cast<WindowHandle>(hwnd()); }

  POINT clientOrigin() const {
    POINT origin{0, 0};
    ClientToScreen(hwnd(), &origin);
    return origin;
  }
};

constexpr int kHotkeyId = 7;

TEST(Win32Input, AnInjectedF4ReachesARegisteredHotkeyWithinTheKeysWait) {
  RecordingWindow window;
  ASSERT_TRUE(RegisterHotKey(window.hwnd(), kHotkeyId, 0, VK_F4));
  Win32Desktop desktop;

  // No pumping here: the notification runs inside pressKey's dispatching wait.
  pressKey(desktop, 0, kVirtualKeyF4);
  EXPECT_EQ(received, (std::vector<Received>{{WM_HOTKEY, kHotkeyId, MAKELPARAM(0, VK_F4)}}));

  // With a window, it is focused first.
  received.clear();
  SetFocus(nullptr);
  pressKey(desktop, window.handle(), kVirtualKeyF4);
  EXPECT_EQ(GetFocus(), window.hwnd());
  EXPECT_EQ(received, (std::vector<Received>{{WM_HOTKEY, kHotkeyId, MAKELPARAM(0, VK_F4)}}));

  UnregisterHotKey(window.hwnd(), kHotkeyId);
}

TEST(Win32Input, AKeyForAWindowOfAnotherThreadFocusesItThereAndArrivesAsAKeyDown) {
  using testing::ThreadWindow;
  // The window is the foreground window, but its thread has no focus: a key
  // would reach it as a system key.
  ThreadWindow other({420, 320, 680, 480});
  SetForegroundWindow(other.hwnd());
  other.dropFocus();
  ASSERT_EQ(GetForegroundWindow(), other.hwnd());
  ASSERT_EQ(other.threadFocus(), nullptr);
  other.clearReceived();
  Win32Desktop desktop;

  pressKey(desktop, reinterpret_cast<WindowHandle>(other.hwnd()), kVirtualKeyF4);

  ASSERT_TRUE(other.waitForKeyDown());
  EXPECT_EQ(other.threadFocus(), other.hwnd());
  EXPECT_EQ(other.received(),
            (std::vector<ThreadWindow::Received>{{WM_SETFOCUS, 0}, {WM_KEYDOWN, VK_F4}}));
}

TEST(Win32Input, DelayDispatchesThePostedMessagesWhileSleepMsDoesNot) {
  RecordingWindow window;
  Win32Desktop desktop;

  PostMessageA(window.hwnd(), WM_APP, 1, 0);
  sleepMs(desktop, 30);
  EXPECT_TRUE(received.empty());

  const auto start = std::chrono::steady_clock::now();
  delay(desktop, 100);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(received, (std::vector<Received>{{WM_APP, 1, 0}}));
  // The timer's own resolution may round its end a little either way.
  EXPECT_GE(waited, std::chrono::milliseconds(98));
}

TEST(Win32Input, PendingMessagesStopAtAQuitWhichStaysQueued) {
  RecordingWindow window;
  Win32Desktop desktop;
  PostMessageA(window.hwnd(), WM_APP, 1, 0);
  PostQuitMessage(3);

  processPendingMessages(desktop);

  EXPECT_EQ(received, (std::vector<Received>{{WM_APP, 1, 0}}));
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
}

TEST(Win32Input, ClickAtPointArrivesAsALeftClickAtTheClientPoint) {
  RecordingWindow window;
  Win32Desktop desktop;
  const POINT origin = window.clientOrigin();

  clickAtPoint(desktop, origin.x + 40, origin.y + 30);
  // The click is queued for the window; a dispatching wait delivers it.
  delay(desktop, 100);

  const LPARAM at = MAKELPARAM(40, 30);
  EXPECT_EQ(received,
            (std::vector<Received>{{WM_LBUTTONDOWN, MK_LBUTTON, at}, {WM_LBUTTONUP, 0, at}}));
}

TEST(Win32Input, MoveCursorToClientPointAddsTheClientOrigin) {
  RecordingWindow window;
  Win32Desktop desktop;
  const POINT origin = window.clientOrigin();
  POINT cursor{};

  moveCursorToClientPoint(desktop, window.handle(), 25, 35);
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, origin.x + 25);
  EXPECT_EQ(cursor.y, origin.y + 35);

  moveCursorToClientPoint(desktop, 0, 647, 563);
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, 647);
  EXPECT_EQ(cursor.y, 563);
}

}  // namespace
}  // namespace pairlink
