#pragma once

#include <cstdint>
#include <vector>

#include "screen_layout.h"

namespace pairlink::gamesim {

// A picture of the whole window kept in the layout of a top-down 24-bit DIB:
// rows from the top, each pixel blue, green, red, each row filled up to a
// multiple of 4 bytes. Drawing outside it is clipped.
class Canvas {
 public:
  Canvas(std::int32_t width, std::int32_t height);

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  std::int32_t stride() const { return stride_; }
  const std::uint8_t* bytes() const { return bytes_.data(); }

  std::uint32_t rgbAt(std::int32_t x, std::int32_t y) const;
  void setRgb(std::int32_t x, std::int32_t y, std::uint32_t rgb);
  void fill(PixelRect rect, std::uint32_t rgb);

 private:
  std::int32_t width_;
  std::int32_t height_;
  std::int32_t stride_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace pairlink::gamesim
