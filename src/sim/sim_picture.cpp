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
  colours_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x)] = colour;
}

std::vector<std::uint8_t> SimPicture::bmpBytes(std::int32_t width, std::int32_t height) const {
  std::vector<std::uint8_t> bytes = bmp::blank24(width, height);
  if (bytes.empty()) return bytes;
  const std::size_t rowBytes = bmp::stride(static_cast<std::uint64_t>(width), 24);
  // Row by row, without a bounds check per pixel: the probes capture the game
  // window many times a second of virtual time. What lies beyond the picture
  // stays black.
  const std::size_t columns = static_cast<std::size_t>(std::min(width, width_));
  for (std::int32_t y = 0; y < std::min(height, height_); ++y) {
    std::uint8_t* out =
        &bytes[bmp::kHeadersSize + static_cast<std::size_t>(height - 1 - y) * rowBytes];
    const std::uint32_t* in =
        &colours_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)];
    for (std::size_t x = 0; x < columns; ++x) {
      out[3 * x] = static_cast<std::uint8_t>(in[x] >> 16);
      out[3 * x + 1] = static_cast<std::uint8_t>(in[x] >> 8);
      out[3 * x + 2] = static_cast<std::uint8_t>(in[x]);
    }
  }
  return bytes;
}

}  // namespace pairlink
