#pragma once

#include <cstdint>

#include "board/byte_string.h"

namespace pairlink {

// red + 256 * green + 65536 * blue; the top byte is 0.
using Colour = std::uint32_t;

constexpr Colour colourOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<Colour>(red) | static_cast<Colour>(green) << 8 |
         static_cast<Colour>(blue) << 16;
}

// A raster picture held as one block in its BMP byte form: the 14-byte file
// header, the 40-byte info header, the colour table and the pixel rows, bottom
// row first, each row padded to whole 4-byte words. That form is exact to the
// byte, because pictures are compared by their exports. Every operation fails
// quietly; a failing create or load leaves the image empty, and no operation
// reads or writes outside the block. The block's storage is sized for the
// picture held: a picture never keeps the room a larger one before it took.
class Image {
 public:
  bool empty() const { return block_.empty(); }
  // The bits per pixel; -1 when empty.
  std::int16_t depth() const;
  // 0 when empty.
  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }

  // A blank picture: all pixel bytes and row padding zero.
  bool create(std::int32_t width, std::int32_t height, std::int32_t depth);
  // The loaded info header is kept field for field; a 12-byte core header is
  // widened to 40 bytes.
  bool loadBmp(const ByteString& bytes);
  // The same, taking the bytes' storage for the block where they are laid out
  // as the block is (a 40-byte info header, the pixels right after the colour
  // table), as a capture gives them; otherwise they are copied.
  bool loadBmp(ByteString&& bytes);
  // Hands the block's storage over for the next picture to be written into,
  // leaving the image empty.
  ByteString takeStorage();
  // The bytes the block holds room for.
  std::size_t storageSize() const { return block_.capacity(); }
  // The BMP file bytes, with bfSize and bfOffBits computed afresh; empty when
  // the image is.
  ByteString exportBmp() const;

  // Pixel access works at 24 and 32 bits per pixel. Outside the picture
  // getPixel gives 0 and setPixel writes nothing.
  Colour getPixel(std::int32_t x, std::int32_t y) const;
  // Whether getPixel gives every pixel the same colour; true when empty.
  bool isOneColour() const;
  bool setPixel(std::int32_t x, std::int32_t y, Colour colour);
  // Copies the width x height rectangle at (x, y) of this picture to (dx, dy)
  // of `destination`. The rectangle must lie wholly inside both pictures, or
  // nothing is copied.
  bool copyRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                Image& destination, std::int32_t dx, std::int32_t dy) const;

 private:
  // Caches the geometry of the info header held in the block and writes the
  // file header's sizes for it.
  void adoptHeader();
  void clear();
  bool hasPixelAccess() const;
  std::size_t pixelOffset(std::int32_t x, std::int32_t y) const;

  ByteString block_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::uint16_t bitCount_ = 0;
  std::uint64_t colourCount_ = 0;
  std::uint64_t stride_ = 0;
};

}  // namespace pairlink
