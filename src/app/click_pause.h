#pragma once

#include <array>

#include "app/control_panel.h"
#include "input/game_reach.h"

namespace pairlink {

// Whose clicks are skipped: the click timer's, or the supervisor's ready and
// reshuffle clicks.
enum class PauseSource { clickTicks, supervisor };

// The status bar's warnings of skipped clicks, owned by the window's thread.
// Each source reports why its last click was skipped, or with onGame that it
// skips none now; the bar shows every reason some source holds. A press of
// the program's own is no reason: that wait is over in 50 ms and is nothing
// the user can mend.
class ClickPauses {
 public:
  explicit ClickPauses(ControlPanel& panel) : panel_(panel) {}

  // From any thread.
  void report(PauseSource source, GameReach reach);
  // Clicking has ended: whatever its clicks waited for, no source waits now.
  void clickingEnded();

 private:
  // On the window's thread.
  void show();

  ControlPanel& panel_;
  // The window thread's alone.
  std::array<GameReach, 2> reasons_{GameReach::onGame, GameReach::onGame};
};

}  // namespace pairlink
