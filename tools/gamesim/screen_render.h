#pragma once

#include <cstdint>
#include <optional>

#include "canvas.h"
#include "game.h"

namespace pairlink::gamesim {

// Draws the game's current screen over the whole canvas, in picture
// coordinates. The ready screen shows the two ready references and the ready
// button; a round shows the two round references, the tiles and the reshuffle
// spot; the round-over screen shows neither pair of references. Between
// rounds the board's area shows `betweenRoundsColour` when one is given, else
// the background that a round's empty cells show.
void renderScreen(const Game& game, Canvas& canvas,
                  std::optional<std::uint32_t> betweenRoundsColour = std::nullopt);

}  // namespace pairlink::gamesim
