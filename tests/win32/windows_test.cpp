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
