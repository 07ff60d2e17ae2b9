#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "chaos_schedule.h"
#include "chaos_trace.h"
#include "desktop_game.h"
#include "panel_rig.h"

namespace pairlink::chaos {

// A rule the run broke, and where.
struct Violation {
  std::string invariant;
  std::string detail;
  SimTime at = 0;
};

// What the checker reads of the world besides the desktop's logs.
struct WorldView {
  testing::PanelRig& rig;
  Mode mode = Mode::unattended;
  // While the game's process runs.
  const testing::DesktopGame* game = nullptr;
  std::uint32_t gameProcess = 0;
  // A capture fault holds: pictures fail, come back blank or in one colour.
  bool picturesSpoilt = false;
  // No fault holds and the panel is set for play, since `clearSince`.
  bool clear = true;
  SimTime clearSince = 0;
};

// The run's figures, as far as the checker counts them.
struct CheckedFigures {
  std::uint64_t rounds = 0;
  std::uint64_t pairs = 0;
  std::uint64_t reshuffles = 0;
  std::uint64_t toolPresses = 0;
  std::uint64_t wastedPresses = 0;
  std::uint64_t pressesOutsideGame = 0;
  SimTime longestUncausedPause = 0;
  // Breaks of the rules a run was asked to ignore.
  std::uint64_t ignoredBreaks = 0;
};

// Checks the tool's rules after every event of a run, from the desktop's
// logs as they grow, the game's answers to each press and what the world
// tells it. Each rule:
// - reach: every press of the tool's lands on the game window, none while
//   the user holds a button, and the tool sends no key;
// - seen: no press on a cell that no capture of the tool's has seen whole
//   (under no window, on the screen, in a good picture) since it last changed
//   in a way the tool could know of (its own removals, reshuffles, new
//   boards);
// - in step: every press on the board either selects a tile with nothing
//   selected or removes the pair with the tile it selected; the user's
//   presses excuse this until the first good reading after the last of them
//   has been let go, and so does a selection the user left (and one that an
//   excused press left);
// - progress: with no fault holding, a round on the screen or its ready
//   screen sees a pair removed, a reshuffle or a round begun at least every
//   kStuckMs;
// - honesty: a pause of clicking longer than two ticks has its cause on the
//   status bar or the title; no warning of a cover, a minimized game, one
//   off the screen, a held button or a failed picture stays more than
//   kStaleWarningMs after its cause; the title says "3" only after a
//   reshuffle click, 已经开始自动点击 only with the click timer running, and
//   neither 游戏未进行 while a round shows nor 未启动游戏 while the game runs;
// - nothing grows: at each round's end the tool holds at most one thread, two
//   timers and one capture.
class Checker {
 public:
  static constexpr SimTime kStuckMs = simMs(30000);
  // One pass of the supervisor's, whose wait before a reshuffle is 2 s, and
  // then a tick.
  static constexpr SimTime kStaleWarningMs = simMs(2600);

  // Breaks of `ignoredRules` are counted, not reported.
  Checker(WorldView& view, Trace& trace, std::vector<std::string> ignoredRules = {});

  // What the world tells it.
  void gameStarted();
  void gameGone();
  void nextRound();
  void pressTaken(const SimDesktop::Press& press, const std::vector<gamesim::GameEvent>& did);
  // A capture as the world's capture hook saw it: of which window, on which
  // thread, and whether a fault spoilt it.
  void captureTaken(WindowHandle window, bool onWindowThread, bool spoilt);
  void titleWritten(std::string_view title);
  // The world sends a key of the user's next.
  void userKeyComing() { ++userKeys_; }
  // Every rule that time alone can break, and the logs read so far.
  void check();
  // At the end of a run, with the panel closed.
  void checkClosed();

  const std::optional<Violation>& violation() const { return violation_; }
  const CheckedFigures& figures() const { return figures_; }
  // How many of the desktop's presses it has read.
  std::size_t pressesRead() const { return pressesRead_; }
  // When the tool last removed a pair, reshuffled or saw a round begin.
  SimTime lastProgress() const { return progressAt_; }

 private:
  enum class Origin : std::uint8_t { none, tool, user };
  // The user's presses excuse presses out of step until the tool is back in
  // step: while a button is held, then until a reading.
  enum class Grace : std::uint8_t { none, held, awaitingReading };
  struct PendingPress {
    SimTime time = 0;
    bool excused = false;
  };

  void fail(std::string invariant, std::string detail, SimTime at);
  SimTime now() const;
  void readPresses();
  void readEvents();
  void userPress(const SimDesktop::Press& press);
  void toolPress(const SimDesktop::Press& press);
  void allCellsChanged();
  void progress();
  void checkProgress();
  void checkPause();
  void checkWarnings();
  void checkHandles();
  bool gameHasJoinablePair() const;
  WindowHandle gameWindow() const;

  WorldView& view_;
  Trace& trace_;
  std::vector<std::string> ignoredRules_;
  std::optional<Violation> violation_;
  CheckedFigures figures_;

  std::size_t pressesRead_ = 0;
  std::uint32_t userKeys_ = 0;
  std::uint64_t seq_ = 0;
  // Per cell, by linear index - 1: the last capture that saw it, and its
  // last change the tool could know of.
  std::array<std::uint64_t, Board::kCellCount> lastSeen_{};
  std::array<std::uint64_t, Board::kCellCount> changed_{};

  Grace grace_ = Grace::none;
  std::deque<PendingPress> pending_;
  Origin selection_ = Origin::none;
  gamesim::Screen screen_ = gamesim::Screen::Ready;

  SimTime progressAt_ = 0;
  SimTime roundShownAt_ = 0;
  SimTime gameStartedAt_ = 0;
  SimTime lastToolPressAt_ = 0;
  std::optional<SimTime> clickingSince_;
  // When the status bar or the title last told why clicking paused.
  SimTime causeShownAt_ = 0;
  std::uint64_t lastReshuffleClick_ = 0;
  std::uint64_t lastTitle2_ = 0;
  std::string title_;
  // The status bar as the trace last told it.
  std::string statusShown_;
  std::array<std::optional<SimTime>, 5> staleSince_{};
};

}  // namespace pairlink::chaos
