#include <gtest/gtest.h>

#include <vector>

#include "board/image.h"
#include "sim/sim_desktop.h"

namespace pairlink {
namespace {

Image load(const ByteString& bytes) {
  Image image;
  image.loadBmp(bytes);
  return image;
}

TEST(SimCapture, WindowGivesItsOwnPixelsAtItsRectangleSize) {
  SimDesktop desktop;
  // The size is right minus left by bottom minus top, 30 x 20, so (29, 19) is the last pixel.
  const WindowHandle window = desktop.openWindow("game", {100, 50, 130, 70});
  desktop.window(window).picture.set(0, 0, 0x010203);
  desktop.window(window).picture.set(29, 19, 0x040506);

  const Image picture = load(desktop.captureWindowBmp(window));
  ASSERT_EQ(picture.depth(), 24);
  EXPECT_EQ(picture.width(), 30);
  EXPECT_EQ(picture.height(), 20);
  EXPECT_EQ(picture.getPixel(0, 0), 0x010203u);
  EXPECT_EQ(picture.getPixel(29, 19), 0x040506u);
  EXPECT_EQ(picture.getPixel(1, 0), 0u);

  desktop.closeWindow(window);
  EXPECT_TRUE(desktop.captureWindowBmp(window).empty());
  EXPECT_TRUE(desktop.captureWindowBmp(0x4711).empty());
}

TEST(SimCapture, ScreenShowsTheWindowsOverTheBackgroundLaterOnTop) {
  SimDesktop desktop;
  desktop.setScreen(200, 100, 0x0000FF);
  const WindowHandle lower = desktop.openWindow("lower", {10, 10, 60, 40});
  // Its right edge, 250, lies past the 200-pixel screen, so x = 199 is its last visible column.
  const WindowHandle upper = desktop.openWindow("upper", {50, 30, 250, 90});
  desktop.window(lower).picture = SimPicture(50, 30, 0x00FF00);
  desktop.window(upper).picture = SimPicture(200, 60, 0xFF0000);
  const WindowHandle closed = desktop.openWindow("closed", {0, 0, 5, 5});
  desktop.window(closed).picture = SimPicture(5, 5, 0x123456);
  desktop.closeWindow(closed);

  const Image screen = load(desktop.captureWindowBmp(0));
  ASSERT_EQ(screen.width(), 200);
  ASSERT_EQ(screen.height(), 100);
  struct Case {
    std::int32_t x, y;
    Colour colour;
  };
  // Pixel (59, 39) is the lower window's last and lies in both, so the upper one's colour must
  // win; (4, 4) lies where the closed window was.
  for (const Case& c : {Case{0, 0, 0x0000FF}, Case{10, 10, 0x00FF00}, Case{49, 39, 0x00FF00},
                        Case{50, 30, 0xFF0000}, Case{59, 39, 0xFF0000}, Case{199, 89, 0xFF0000},
                        Case{199, 90, 0x0000FF}, Case{4, 4, 0x0000FF}}) {
    EXPECT_EQ(screen.getPixel(c.x, c.y), c.colour) << c.x << "," << c.y;
  }
}

// A window whose picture is not of its rectangle's size, partly off the
// screen's top-left corner: the rectangle shows the picture's top-left part,
// black beyond its edges, in the window's capture and on the screen alike.
TEST(SimCapture, RectangleShowsThePictureCutOrWidenedWithBlack) {
  SimDesktop desktop;
  desktop.setScreen(100, 80, 0x0000FF);
  const WindowHandle window = desktop.openWindow("game", {-10, -5, 30, 25});
  // Wider than the rectangle (40 x 30) and not as high.
  desktop.window(window).picture = SimPicture(50, 20, 0x00FF00);
  desktop.window(window).picture.set(39, 19, 0x123456);
  desktop.window(window).picture.set(40, 0, 0xFF0000);

  const Image own = load(desktop.captureWindowBmp(window));
  const Image screen = load(desktop.captureWindowBmp(0));
  ASSERT_EQ(own.width(), 40);
  ASSERT_EQ(own.height(), 30);
  struct Case {
    std::int32_t x, y;  // in the window's picture
    Colour colour;
  };
  for (const Case& c : {Case{10, 5, 0x00FF00}, Case{10, 19, 0x00FF00}, Case{39, 19, 0x123456},
                        Case{39, 10, 0x00FF00}, Case{10, 20, 0}, Case{39, 29, 0}}) {
    EXPECT_EQ(own.getPixel(c.x, c.y), c.colour) << c.x << "," << c.y;
    EXPECT_EQ(screen.getPixel(c.x - 10, c.y - 5), c.colour) << c.x << "," << c.y;
  }
  // Beyond the rectangle the screen shows its background.
  EXPECT_EQ(screen.getPixel(30, 0), 0x0000FFu);
  EXPECT_EQ(screen.getPixel(0, 25), 0x0000FFu);
}

// A picture of an area shows what the picture of the whole shows there; one
// that reaches past the window's rectangle, is empty, or is of no window, or
// any while captures fail, is no picture.
TEST(SimCapture, AnAreaShowsWhatTheWholePictureShowsThere) {
  SimDesktop desktop;
  const WindowHandle window = desktop.openWindow("game", {100, 50, 140, 80});
  for (std::int32_t y = 0; y < 30; ++y) {
    for (std::int32_t x = 0; x < 40; ++x)
      desktop.window(window).picture.set(x, y, 0x010000 * x + y);
  }
  const auto areaOf = [&](WindowHandle handle, Rect area) {
    std::vector<std::uint8_t> bytes{1, 2, 3};
    desktop.captureWindowAreaInto(handle, area, bytes);
    return bytes;
  };
  const Image whole = load(desktop.captureWindowBmp(window));
  for (const Rect& area : {Rect{0, 0, 40, 30}, Rect{3, 7, 8, 10}, Rect{39, 29, 40, 30}}) {
    const Image part = load(areaOf(window, area));
    ASSERT_EQ(part.width(), area.right - area.left);
    ASSERT_EQ(part.height(), area.bottom - area.top);
    for (std::int32_t y = 0; y < part.height(); ++y) {
      for (std::int32_t x = 0; x < part.width(); ++x) {
        EXPECT_EQ(part.getPixel(x, y), whole.getPixel(area.left + x, area.top + y));
      }
    }
  }
  for (const Rect& area :
       {Rect{35, 0, 41, 5}, Rect{0, 29, 5, 31}, Rect{-1, 0, 4, 4}, Rect{5, 5, 5, 9}}) {
    EXPECT_TRUE(areaOf(window, area).empty()) << area.left << "," << area.top;
  }

  // Minimized, it shows its small caption, black, as its whole picture does.
  desktop.window(window).minimized = true;
  const Image caption = load(areaOf(window, {1, 1, 4, 3}));
  ASSERT_EQ(caption.width(), 3);
  EXPECT_EQ(caption.getPixel(0, 0), 0u);
  EXPECT_TRUE(areaOf(window, {0, 0, 40, 30}).empty());
  desktop.window(window).minimized = false;

  desktop.setCapturesFail(true);
  EXPECT_TRUE(areaOf(window, {3, 7, 8, 10}).empty());
  EXPECT_TRUE(desktop.captureWindowBmp(window).empty());
  desktop.setCapturesFail(false);
  desktop.closeWindow(window);
  EXPECT_TRUE(areaOf(window, {3, 7, 8, 10}).empty());
}

}  // namespace
}  // namespace pairlink
