/*
 * Paints tiles and reference patches into a simulated window's picture and opens the simulated
 * game window for tests. Each tile painter turns a cell into its top-left pixel with tileOrigin
 * and sets all kTileWidth x kTileHeight pixels, so nothing painted there before shows through. A
 * detailed or noise tile depends on its picture number alone, through mix, so one number painted
 * in two cells gives two equal tiles.
 */
#include "game_screen.h"

#include "board/classify.h"
#include "board/image.h"
#include "texts.h"

namespace pairlink::testing {

namespace {

// paintNoiseTile picks an entry with noise % 8, so the number of entries and that divisor must
// stay equal.
constexpr std::uint32_t kPalette[] = {0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00,
                                      0xFF0000, 0x00FFFF, 0xFF00FF, 0x808080};

// Scrambles two numbers into one with multiplications that wrap at 32 bits. It keeps no state, so
// every run paints the same pixels.
std::uint32_t mix(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}

}  // namespace

void paintTile(SimPicture& window, CellPos pos, std::uint32_t picture) {
  // A figure with a dark outline and shading on a light background, like the
  // game's own tiles; its colours and size vary with the picture number.
  const Point origin = tileOrigin(pos);
  const std::uint32_t figure = mix(picture, 1);
  // rx runs from 8 to 12 and ry from 10 to 14: picture 7 gives 8 + 2 = 10 and 10 + 1 = 11.
  const double rx = 8.0 + picture % 5;
  const double ry = 10.0 + picture / 5 % 5;
  for (std::int32_t dy = 0; dy < kTileHeight; ++dy) {
    for (std::int32_t dx = 0; dx < kTileWidth; ++dx) {
      const double u = (dx - 13) / rx;
      const double v = (dy - 15) / ry;
      const double r = u * u + v * v;
      std::uint32_t colour = colourOf(240, 232, 200 + dy % 3);
      if (r < 0.8) {
        const auto shade = static_cast<std::uint32_t>(40 * r);
        // The casts keep the low byte, so a channel wraps round instead of stopping at 0 or 255.
        colour = colourOf(static_cast<std::uint8_t>(figure - shade),
                          static_cast<std::uint8_t>((figure >> 8) + 2 * dy),
                          static_cast<std::uint8_t>((figure >> 16) + 3 * dx));
      } else if (r < 1.0) {
        colour = colourOf(20, 20, 30);
      }
      window.set(origin.x + dx, origin.y + dy, colour);
    }
  }
  // The number itself, so that no two pictures are alike.
  window.set(origin.x, origin.y, picture & 0xFFFFFF);
}

void paintNoiseTile(SimPicture& window, CellPos pos, std::uint32_t picture) {
  const Point origin = tileOrigin(pos);
  for (std::int32_t dy = 0; dy < kTileHeight; ++dy) {
    for (std::int32_t dx = 0; dx < kTileWidth; ++dx) {
      const std::uint32_t noise = mix(picture, static_cast<std::uint32_t>(dy * kTileWidth + dx));
      window.set(origin.x + dx, origin.y + dy, kPalette[noise % 8]);
    }
  }
  window.set(origin.x, origin.y, picture & 0xFFFFFF);
}

void paintPlainTile(SimPicture& window, CellPos pos, std::uint32_t colour) {
  const Point origin = tileOrigin(pos);
  for (std::int32_t dy = 0; dy < kTileHeight; ++dy) {
    for (std::int32_t dx = 0; dx < kTileWidth; ++dx) {
      window.set(origin.x + dx, origin.y + dy, colour);
    }
  }
}

WindowHandle openGameWindow(SimDesktop& desktop, Rect rect) {
  const WindowHandle game = desktop.openWindow(std::string(texts::kGameWindowTitle), rect);
  desktop.window(game).processId = kGameWindowProcess;
  return game;
}

void paintPatch(SimPicture& window, const ReferencePatch& patch) {
  for (std::int32_t j = 0; j < patch.height; ++j) {
    for (std::int32_t i = 0; i < patch.width; ++i) {
      window.set(patch.x + i, patch.y + j, patch.colourAt(i, j));
    }
  }
}

}  // namespace pairlink::testing
