#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>

#include "test_window.h"
#include "texts.h"
#include "thread_window.h"
#include "win32/win32_desktop.h"
#include "window_lookup.h"

namespace pairlink {

// A failed comparison then names the holder and the loop.
void PrintTo(const MouseHold& hold, std::ostream* out) {
  *out << "{captureProcessId " << hold.captureProcessId << ", moveSizeLoop "
       << (hold.moveSizeLoop ? "true" : "false") << "}";
}

namespace {

using testing::TestWindow;

WindowHandle handleOf(const TestWindow& window) {
  return reinterpret_cast<WindowHandle>(window.hwnd());
}

TEST(Win32Windows, FindsAWindowByItsGbkTitleAndReadsItsGeometry) {
  const std::string title(texts::kGameWindowTitle);
  TestWindow window(title, {600, 300, 900, 500});
  Win32Desktop desktop;

  const WindowHandle found = desktop.findWindowByTitle(title);
  ASSERT_EQ(found, handleOf(window));
  EXPECT_TRUE(desktop.isWindow(found));
  EXPECT_EQ(desktop.windowRect(found), (Rect{600, 300, 900, 500}));

  // The client area lies inside the frame, below the caption.
  Point origin{0, 0};
  EXPECT_TRUE(desktop.clientToScreen(found, origin));
  EXPECT_GT(origin.x, 600);
  EXPECT_GT(origin.y, 300);
  Point inside{10, 20};
  desktop.clientToScreen(found, inside);
  EXPECT_EQ(inside, (Point{origin.x + 10, origin.y + 20}));

  // A title that differs by one byte is another title.
  EXPECT_EQ(desktop.findWindowByTitle(title.substr(0, title.size() - 1)), 0u);
}

// What the click rule asks before each click: whose window a click at a point
// would reach, and whether the game window is minimized.
TEST(Win32Windows, SaysWhoseWindowLiesAtAPointAndWhetherAWindowIsMinimized) {
  Win32Desktop desktop;
  const std::uint32_t us = GetCurrentProcessId();
  TestWindow window("pairlink point window", {600, 300, 900, 500});
  const WindowHandle handle = handleOf(window);
  const Point middle{750, 400};
  EXPECT_EQ(desktop.windowProcessId(handle), us);
  EXPECT_EQ(desktop.processIdAtPoint(middle), us);
  EXPECT_FALSE(desktop.isMinimized(handle));

  // Minimized, the window is no longer at its points: a click there would go
  // to whatever lies beneath, which is not ours.
  ShowWindow(window.hwnd(), SW_MINIMIZE);
  EXPECT_TRUE(desktop.isMinimized(handle));
  EXPECT_NE(desktop.processIdAtPoint(middle), us);
  EXPECT_EQ(desktop.windowProcessId(handle), us);

  ShowWindow(window.hwnd(), SW_RESTORE);
  EXPECT_FALSE(desktop.isMinimized(handle));
  EXPECT_EQ(desktop.processIdAtPoint(middle), us);

  window.destroy();
  EXPECT_EQ(desktop.windowProcessId(handle), 0u);
  EXPECT_NE(desktop.processIdAtPoint(middle), us);
}

// What the click rule asks about the user's hold on the mouse, and whether the
// cursor can be put on a point at all.
TEST(Win32Windows, SaysWhetherAPointIsOnAScreenAndWhetherTheMouseIsInUse) {
  Win32Desktop desktop;
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_TRUE(desktop.isOnMonitor({0, 0}));
  EXPECT_TRUE(desktop.isOnMonitor({width - 1, height - 1}));
  EXPECT_FALSE(desktop.isOnMonitor({width / 2, height}));
  EXPECT_FALSE(desktop.isOnMonitor({-1, height / 2}));

  TestWindow window("pairlink mouse window", {600, 300, 900, 500});
  SetForegroundWindow(window.hwnd());
  SetCursorPos(750, 400);
  testing::pumpMessages();
  EXPECT_FALSE(desktop.mouseButtonDown());
  struct Button {
    const char* name;
    DWORD down, up, data;
  };
  for (const Button& button : {Button{"left", MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 0},
                               Button{"right", MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 0},
                               Button{"middle", MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, 0},
                               Button{"back", MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON1},
                               Button{"forward", MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON2}}) {
    mouse_event(button.down, 0, 0, button.data, 0);
    testing::pumpMessages();
    EXPECT_TRUE(desktop.mouseButtonDown()) << button.name;
    mouse_event(button.up, 0, 0, button.data, 0);
    testing::pumpMessages();
    EXPECT_FALSE(desktop.mouseButtonDown()) << button.name;
  }
}

// A process of its own whose window, in the foreground, has the mouse
// captured (capture_child.cpp), until the end of the scope.
class CapturingChild {
 public:
  CapturingChild() {
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path(self, length);
    path.erase(path.find_last_of('\\') + 1);
    path += "pairlink_capture_child.exe";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process_)) {
      return;
    }
    const std::string name = "pairlink-capture-child-" + std::to_string(id());
    const HANDLE captured = CreateEventA(nullptr, TRUE, FALSE, name.c_str());
    const HANDLE either[] = {captured, process_.hProcess};
    ready_ = WaitForMultipleObjects(2, either, FALSE, 10000) == WAIT_OBJECT_0;
    CloseHandle(captured);
  }
  ~CapturingChild() {
    if (!process_.hProcess) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
      TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  CapturingChild(const CapturingChild&) = delete;
  CapturingChild& operator=(const CapturingChild&) = delete;

  // Whether its window is up with the mouse captured.
  bool ready() const { return ready_; }
  DWORD id() const { return process_.dwProcessId; }
  // Closes its window and waits up to 10 s for it to end; whether it did.
  bool close() const {
    PostMessageA(outside::findTopLevel(id(), "PairlinkCaptureChild"), WM_CLOSE, 0, 0);
    return WaitForSingleObject(process_.hProcess, 10000) == WAIT_OBJECT_0;
  }

 private:
  PROCESS_INFORMATION process_{};
  bool ready_ = false;
};

// Who else holds the mouse, as the click rule asks before each click: the
// foreground thread's capture, ours or another process's, and its move/size
// loop.
TEST(Win32Windows, SaysWhoseCaptureHoldsTheMouseAndWhenAMoveSizeLoopRuns) {
  Win32Desktop desktop;
  TestWindow window("pairlink capture window", {600, 300, 900, 500});
  SetForegroundWindow(window.hwnd());
  testing::pumpMessages();
  EXPECT_EQ(desktop.mouseHold(), MouseHold{});
  SetCapture(window.hwnd());
  EXPECT_EQ(desktop.mouseHold(), (MouseHold{GetCurrentProcessId(), false}));
  ReleaseCapture();
  EXPECT_EQ(desktop.mouseHold(), MouseHold{});

  {
    CapturingChild child;
    ASSERT_TRUE(child.ready());
    EXPECT_EQ(desktop.mouseHold(), (MouseHold{child.id(), false}));
    EXPECT_TRUE(child.close());
  }

  // A window of another thread, in the foreground, moved from the keyboard
  // as its system menu's Move does: its thread runs the move loop until
  // Escape.
  const testing::ThreadWindow moved({100, 300, 400, 500});
  SetForegroundWindow(moved.hwnd());
  ASSERT_EQ(GetForegroundWindow(), moved.hwnd());
  EXPECT_EQ(desktop.mouseHold(), MouseHold{});
  PostMessageA(moved.hwnd(), WM_SYSCOMMAND, SC_MOVE, 0);
  const auto inLoop = [&] { return desktop.mouseHold().moveSizeLoop; };
  EXPECT_TRUE(outside::waitUntil(inLoop, 5000)) << "no move loop";
  Sleep(200);
  EXPECT_TRUE(inLoop()) << "the loop ended by itself";
  // Whatever was seen, the loop must end: it holds the window's thread.
  keybd_event(VK_ESCAPE, 0, 0, 0);
  keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
  EXPECT_TRUE(outside::waitUntil([&] { return !inLoop(); }, 5000)) << "Escape did not end it";
  EXPECT_EQ(desktop.mouseHold(), MouseHold{});
}

TEST(Win32Windows, AClosedWindowIsNoLongerAWindow) {
  Win32Desktop desktop;
  TestWindow window("pairlink closing window", {10, 400, 210, 500});
  const WindowHandle handle = handleOf(window);
  window.destroy();
  EXPECT_FALSE(desktop.isWindow(handle));
  EXPECT_EQ(desktop.windowRect(handle), std::nullopt);
  EXPECT_EQ(desktop.findWindowByTitle("pairlink closing window"), 0u);
}

// The start-up notice's kind of box: it shows, and closes by itself once its
// time-out has passed, never before.
TEST(Win32Notice, ATimedBoxClosesByItselfNoSoonerThanItsTimeOut) {
  Win32Desktop desktop;
  constexpr const char* kCaption = "pairlink timed box";
  std::atomic<bool> closed = false;
  std::atomic<bool> shown = false;
  std::thread look([&] {
    while (!closed && !shown) {
      shown = FindWindowA("#32770", kCaption) != nullptr;
      Sleep(10);
    }
  });
  const auto opened = std::chrono::steady_clock::now();
  EXPECT_EQ(desktop.messageBox(0, "text", kCaption, 0, 2000), kMessageBoxTimedOut);
  const auto open = std::chrono::steady_clock::now() - opened;
  closed = true;
  look.join();
  EXPECT_TRUE(shown);
  EXPECT_GE(open, std::chrono::milliseconds(2000));
}

// A claimed name is held for as long as the desktop that claimed it lives,
// against every other claim, one of the same process included.
TEST(Win32Session, ANameClaimedIsHeldUntilItsDesktopGoes) {
  const std::string name = "Local\\PairlinkTest" + std::to_string(GetCurrentProcessId());
  Win32Desktop later;
  {
    Win32Desktop first;
    EXPECT_EQ(first.claimName(name), true);
    EXPECT_EQ(later.claimName(name), false);
    EXPECT_EQ(first.claimName(name), false);
  }
  EXPECT_EQ(later.claimName(name), true);
}

}  // namespace
}  // namespace pairlink
