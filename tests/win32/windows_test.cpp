#include <gtest/gtest.h>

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

TEST(Win32Windows, AClosedWindowIsNoLongerAWindow) {
  Win32Desktop desktop;
  TestWindow window("pairlink closing window", {10, 400, 210, 500});
  const WindowHandle handle = handleOf(window);
  window.destroy();
  EXPECT_FALSE(desktop.isWindow(handle));
  EXPECT_EQ(desktop.windowRect(handle), std::nullopt);
  EXPECT_EQ(desktop.findWindowByTitle("pairlink closing window"), 0u);
}

}  // namespace
}  // namespace pairlink
