/*
 * Stores pixels in one zero-filled byte buffer, so a new canvas is black. fill goes through
 * setRgb, whose bounds check does the clipping for both.
 */
#include "canvas.h"

#include <algorithm>

namespace pairlink::gamesim {

// Negative sizes become 0. The stride is computed from width_, which is declared and so
// initialised first: width 5 needs 15 bytes, rounded up to 16.
Canvas::Canvas(std::int32_t width, std::int32_t height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      stride_((width_ * 3 + 3) / 4 * 4),
      bytes_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_)) {}

// The low byte is blue, making the value 0xRRGGBB. Outside the picture the result is 0, the same
// as a black pixel.
std::uint32_t Canvas::rgbAt(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const std::uint8_t* p = &bytes_[static_cast<std::size_t>(y * stride_ + x * 3)];
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16;
}

void Canvas::setRgb(std::int32_t x, std::int32_t y, std::uint32_t rgb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &bytes_[static_cast<std::size_t>(y * stride_ + x * 3)];
  p[0] = static_cast<std::uint8_t>(rgb);
  p[1] = static_cast<std::uint8_t>(rgb >> 8);
  p[2] = static_cast<std::uint8_t>(rgb >> 16);
}

void Canvas::fill(PixelRect rect, std::uint32_t rgb) {
  for (std::int32_t y = rect.y; y < rect.y + rect.height; ++y) {
    for (std::int32_t x = rect.x; x < rect.x + rect.width; ++x) setRgb(x, y, rgb);
  }
}

}  // namespace pairlink::gamesim
