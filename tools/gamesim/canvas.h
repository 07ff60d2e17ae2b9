#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "screen_layout.h"

namespace pairlink::gamesim {

// A picture of the whole window kept in the layout of a top-down 24-bit DIB:
// rows from the top, each pixel blue, green, red, each row filled up to a
// multiple of 4 bytes. Drawing outside it, or outside the clip, is clipped.
class Canvas {
 public:
  Canvas(std::int32_t width, std::int32_t height);

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  std::int32_t stride() const { return stride_; }
  const std::uint8_t* bytes() const { return bytes_.data(); }

  std::uint32_t rgbAt(std::int32_t x, std::int32_t y) const;
  void fill(PixelRect rect, std::uint32_t rgb);
  // Draws rect.width x rect.height colours, 0xRRGGBB, top row first.
  void draw(PixelRect rect, std::span<const std::uint32_t> rgb);

  // From now on drawing changes only what lies in `clip` as well as on the
  // canvas; at first the clip is the whole canvas.
  void setClip(PixelRect clip);
  // The part of the canvas that drawing changes now.
  PixelRect clip() const { return clip_; }
  // Whether drawing in `rect` would change any pixel.
  bool shows(PixelRect rect) const { return visible(rect).width != 0; }

 private:
  // The part of `rect` that lies in the clip; empty when none does.
  PixelRect visible(PixelRect rect) const;
  std::uint8_t* pixel(std::int32_t x, std::int32_t y) {
    return &bytes_[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_) +
                   3 * static_cast<std::size_t>(x)];
  }

  std::int32_t width_;
  std::int32_t height_;
  std::int32_t stride_;
  std::vector<std::uint8_t> bytes_;
  PixelRect clip_;
};

}  // namespace pairlink::gamesim
