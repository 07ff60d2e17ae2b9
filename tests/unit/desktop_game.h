#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "canvas.h"
#include "game.h"
#include "screen_render.h"
#include "sim/sim_desktop.h"

namespace pairlink::testing {

// The game simulator's rules and screens, played in a window of the simulated
// desktop: every left button press that lands in the window's client area,
// the tool's or the user's, reaches the game at its point, and the window's
// picture shows the game's screen. A cleared board is followed, after a
// pause, by the next ready screen. The game looks at the desktop's presses
// every kLookMs on the window's thread, until it is destroyed.
class DesktopGame {
 public:
  static constexpr std::int32_t kLookMs = 10;

  DesktopGame(SimDesktop& desktop, WindowHandle window, const gamesim::GameSetup& setup,
              std::int32_t pauseMs);
  ~DesktopGame();
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  const gamesim::Game& game() const { return game_; }
  WindowHandle window() const { return window_; }
  // Takes the presses made so far at once, as the game's own process would
  // have by now, had the window's thread not been busy meanwhile.
  void catchUp() { look(); }
  // How many of the desktop's presses the game has looked at.
  std::size_t pressesSeen() const { return pressesSeen_; }

  int roundsBegun() const { return roundsBegun_; }
  int roundsCleared() const { return roundsCleared_; }
  int reshuffles() const { return reshuffles_; }
  // What the game did with the presses it took: selections, unselections,
  // removals and reshuffles, in order.
  const std::vector<gamesim::GameEvent>& plays() const { return plays_; }
  void forgetPlays() { plays_.clear(); }
  // Runs on the window's thread as each round begins, when the game has taken
  // the press on its ready button.
  std::function<void()> onRoundBegun;
  // Runs for each press the game takes, with what the game did with it
  // (nothing, for a press on nothing it plays), once the game has shown it.
  std::function<void(const SimDesktop::Press& press, const std::vector<gamesim::GameEvent>& did)>
      onPressTaken;
  // Runs when the game deals a new board and shows its ready screen.
  std::function<void()> onNextRound;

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
  SimClock::TimerId lookTimer_ = 0;
  std::size_t pressesSeen_ = 0;
  // Whether the game still lives, for the work it posted.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int roundsBegun_ = 0;
  int roundsCleared_ = 0;
  int reshuffles_ = 0;
  std::vector<gamesim::GameEvent> plays_;
};

}  // namespace pairlink::testing
