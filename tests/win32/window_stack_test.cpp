#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "test_window.h"
#include "win32/win32_desktop.h"

namespace pairlink {

// A failed comparison then shows the rectangles.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}

namespace {

using testing::TestWindow;

WindowHandle handleOf(const TestWindow& window) {
  return reinterpret_cast<WindowHandle>(window.hwnd());
}

// Whether `above` lists the window: a rectangle within its window rectangle
// that covers its client area. (Where a frame draws lies inside its window
// rectangle on Windows 10, which counts invisible resizing borders to it.)
bool lists(const std::optional<std::vector<Rect>>& above, const TestWindow& window) {
  RECT outer{};
  RECT client{};
  GetWindowRect(window.hwnd(), &outer);
  GetClientRect(window.hwnd(), &client);
  MapWindowPoints(window.hwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  return above && std::ranges::any_of(*above, [&](const Rect& r) {
           return r.left >= outer.left && r.top >= outer.top && r.right <= outer.right &&
                  r.bottom <= outer.bottom && r.left <= client.left && r.top <= client.top &&
                  r.right >= client.right && r.bottom >= client.bottom;
         });
}

// Whether the parts of the game show is decided from the windows above it:
// those that show are listed with the rectangles they cover, those that do
// not show or lie below are not.
TEST(Win32WindowStack, ListsTheWindowsAboveThatShowWithTheirRectangles) {
  Win32Desktop desktop;
  TestWindow below("pairlink stack below", {100, 100, 600, 500});
  TestWindow above("pairlink stack above", {200, 150, 450, 350});
  TestWindow hidden("pairlink stack hidden", {120, 120, 300, 300});
  TestWindow minimized("pairlink stack minimized", {130, 130, 310, 310});
  TestWindow under("pairlink stack under", {140, 140, 320, 320});
  // Hidden and minimized without another window made active, which would
  // reorder the stack.
  ShowWindow(hidden.hwnd(), SW_HIDE);
  ShowWindow(minimized.hwnd(), SW_SHOWMINNOACTIVE);
  for (const TestWindow* window : {&above, &hidden, &minimized}) {
    SetWindowPos(window->hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // Right beneath `below`.
  SetWindowPos(under.hwnd(), below.hwnd(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  testing::pumpMessages();
  ASSERT_EQ(GetWindow(below.hwnd(), GW_HWNDNEXT), under.hwnd());
  ASSERT_TRUE(IsIconic(minimized.hwnd()));

  const std::optional<std::vector<Rect>> overBelow = desktop.windowsAbove(handleOf(below));
  ASSERT_TRUE(overBelow);
  EXPECT_TRUE(lists(overBelow, above));
  EXPECT_FALSE(lists(overBelow, hidden));
  EXPECT_FALSE(lists(overBelow, minimized));
  EXPECT_FALSE(lists(overBelow, under));
  EXPECT_FALSE(lists(overBelow, below));

  // A window below is not listed over the one above it.
  EXPECT_FALSE(lists(desktop.windowsAbove(handleOf(above)), below));

  // Shown again, the hidden one covers again.
  ShowWindow(hidden.hwnd(), SW_SHOWNOACTIVATE);
  testing::pumpMessages();
  EXPECT_TRUE(lists(desktop.windowsAbove(handleOf(below)), hidden));
}

TEST(Win32WindowStack, AWindowThatIsNotThereHasNothingAboveIt) {
  Win32Desktop desktop;
  TestWindow window("pairlink stack gone", {100, 100, 300, 300});
  const WindowHandle gone = handleOf(window);
  ASSERT_TRUE(desktop.windowsAbove(gone));
  window.destroy();
  EXPECT_EQ(desktop.windowsAbove(gone), std::nullopt);
  EXPECT_EQ(desktop.windowsAbove(0), std::nullopt);
}

TEST(Win32WindowStack, TheMonitorsShowThePrimaryScreen) {
  Win32Desktop desktop;
  const std::vector<Rect> monitors = desktop.monitorRects();
  ASSERT_FALSE(monitors.empty());
  const Rect primary{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  EXPECT_NE(std::ranges::find(monitors, primary), monitors.end());
}

}  // namespace
}  // namespace pairlink
