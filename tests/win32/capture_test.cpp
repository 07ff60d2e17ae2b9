#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "board/classify.h"
#include "board/image.h"
#include "painted_window.h"
#include "test_window.h"
#include "texts.h"
#include "win32/win32_desktop.h"

namespace pairlink {
namespace {

using testing::PaintedWindow;
using testing::patternColour;

WindowHandle handleOf(HWND hwnd) { return reinterpret_cast<WindowHandle>(hwnd); }

// The first client pixel whose captured colour is not the painted one, as
// "x,y"; empty when all of them match. `at` is where client pixel (0, 0) lies
// in the picture.
std::string firstMismatch(const Image& picture, POINT at, int clientWidth, int clientHeight) {
  for (int y = 0; y < clientHeight; ++y) {
    for (int x = 0; x < clientWidth; ++x) {
      if (picture.getPixel(at.x + x, at.y + y) != patternColour(x, y)) {
        return std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return {};
}

// Captures until the painted pixels have reached the display (the X server
// shows them a little after the window paints), at most about two seconds.
Image captureWhenPainted(Desktop& desktop, WindowHandle window, POINT at, int width, int height) {
  Image picture;
  for (int attempt = 0; attempt < 40; ++attempt) {
    testing::pumpMessages();
    picture.loadBmp(desktop.captureWindowBmp(window));
    if (firstMismatch(picture, at, width, height).empty()) break;
    Sleep(50);
  }
  return picture;
}

// The window and the screen are each larger than one band of the capture's
// copies, so that a band copied to the wrong place shows.
TEST(Win32Capture, WindowIsCapturedWholeAtItsRectangle) {
  const RECT rect{200, 120, 800, 680};
  PaintedWindow window("pairlink capture", rect);
  Win32Desktop desktop;
  const POINT client = window.clientOffset();
  RECT clientRect;
  GetClientRect(window.hwnd(), &clientRect);
  ASSERT_GT(clientRect.right, 200);
  ASSERT_GT(clientRect.bottom, 150);

  const Image picture = captureWhenPainted(desktop, handleOf(window.hwnd()), client,
                                           clientRect.right, clientRect.bottom);
  ASSERT_EQ(picture.depth(), 24);
  EXPECT_EQ(picture.width(), 600);
  EXPECT_EQ(picture.height(), 560);
  // Every client pixel sits at its offset from the rectangle's top-left corner.
  EXPECT_EQ(firstMismatch(picture, client, clientRect.right, clientRect.bottom), "");

  // The same picture lies on the screen at the window rectangle: pixel (0, 0)
  // of the capture is the rectangle's top-left corner, frame included.
  const Image screen = captureWhenPainted(desktop, 0, {rect.left + client.x, rect.top + client.y},
                                          clientRect.right, clientRect.bottom);
  ASSERT_EQ(screen.depth(), 24);
  EXPECT_EQ(screen.width(), GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(screen.height(), GetSystemMetrics(SM_CYSCREEN));
  int differing = 0;
  for (int y = 0; y < 560; ++y) {
    for (int x = 0; x < 600; ++x) {
      differing += picture.getPixel(x, y) != screen.getPixel(rect.left + x, rect.top + y);
    }
  }
  EXPECT_EQ(differing, 0);
}

// The probes take a picture of a few pixels where they compare them: the
// same pixels as the picture of the whole window shows there.
TEST(Win32Capture, AnAreaOfAWindowIsCapturedAsThePictureOfTheWholeShowsIt) {
  PaintedWindow window("pairlink area capture", {200, 120, 800, 680});
  Win32Desktop desktop;
  const WindowHandle handle = handleOf(window.hwnd());
  const POINT client = window.clientOffset();
  RECT clientRect;
  GetClientRect(window.hwnd(), &clientRect);
  const Image whole =
      captureWhenPainted(desktop, handle, client, clientRect.right, clientRect.bottom);
  ASSERT_EQ(whole.width(), 600);

  struct Case {
    const char* what;
    Rect area;
  };
  for (const Case& c : {Case{"a few pixels inside", {451, 377, 455, 381}},
                        Case{"the corner, frame included", {0, 0, 5, 3}},
                        Case{"the last row and column", {590, 550, 600, 560}}}) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> bytes;
    desktop.captureWindowAreaInto(handle, c.area, bytes);
    Image part;
    ASSERT_TRUE(part.loadBmp(bytes));
    ASSERT_EQ(part.width(), c.area.right - c.area.left);
    ASSERT_EQ(part.height(), c.area.bottom - c.area.top);
    int differing = 0;
    for (int y = 0; y < part.height(); ++y) {
      for (int x = 0; x < part.width(); ++x) {
        differing += part.getPixel(x, y) != whole.getPixel(c.area.left + x, c.area.top + y);
      }
    }
    EXPECT_EQ(differing, 0);
  }

  // Past the window's rectangle, empty, or of no window: nothing.
  for (const Rect& area :
       {Rect{595, 0, 605, 5}, Rect{0, 558, 5, 561}, Rect{-1, 0, 4, 4}, Rect{10, 10, 10, 20}}) {
    std::vector<std::uint8_t> bytes{1, 2, 3};
    desktop.captureWindowAreaInto(handle, area, bytes);
    EXPECT_TRUE(bytes.empty()) << area.left << "," << area.top;
  }
  window.destroy();
  std::vector<std::uint8_t> bytes{1, 2, 3};
  desktop.captureWindowAreaInto(handle, {0, 0, 4, 4}, bytes);
  EXPECT_TRUE(bytes.empty());
}

TEST(Win32Capture, ScreenIsCapturedAtItsSize) {
  Win32Desktop desktop;
  Image screen;
  ASSERT_TRUE(screen.loadBmp(desktop.captureWindowBmp(0)));
  EXPECT_EQ(screen.depth(), 24);
  EXPECT_EQ(screen.width(), GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(screen.height(), GetSystemMetrics(SM_CYSCREEN));
}

TEST(Win32Capture, HandleThatIsNotAWindowGivesNoBytes) {
  Win32Desktop desktop;
  PaintedWindow window("pairlink closed capture", {400, 300, 500, 400});
  const WindowHandle closed = handleOf(window.hwnd());
  ASSERT_FALSE(desktop.captureWindowBmp(closed).empty());
  window.destroy();
  EXPECT_TRUE(desktop.captureWindowBmp(closed).empty());
}

TEST(Win32Capture, GameWindowIsFoundByItsTitleAndCapturedWhole) {
  const std::string title(texts::kGameWindowTitle);
  PaintedWindow window(title.c_str(), {330, 10, 1010, 620});
  Win32Desktop desktop;
  Board board;
  board.takeNextTileType();
  Image captureImage;
  std::atomic<WindowHandle> gameWindow{0};
  CaptureContext context{desktop, board, captureImage, gameWindow};

  captureGameWindow(context);
  EXPECT_EQ(gameWindow.load(), handleOf(window.hwnd()));
  EXPECT_EQ(captureImage.width(), 680);
  EXPECT_EQ(captureImage.height(), 610);
  EXPECT_EQ(board.nextTileType(), 0);
}

}  // namespace
}  // namespace pairlink
