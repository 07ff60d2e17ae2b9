#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include "test_window.h"
#include "texts.h"
#include "win32/win32_desktop.h"

namespace pairlink {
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
  for (const auto& [down, up] : {std::pair{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                                 std::pair{MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                                 std::pair{MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}}) {
    mouse_event(down, 0, 0, 0, 0);
    testing::pumpMessages();
    EXPECT_TRUE(desktop.mouseButtonDown()) << "button " << down;
    mouse_event(up, 0, 0, 0, 0);
    testing::pumpMessages();
    EXPECT_FALSE(desktop.mouseButtonDown()) << "button " << down;
  }

  // The foreground thread holds the mouse while one of its windows has it captured.
  EXPECT_EQ(desktop.mouseHold(), MouseHold{});
  SetCapture(window.hwnd());
  EXPECT_EQ(desktop.mouseHold(), (MouseHold{GetCurrentProcessId(), false}));
  ReleaseCapture();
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
