#pragma once

#include <cstdint>
#include <span>

#include "screen_layout.h"

// The small pictures that the game shows at fixed places and that a player's
// tool looks for to tell its screens apart: two on the ready screen, two while
// a round is under way. Each is drawn one column and one row larger than the
// part that is compared.
namespace pairlink::gamesim {

struct ScreenReference {
  // The compared part, in picture coordinates.
  PixelRect compared;
  // (compared.width + 1) x (compared.height + 1) colours as 0xRRGGBB, top row
  // first.
  std::span<const std::uint32_t> rgb;

  std::int32_t drawnWidth() const { return compared.width + 1; }
  std::int32_t drawnHeight() const { return compared.height + 1; }
  PixelRect drawn() const { return {compared.x, compared.y, drawnWidth(), drawnHeight()}; }
  // Pixel (i, j) of the drawn picture, (0, 0) its top-left corner.
  std::uint32_t rgbAt(std::int32_t i, std::int32_t j) const {
    return rgb[static_cast<std::size_t>(j * drawnWidth() + i)];
  }
};

// On the ready screen: the first inside the ready button, the second on the
// banner at the top.
extern const ScreenReference kReadyReference1;
extern const ScreenReference kReadyReference2;
// While a round is under way: the first on the time bar, the second beside
// the grid.
extern const ScreenReference kRoundReference1;
extern const ScreenReference kRoundReference2;

}  // namespace pairlink::gamesim
