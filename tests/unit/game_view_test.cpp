/*
 * Puts a simulated game window on a desktop, changes what lies around it, and checks what a
 * GameView then says can be seen. The first test asks reachOf about the area of one tile, the
 * second asks unseenCells about the whole board. Both take the view after the desktop has been
 * changed, so the answer is for that arrangement. The covers and screen edges are placed to the
 * pixel, so a bound that is off by one fails.
 */
#include "input/game_view.h"

#include <gtest/gtest.h>

#include <functional>

#include "board/classify.h"
#include "game_screen.h"
#include "sim/sim_desktop.h"

namespace pairlink {
namespace {

constexpr Rect kGameRect{200, 100, 1000, 700};
// Cell (5, 5)'s tile, on the screen while the game lies at kGameRect.
constexpr Point kTile{kGameRect.left + 138, kGameRect.top + 325};
// The same tile counted from the game window's own corner, which is how reachOf takes it; right
// and bottom are exclusive.
constexpr Rect kTileArea{138, 325, 138 + kTileWidth, 325 + kTileHeight};

struct ViewCase {
  const char* what;
  // The handle comes by reference because a case may close the game and open it again, and the
  // view must then be taken of the new window.
  std::function<void(SimDesktop&, WindowHandle& game)> arrange;
  GameReach expected;
};

WindowHandle openOther(SimDesktop& desktop, Rect rect) {
  const WindowHandle window = desktop.openWindow("other", rect);
  // Any id but kGameWindowProcess would do: it makes this window another program's.
  desktop.window(window).processId = 77;
  return window;
}

TEST(GameView, APartShowsOnlyWhenNoWindowLiesOverAnyOfItsPixelsAndAScreenShowsThemAll) {
  const ViewCase cases[] = {
      {"nothing over it", [](SimDesktop&, WindowHandle&) {}, GameReach::onGame},
      {"a window over its bottom row alone",
       [](SimDesktop& d, WindowHandle&) {
         openOther(d, {0, kTile.y + kTileHeight - 1, 1024, 768});
       },
       GameReach::covered},
      {"a window right beside it",
       [](SimDesktop& d, WindowHandle&) {
         openOther(d, {kTile.x + kTileWidth, 0, 1024, 768});
       },
       GameReach::onGame},
      {"the program's own topmost panel over its corner",
       [](SimDesktop& d, WindowHandle&) {
         // Right and bottom are exclusive, so the panel hides a single pixel of the tile, its top
         // left one.
         const WindowHandle panel = d.openWindow("panel", {0, 0, kTile.x + 1, kTile.y + 1});
         d.window(panel).topmost = true;
       },
       GameReach::covered},
      {"a window over it that lies below the game",
       [](SimDesktop& d, WindowHandle& game) {
         // A window opened later lies above the earlier ones, so the game is reopened last to end
         // up on top.
         d.closeWindow(game);
         openOther(d, {0, 0, 1024, 768});
         game = testing::openGameWindow(d, kGameRect);
       },
       GameReach::onGame},
      {"the game minimized", [](SimDesktop& d, WindowHandle& g) { d.window(g).minimized = true; },
       GameReach::minimized},
      {"the game gone", [](SimDesktop& d, WindowHandle& g) { d.closeWindow(g); },
       GameReach::covered},
      {"its last column past the screen's edge",
       [](SimDesktop& d, WindowHandle&) { d.setScreen(kTile.x + kTileWidth - 1, 768, 0); },
       GameReach::offScreen},
      {"past the edge and covered too",
       [](SimDesktop& d, WindowHandle&) {
         d.setScreen(kTile.x + kTileWidth - 1, 768, 0);
         openOther(d, {0, 0, 1024, 768});
       },
       GameReach::offScreen},
      {"across two monitors side by side",
       [](SimDesktop& d, WindowHandle&) {
         // The monitors meet inside the tile: neither shows it whole, but together they leave no
         // pixel out.
         d.setMonitors({{0, 0, kTile.x + 10, 768}, {kTile.x + 10, 0, 2048, 768}});
       },
       GameReach::onGame},
      {"across two monitors with a row between them on neither",
       [](SimDesktop& d, WindowHandle&) {
         d.setMonitors({{0, 0, 2048, kTile.y + 10}, {0, kTile.y + 11, 2048, 768}});
       },
       GameReach::offScreen},
  };
  for (const ViewCase& c : cases) {
    SimDesktop desktop;
    WindowHandle game = testing::openGameWindow(desktop, kGameRect);
    c.arrange(desktop, game);
    EXPECT_EQ(GameView::of(desktop, game).reachOf(kTileArea), c.expected) << c.what;
  }
}

TEST(UnseenCells, AreTheCellsUnderTheCoverAndSayOffScreenBeforeCovered) {
  SimDesktop desktop;
  const WindowHandle game = testing::openGameWindow(desktop, kGameRect);
  ASSERT_EQ(unseenCells(GameView::of(desktop, game)), UnseenCells{});

  // Over the bottom pixel rows of cells (1, 1) and (2, 1) alone.
  openOther(desktop, {0, kGameRect.top + 185 + kTileHeight - 2, kGameRect.left + 14 + 31 + 1,
                      kGameRect.top + 185 + kTileHeight});
  // The cover's right edge is 246, exclusive, and column 2 starts at 200 + 14 + 31 = 245, so one
  // pixel column is enough to hide (2, 1).
  UnseenCells covered;
  covered.cells.add({1, 1});
  covered.cells.add({2, 1});
  covered.why = GameReach::covered;
  EXPECT_EQ(unseenCells(GameView::of(desktop, game)), covered);

  // The last column past the screen's right edge as well.
  desktop.setScreen(kGameRect.left + 31 * 18 + 14 + 5, 768, 0);
  // Column 19 starts at 772 and the screen now ends at 777, cutting its tiles. The covered cells
  // stay in the set, though the one reason given is now offScreen.
  const UnseenCells both = unseenCells(GameView::of(desktop, game));
  EXPECT_EQ(both.why, GameReach::offScreen);
  EXPECT_TRUE(both.cells.contains({1, 1}));
  EXPECT_TRUE(both.cells.contains({19, 11}));
  EXPECT_FALSE(both.cells.contains({18, 11}));
}

}  // namespace
}  // namespace pairlink
