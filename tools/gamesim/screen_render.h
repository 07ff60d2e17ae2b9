#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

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

// Keeps a canvas showing what renderScreen draws for a game, redrawing only
// what changed since the last paint: within a round, the cells whose tile or
// selection ring changed; when the screen changes, what either screen draws
// over the background. A play changes a tile or two, and so costs a few
// tiles' drawing instead of the window's.
class ScreenPainter {
 public:
  explicit ScreenPainter(Canvas& canvas) : canvas_(canvas) {}

  // Brings the canvas up to the game's screen. The parts redrawn, on the
  // canvas: every pixel that changed lies in one of them.
  std::vector<PixelRect> paint(const Game& game);

  // What the painter keeps of a game's screen: all that its picture depends on.
  struct Shown {
    Screen screen = Screen::Ready;
    std::array<TileType, Board::kCellCount> tiles{};
    std::optional<CellPos> selection;
  };

 private:
  Canvas& canvas_;
  // Nothing before the first paint.
  std::optional<Shown> shown_;
};

}  // namespace pairlink::gamesim
