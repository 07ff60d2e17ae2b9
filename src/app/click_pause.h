#pragma once

#include <array>
#include <atomic>
#include <functional>

#include "app/control_panel.h"
#include "input/game_reach.h"

namespace pairlink {

// Whose clicks are skipped: the click timer's, or the supervisor's ready press
// or reshuffle click; or what keeps the supervisor from telling where the game
// stands: a spot of the game's screen that its probes cannot see.
enum class PauseSource { clickTicks, readyPress, reshuffle, probeSpots };

// The status bar's warnings of skipped clicks, owned by the window's thread.
// Each source reports why its last click was skipped (the probes: why their
// last look told nothing), or with onGame that it skips none now; the bar
// shows every reason some source holds. A reason ends with its cause, or with
// the work it belongs to:
// - the click ticks' with the end of clicking;
// - a skipped reshuffle's with the stall it was for (a pair clicked);
// - the supervisor's three with the supervisor.
// A press of the program's own is no reason: that wait is over in 50 ms and
// is nothing the user can mend.
class ClickPauses {
 public:
  explicit ClickPauses(ControlPanel& panel) : panel_(panel) {}

  // From any thread.
  void report(PauseSource source, GameReach reach);
  // From any thread: while `source` holds a reason, replaces it with what
  // `reach` answers now, on the window's thread.
  void recheck(PauseSource source, const std::function<GameReach()>& reach);
  // Clicking has ended: its ticks wait for nothing now.
  void clickingEnded() { report(PauseSource::clickTicks, GameReach::onGame); }
  // A tick clicked a pair: no reshuffle is waited for.
  void stallEnded() { report(PauseSource::reshuffle, GameReach::onGame); }
  // The supervisor has ended: neither of its clicks waits now, nor its probes.
  void supervisorEnded();

 private:
  static constexpr std::size_t kSources = 4;

  // On the window's thread.
  void set(PauseSource source, GameReach reach);
  void show();

  ControlPanel& panel_;
  // Written on the window's thread alone; read anywhere, so that a report of
  // the reason a source holds already is answered without a round trip.
  std::array<std::atomic<GameReach>, kSources> reasons_{GameReach::onGame, GameReach::onGame,
                                                        GameReach::onGame, GameReach::onGame};
};

}  // namespace pairlink
