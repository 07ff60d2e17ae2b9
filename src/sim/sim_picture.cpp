#include "sim/sim_picture.h"

#include <algorithm>

#include "platform/bmp_layout.h"

namespace pairlink {

SimPicture::SimPicture(std::int32_t width, std::int32_t height, std::uint32_t colour)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      colours_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), colour) {}

bool SimPicture::contains(std::int32_t x, std::int32_t y) const {
  return x >= 0 && x < width_ && y >= 0 && y < height_;
}

std::uint32_t SimPicture::at(std::int32_t x, std::int32_t y) const {
  if (!contains(x, y)) return 0;
  return colours_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                  static_cast<std::size_t>(x)];
}

void SimPicture::set(std::int32_t x, std::int32_t y, std::uint32_t colour) {
  if (!contains(x, y)) return;
  bmp_.bytes.clear();
  colours_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x)] = colour;
}

std::vector<std::uint8_t> SimPicture::bmpBytes(std::int32_t width, std::int32_t height) const {
  if (!bmp_.bytes.empty() && bmp_.width == width && bmp_.height == height) return bmp_.bytes;
  std::vector<std::uint8_t> bytes;
  areaBmpInto(0, 0, width, height, bytes);
  bmp_ = {width, height, bytes};
  return bytes;
}

void SimPicture::areaBmpInto(std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height, std::vector<std::uint8_t>& bytes) const {
  if (!bmp::makeBlank24(bytes, width, height)) return;
  const std::size_t rowBytes = bmp::stride(static_cast<std::uint64_t>(width), 24);
  for (std::int32_t y = 0; y < height; ++y) {
    std::uint8_t* row =
        &bytes[bmp::kHeadersSize + static_cast<std::size_t>(height - 1 - y) * rowBytes];
    for (std::int32_t x = 0; x < width; ++x) {
      const std::uint32_t colour = at(left + x, top + y);
      row[3 * x] = static_cast<std::uint8_t>(colour >> 16);
      row[3 * x + 1] = static_cast<std::uint8_t>(colour >> 8);
      row[3 * x + 2] = static_cast<std::uint8_t>(colour);
    }
  }
}

}  // namespace pairlink
