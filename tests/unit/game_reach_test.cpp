#include "input/game_reach.h"

#include <gtest/gtest.h>

#include "game_screen.h"
#include "sim/sim_desktop.h"

namespace pairlink {
namespace {

// A window that is gone has no process: not even a point on no window, where
// no process is found either, counts as on the game.
TEST(GameReachAt, AGameWindowThatIsGoneIsReachedNowhere) {
  SimDesktop desktop;
  const WindowHandle game = testing::openGameWindow(desktop, {200, 100, 1000, 700});
  const Point onBoard{500, 400};
  ASSERT_EQ(gameReachAt(desktop, game, {onBoard}), GameReach::onGame);

  desktop.closeWindow(game);
  ASSERT_EQ(desktop.processIdAtPoint(onBoard), 0u);
  EXPECT_EQ(gameReachAt(desktop, game, {onBoard}), GameReach::covered);
}

}  // namespace
}  // namespace pairlink
