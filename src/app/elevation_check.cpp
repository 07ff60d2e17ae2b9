#include "app/elevation_check.h"

#include "texts.h"

namespace pairlink {

std::string_view elevationWarning(Desktop& desktop, std::uint32_t gameProcessId) {
  if (gameProcessId == 0) return {};
  // Our own token can always be read; should it not be, we count as a plain
  // user, which is what a program started with a double click is.
  if (desktop.isProcessElevated(kOwnProcess).value_or(false)) return {};
  // A plain user may not read the token of an elevated process: a refusal is
  // itself the sign.
  const bool gameElevated =
      desktop.isProcessElevated(static_cast<std::int32_t>(gameProcessId)).value_or(true);
  return gameElevated ? texts::kStatusGameElevated : std::string_view{};
}

void ElevationCheck::show(Desktop& desktop, ControlPanel& panel, const ProcessIdentity& game) {
  if (shownFor_.load() == game) return;
  // On the window's thread, where the bar is: when both threads tell of a
  // new game at once, the second finds it told.
  panel.runOnWindowThread([&] {
    if (shownFor_.load() == game) return;
    panel.setWarning(StatusWarning::gameElevated, elevationWarning(desktop, game.id));
    shownFor_.store(game);
  });
}

}  // namespace pairlink
