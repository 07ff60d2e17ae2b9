#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/control_panel.h"
#include "platform/desktop.h"

namespace pairlink {

// Windows drops, without a word, the input a program injects into a program
// running elevated (as administrator) when the injecting one is not: then not
// one of our clicks reaches the game. Returns the status text that says so, or
// an empty text when there is nothing to say, the game not running (id 0)
// included. It only informs; clicking goes on as before.
std::string_view elevationWarning(Desktop& desktop, std::uint32_t gameProcessId);

// Shows that warning in the status bar while it holds, and clears it once it
// no longer does. A process is elevated or not for its whole life: each game
// process is asked about once, when it becomes the game, and the bar is told
// only then.
class ElevationCheck {
 public:
  void show(Desktop& desktop, ControlPanel& panel, std::uint32_t gameProcessId);

 private:
  std::optional<std::uint32_t> shownFor_;
};

}  // namespace pairlink
