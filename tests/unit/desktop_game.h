#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "canvas.h"
#include "game.h"
#include "screen_render.h"
#include "sim/sim_desktop.h"

namespace pairlink::testing {

// The game simulator's rules and screens, played in a window of the simulated
// desktop: every left button press the desktop logs reaches the game at the
// cursor, as it would reach the game's own window, and the window's picture
// shows the game's screen. A cleared board is followed, after a pause, by the
// next ready screen. The game looks at the log every kLookMs on the window's
// thread.
class DesktopGame {
 public:
  static constexpr std::int32_t kLookMs = 10;

  DesktopGame(SimDesktop& desktop, WindowHandle window, const gamesim::GameSetup& setup,
              std::int32_t pauseMs);

  int roundsBegun() const { return roundsBegun_; }
  int roundsCleared() const { return roundsCleared_; }
  int reshuffles() const { return reshuffles_; }
  // What the game did with the presses it took: selections, unselections,
  // removals and reshuffles, in order.
  const std::vector<gamesim::GameEvent>& plays() const { return plays_; }
  // Runs on the window's thread as each round begins, when the game has taken
  // the press on its ready button.
  std::function<void()> onRoundBegun;

 private:
  void look();
  void apply(const std::vector<gamesim::GameEvent>& events);
  void show();

  SimDesktop& desktop_;
  WindowHandle window_;
  std::int32_t pauseMs_;
  gamesim::Game game_;
  gamesim::Canvas canvas_;
  gamesim::ScreenPainter painter_;
  std::size_t eventsSeen_ = 0;
  Point cursor_;
  int roundsBegun_ = 0;
  int roundsCleared_ = 0;
  int reshuffles_ = 0;
  std::vector<gamesim::GameEvent> plays_;
};

}  // namespace pairlink::testing
