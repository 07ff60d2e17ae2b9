#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pairlink {

// The pixels of a simulated window or screen as colour values (red + 256 *
// green + 65536 * blue), top row first. Pixels outside read as black and
// cannot be written. They are held in the 24-bit BMP byte form that a capture
// of the whole picture gives, so that a capture copies them as they are.
class SimPicture {
 public:
  SimPicture() = default;
  SimPicture(std::int32_t width, std::int32_t height, std::uint32_t colour = 0);

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  std::uint32_t at(std::int32_t x, std::int32_t y) const;
  void set(std::int32_t x, std::int32_t y, std::uint32_t colour);
  // Sets the pixels of row y from column x rightwards to the blue, green, red
  // triples in `bgr`, as far as the row goes.
  void setPixels(std::int32_t x, std::int32_t y, std::span<const std::uint8_t> bgr);
  // Draws the top-left width x height of `source`, black beyond its edges,
  // over this picture with its top-left corner at (x, y).
  void draw(const SimPicture& source, std::int32_t x, std::int32_t y, std::int32_t width,
            std::int32_t height);

  // Makes `bmp` the width x height of this picture whose top-left corner is
  // at (left, top) as a 24-bit BMP, what lies beyond the picture black; empty
  // when the size is not positive. The storage of `bmp` is reused when it is
  // no larger than the picture needs, as a desktop's capture reuses it
  // (bmp::fitStorage).
  void bmpInto(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
               std::vector<std::uint8_t>& bmp) const;

 private:
  bool contains(std::int32_t x, std::int32_t y) const;
  // Where pixel (x, y), inside, starts in the byte form.
  std::size_t offsetOf(std::int32_t x, std::int32_t y) const;

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::size_t stride_ = 0;
  std::vector<std::uint8_t> bmp_;
};

}  // namespace pairlink
