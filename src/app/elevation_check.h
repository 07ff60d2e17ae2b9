#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/control_panel.h"
#include "input/game_process.h"
#include "platform/desktop.h"
#include "platform/guarded.h"

namespace pairlink {

// Windows drops, without a word, the input a program injects into a program
// running elevated (as administrator) when the injecting one is not: then not
// one of our clicks reaches the game. Returns the status text that says so, or
// an empty text when there is nothing to say, the game not running (id 0)
// included. It only informs; clicking goes on as before.
std::string_view elevationWarning(Desktop& desktop, std::uint32_t gameProcessId);

// Shows that warning in the status bar while it holds, and clears it once it
// no longer does. The program has one, which F4 and the supervisor both tell
// of the game process they found, from either thread. A process is elevated
// or not for its whole life: each game process, told apart by its identity
// (a restarted game may get the id of the one before), is asked about once,
// when it becomes the game, and the bar is told only then.
class ElevationCheck {
 public:
  void show(Desktop& desktop, ControlPanel& panel, const ProcessIdentity& game);

 private:
  // Written on the window's thread alone.
  Guarded<std::optional<ProcessIdentity>> shownFor_;
};

}  // namespace pairlink
