/*
 * Draws a tile's picture from its kind alone: tileArt seeds a generator with the kind, then lays
 * down the gradient and frame, five shapes and the bits of the number, each layer over the one
 * before. The random choices come from that one generator in a fixed order, so one more or one
 * fewer draw changes what follows it.
 */
#include "tile_art.h"

#include <cstdlib>

#include "random.h"

namespace pairlink::gamesim {

namespace {

constexpr std::uint32_t kFrameColour = 0x181818;
constexpr std::uint32_t kBitOn = 0xF8F8F8;
constexpr std::uint32_t kBitOff = 0x101010;

std::uint32_t channel(std::uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }

std::uint32_t blend(std::uint32_t from, std::uint32_t to, std::int32_t step, std::int32_t steps) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const auto a = static_cast<std::int32_t>(channel(from, shift));
    const auto b = static_cast<std::int32_t>(channel(to, shift));
    // Signed, so a channel can also fall: from 200 to 20 at step 18 of 36 gives 200 - 90 = 110.
    out |= static_cast<std::uint32_t>(a + (b - a) * step / steps) << shift;
  }
  return out;
}

std::uint32_t randomColour(Random& random) {
  return static_cast<std::uint32_t>(random.below(0x1000000));
}

std::int32_t randomIn(Random& random, std::int32_t low, std::int32_t high) {
  return low + static_cast<std::int32_t>(random.below(static_cast<std::size_t>(high - low + 1)));
}

void drawShape(TileArt& art, Random& random) {
  const std::int32_t cx = randomIn(random, 3, 22);
  const std::int32_t cy = randomIn(random, 3, 23);
  const std::int32_t rx = randomIn(random, 2, 8);
  const std::int32_t ry = randomIn(random, 2, 8);
  const std::size_t form = random.below(3);
  const std::uint32_t colour = randomColour(random);
  // Rows 2 to 24 keep the shapes off the frame and off the number in rows 26 and 27.
  for (std::int32_t y = 2; y < 25; ++y) {
    for (std::int32_t x = 2; x < kTileWidth - 2; ++x) {
      const std::int32_t dx = x - cx;
      const std::int32_t dy = y - cy;
      // An ellipse, a rectangle or a diamond, with the divisions by rx and ry multiplied out to
      // stay in whole numbers.
      const bool inside = form == 0   ? dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry
                          : form == 1 ? std::abs(dx) <= rx && std::abs(dy) <= ry
                                      : std::abs(dx) * ry + std::abs(dy) * rx <= rx * ry;
      if (inside) art.pixels[static_cast<std::size_t>(y * kTileWidth + x)] = colour;
    }
  }
}

}  // namespace

TileArt tileArt(TileType kind) {
  Random random(0x9E3779B9u * static_cast<std::uint32_t>(kind) + 0x2545F491u);
  TileArt art;
  const std::uint32_t top = randomColour(random);
  const std::uint32_t bottom = randomColour(random);
  for (std::int32_t y = 0; y < kTileHeight; ++y) {
    for (std::int32_t x = 0; x < kTileWidth; ++x) {
      const bool frame = x == 0 || y == 0 || x == kTileWidth - 1 || y == kTileHeight - 1;
      art.pixels[static_cast<std::size_t>(y * kTileWidth + x)] =
          frame ? kFrameColour : blend(top, bottom, y + x / 4, kTileHeight + kTileWidth / 4);
    }
  }
  for (int shape = 0; shape < 5; ++shape) drawShape(art, random);
  // The kind's number, ten bits of two by two pixels, keeps every picture apart.
  for (std::int32_t bit = 0; bit < 10; ++bit) {
    // Bit 0 is leftmost: kind 5, binary 101, lights columns 3 and 4 and columns 7 and 8.
    const std::uint32_t colour = (kind >> bit) & 1 ? kBitOn : kBitOff;
    for (std::int32_t y = 26; y < 28; ++y) {
      for (std::int32_t x = 3 + 2 * bit; x < 5 + 2 * bit; ++x) {
        art.pixels[static_cast<std::size_t>(y * kTileWidth + x)] = colour;
      }
    }
  }
  return art;
}

}  // namespace pairlink::gamesim
