#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"
#include "screen_layout.h"

namespace pairlink::gamesim {

// The picture of one tile kind: 26 x 30 colours as 0xRRGGBB, top row first.
// The same kind always gets the same picture and two kinds never the same one:
// a seeded pattern of shapes on a gradient, with the kind's number drawn in as
// a row of bits.
struct TileArt {
  std::array<std::uint32_t, kTileWidth * kTileHeight> pixels{};

  std::uint32_t rgbAt(std::int32_t x, std::int32_t y) const {
    return pixels[static_cast<std::size_t>(y * kTileWidth + x)];
  }
  friend bool operator==(const TileArt&, const TileArt&) = default;
};

// `kind` from 1 to kMaxKind.
TileArt tileArt(TileType kind);

}  // namespace pairlink::gamesim
