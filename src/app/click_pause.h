#pragma once

#include "app/control_panel.h"
#include "input/game_reach.h"

namespace pairlink {

// Says in the status bar why a click was skipped, or, with onGame, that
// clicks go out again. A click left out for another of the program's own
// presses says nothing: that wait is over in 50 ms and is nothing the user
// can mend.
void showClickPause(ControlPanel& panel, GameReach reach);

}  // namespace pairlink
