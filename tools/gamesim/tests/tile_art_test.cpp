/*
 * Checks that no two kinds share a picture and that the pictures are detailed enough for the tool
 * to tell them from an empty cell. For the second, compressedSize rebuilds the tile as a BMP,
 * packs it with zlib and reports the size the tool would measure.
 */
#include "tile_art.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <set>

#include "board/little_endian.h"
#include "board_dealing.h"

namespace pairlink::gamesim {
namespace {

// The tool measures a tile by the zlib stream of its 24-bit BMP form plus an
// 8-byte header, and takes anything under 80 bytes for an empty cell.
std::size_t compressedSize(const std::vector<std::uint32_t>& rgb) {
  ByteString bmp{'B', 'M'};
  // A row of 26 pixels takes 78 bytes and is padded to 80, a multiple of four; with 30 rows the
  // image takes 2400 bytes and the file 2454.
  const std::uint32_t imageSize = 80 * kTileHeight;
  appendU32(bmp, 54 + imageSize);
  appendU32(bmp, 0);
  appendU32(bmp, 54);
  appendU32(bmp, 40);
  appendU32(bmp, kTileWidth);
  appendU32(bmp, kTileHeight);
  appendU16(bmp, 1);
  appendU16(bmp, 24);
  for (std::uint32_t field : {0u, imageSize, 0u, 0u, 0u, 0u}) appendU32(bmp, field);
  for (std::int32_t y = kTileHeight - 1; y >= 0; --y) {
    for (std::int32_t x = 0; x < kTileWidth; ++x) {
      const std::uint32_t c = rgb[static_cast<std::size_t>(y * kTileWidth + x)];
      bmp.insert(bmp.end(), {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
                             static_cast<std::uint8_t>(c >> 16)});
    }
    bmp.insert(bmp.end(), {0, 0});
  }
  // Goes in as the room in the buffer and comes out as the number of bytes written.
  uLongf length = compressBound(static_cast<uLong>(bmp.size()));
  std::vector<Bytef> out(length);
  EXPECT_EQ(compress2(out.data(), &length, bmp.data(), static_cast<uLong>(bmp.size()),
                      Z_DEFAULT_COMPRESSION),
            Z_OK);
  return 8 + length;
}

TEST(TileArt, EveryKindHasItsOwnDetailedPicture) {
  std::set<std::vector<std::uint32_t>> seen;
  std::size_t smallest = SIZE_MAX;
  for (TileType kind = 1; kind <= kMaxKind; ++kind) {
    const TileArt art = tileArt(kind);
    const std::vector<std::uint32_t> pixels(art.pixels.begin(), art.pixels.end());
    EXPECT_TRUE(seen.insert(pixels).second) << "kind " << kind << " repeats a picture";
    if (kind <= 100) smallest = std::min(smallest, compressedSize(pixels));
  }
  EXPECT_GT(smallest, 250u);
  EXPECT_EQ(tileArt(17), tileArt(17));
}

}  // namespace
}  // namespace pairlink::gamesim
