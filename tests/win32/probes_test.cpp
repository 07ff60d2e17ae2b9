#include "input/probes.h"

#include <gtest/gtest.h>

#include <atomic>

#include "input/input.h"
#include "painted_window.h"
#include "test_window.h"
#include "win32/win32_desktop.h"

namespace pairlink {
namespace {

using testing::PaintedWindow;

// The colour of a stored reference pixel at picture point (x, y), if any.
bool referenceColourAt(int x, int y, std::uint32_t& colour) {
  for (const ReferencePatch* patch : {&readyPatch1, &readyPatch2}) {
    const int i = x - patch->x;
    const int j = y - patch->y;
    if (i >= 0 && i < patch->storedWidth() && j >= 0 && j < patch->storedHeight()) {
      colour = patch->colourAt(i, j);
      return true;
    }
  }
  return false;
}

TEST(Win32Probes, RecognisesAReadyScreenAndClicksItsButtonAtTheClientPoint) {
  // Picture coordinates count from the window rectangle's corner, so the
  // painting needs the frame's offset, known once the window exists.
  POINT offset{-10000, -10000};
  PaintedWindow window("pairlink ready screen", {330, 40, 1010, 640}, [&](int x, int y) {
    std::uint32_t colour = 0x404040;
    referenceColourAt(x + offset.x, y + offset.y, colour);
    return colour;
  });
  offset = window.clientOffset();
  window.repaint();

  Win32Desktop desktop;
  const std::atomic<WindowHandle> gameWindow{reinterpret_cast<WindowHandle>(window.hwnd())};
  // The X server shows what the window painted a little later.
  MouseTurn mouseTurn;
  bool ready = false;
  for (int attempt = 0; attempt < 40 && !ready; ++attempt) {
    testing::pumpMessages();
    ready = lookBetweenRounds(desktop, gameWindow, mouseTurn).ready.pressed;
    if (!ready) Sleep(50);
  }
  ASSERT_TRUE(ready);
  delay(desktop, 100);
  ASSERT_EQ(window.leftPresses().size(), 1u);
  EXPECT_EQ(window.leftPresses()[0].x, 647);
  EXPECT_EQ(window.leftPresses()[0].y, 563);
  EXPECT_EQ(lookForRound(desktop, gameWindow), ScreenLook{ScreenAnswer::notShown});
}

}  // namespace
}  // namespace pairlink
