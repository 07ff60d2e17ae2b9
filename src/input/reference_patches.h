#pragma once

#include <cstdint>
#include <span>

#include "board/byte_string.h"

namespace pairlink {

// One stored reference for one rectangle of the game window's picture
// (origin at the top-left corner of the window's whole rectangle). The stored
// picture is one pixel wider and taller than the compared rectangle; its last
// column and row are stored but never compared.
struct ReferencePatch {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  // (width + 1) x (height + 1) colours as 0xRRGGBB, top row first.
  std::span<const std::uint32_t> pixels;

  std::int32_t storedWidth() const { return width + 1; }
  std::int32_t storedHeight() const { return height + 1; }
  // The 0xRRGGBB colour of stored pixel (i, j), j = 0 being the top row.
  std::uint32_t rgbAt(std::int32_t i, std::int32_t j) const {
    return pixels[static_cast<std::size_t>(j * storedWidth() + i)];
  }
  // The same pixel as a colour value: red + 256 x green + 65536 x blue.
  std::uint32_t colourAt(std::int32_t i, std::int32_t j) const {
    const std::uint32_t rgb = rgbAt(i, j);
    return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
  }
  // The stored picture as 24-bit BMP bytes: "BM", bfOffBits 54, biSizeImage
  // stride x height, both resolutions 3780, bottom row first, zero row fill.
  ByteString storedBytes() const;
};

// The ready screen, whose button waits at client point (647, 563).
extern const ReferencePatch readyPatch1;
extern const ReferencePatch readyPatch2;
// A round in progress.
extern const ReferencePatch roundPatch1;
extern const ReferencePatch roundPatch2;

}  // namespace pairlink
