#pragma once

#include <cstdint>
#include <vector>

namespace pairlink {

// The pixels of a simulated window or screen as colour values (red + 256 *
// green + 65536 * blue), top row first. Pixels outside read as black and
// cannot be written.
class SimPicture {
 public:
  SimPicture() = default;
  SimPicture(std::int32_t width, std::int32_t height, std::uint32_t colour = 0);

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  std::uint32_t at(std::int32_t x, std::int32_t y) const;
  void set(std::int32_t x, std::int32_t y, std::uint32_t colour);

  // The top-left width x height of this picture as a 24-bit BMP, what lies
  // beyond it black.
  std::vector<std::uint8_t> bmpBytes(std::int32_t width, std::int32_t height) const;
  // The width x height part at (left, top) in the same form, into `bytes`;
  // empty for an empty size.
  void areaBmpInto(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                   std::vector<std::uint8_t>& bytes) const;

 private:
  bool contains(std::int32_t x, std::int32_t y) const;

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<std::uint32_t> colours_;
  // The last BMP form made, until a pixel changes: the probes capture a
  // window many times a second of virtual time, and it seldom changes.
  struct BmpForm {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> bytes;
  };
  mutable BmpForm bmp_;
};

}  // namespace pairlink
