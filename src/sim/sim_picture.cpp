/*
 * Keeps a picture as the bytes of a complete 24-bit BMP, headers included, and reads, writes and
 * overlays pixels directly in them. offsetOf turns top-down coordinates into the format's
 * bottom-up rows and checks nothing, so coordinates must be inside before it is called. draw works
 * row by row through setPixels, which clips for it. bmpInto copies all the bytes for the whole
 * picture, and otherwise copies the overlapping rows into a blank BMP.
 */
#include "sim/sim_picture.h"

#include <algorithm>
#include <cstring>

#include "platform/bmp_layout.h"

namespace pairlink {

SimPicture::SimPicture(std::int32_t width, std::int32_t height, std::uint32_t colour) {
  // A refused size leaves width_ and height_ at 0, so every pixel counts as outside.
  if (!bmp::makeBlank24(bmp_, width, height)) return;
  width_ = width;
  height_ = height;
  stride_ = bmp::stride(static_cast<std::uint64_t>(width), 24);
  if (colour == 0) return;
  // One row is filled pixel by pixel, the others are copies of it.
  for (std::int32_t x = 0; x < width_; ++x) set(x, 0, colour);
  const std::uint8_t* first = &bmp_[offsetOf(0, 0)];
  for (std::int32_t y = 1; y < height_; ++y) std::memcpy(&bmp_[offsetOf(0, y)], first, stride_);
}

bool SimPicture::contains(std::int32_t x, std::int32_t y) const {
  return x >= 0 && x < width_ && y >= 0 && y < height_;
}

std::size_t SimPicture::offsetOf(std::int32_t x, std::int32_t y) const {
  // In a picture 2 wide and 3 high, a row's 6 bytes are padded to a stride of 8; (1, 0) lies in
  // stored row 2 and starts 2 * 8 + 3 = 19 bytes past the headers.
  return bmp::kHeadersSize + static_cast<std::size_t>(height_ - 1 - y) * stride_ +
         3 * static_cast<std::size_t>(x);
}

std::uint32_t SimPicture::at(std::int32_t x, std::int32_t y) const {
  if (!contains(x, y)) return 0;
  const std::uint8_t* pixel = &bmp_[offsetOf(x, y)];
  return static_cast<std::uint32_t>(pixel[2]) | static_cast<std::uint32_t>(pixel[1]) << 8 |
         static_cast<std::uint32_t>(pixel[0]) << 16;
}

void SimPicture::set(std::int32_t x, std::int32_t y, std::uint32_t colour) {
  if (!contains(x, y)) return;
  std::uint8_t* pixel = &bmp_[offsetOf(x, y)];
  pixel[0] = static_cast<std::uint8_t>(colour >> 16);
  pixel[1] = static_cast<std::uint8_t>(colour >> 8);
  pixel[2] = static_cast<std::uint8_t>(colour);
}

void SimPicture::setPixels(std::int32_t x, std::int32_t y, std::span<const std::uint8_t> bgr) {
  std::int64_t from = x;
  // Added in 64 bits so that a large x cannot overflow; an incomplete last triple is dropped.
  std::int64_t to = x + static_cast<std::int64_t>(bgr.size() / 3);
  std::size_t skipped = 0;
  if (from < 0) {
    // With x = -2 and 5 triples, `to` is 3: two triples are skipped and three land in columns 0 to
    // 2.
    skipped = static_cast<std::size_t>(-from);
    from = 0;
  }
  to = std::min<std::int64_t>(to, width_);
  // Also ends the call for an empty `bgr` or one wholly left of the picture, where the index below
  // would be past its end.
  if (y < 0 || y >= height_ || from >= to) return;
  std::memcpy(&bmp_[offsetOf(static_cast<std::int32_t>(from), y)], &bgr[3 * skipped],
              3 * static_cast<std::size_t>(to - from));
}

void SimPicture::draw(const SimPicture& source, std::int32_t x, std::int32_t y, std::int32_t width,
                      std::int32_t height) {
  if (width <= 0 || height <= 0) return;
  const std::int32_t shownWidth = std::min(width, source.width_);
  const std::vector<std::uint8_t> black(3 * static_cast<std::size_t>(width));
  for (std::int32_t row = std::max(0, -y); row < height && row < height_ - y; ++row) {
    // Tested before offsetOf is used on the source, which has no such row.
    if (row >= source.height_) {
      setPixels(x, y + row, black);
      continue;
    }
    setPixels(x, y + row,
              {&source.bmp_[source.offsetOf(0, row)], 3 * static_cast<std::size_t>(shownWidth)});
    setPixels(x + shownWidth, y + row,
              {black.data(), 3 * static_cast<std::size_t>(width - shownWidth)});
  }
}

void SimPicture::bmpInto(std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height, std::vector<std::uint8_t>& bmp) const {
  if (left == 0 && top == 0 && width == width_ && height == height_) {
    // Storage as the desktop's captures fit it (bmp::fitStorage), but bytes
    // that will be overwritten are not zeroed first: a capture of the same
    // window into the same storage writes each byte once.
    if (bmp.capacity() != bmp_.size()) bmp::fitStorage(bmp, bmp_.size());
    bmp.resize(bmp_.size());
    // A memcpy, not an assign: under AddressSanitizer a vector's copy goes
    // through its memmove, which moves a byte at a time.
    if (!bmp_.empty()) std::memcpy(bmp.data(), bmp_.data(), bmp_.size());
    return;
  }
  if (!bmp::makeBlank24(bmp, width, height)) return;
  const std::size_t stride = bmp::stride(static_cast<std::uint64_t>(width), 24);
  const std::int32_t from = std::max(left, 0);
  // With left = -2, width = 5 and a picture 10 wide, columns 0 to 2 go to columns 2 to 4 of `bmp`.
  const std::int32_t to = std::min(left + width, width_);
  if (from >= to) return;
  const std::size_t rowBytes = 3 * static_cast<std::size_t>(to - from);
  for (std::int32_t y = std::max(top, 0); y < std::min(top + height, height_); ++y) {
    // Flipped by the height of `bmp`, not of this picture.
    const std::size_t row = static_cast<std::size_t>(height - 1 - (y - top));
    std::memcpy(&bmp[bmp::kHeadersSize + row * stride + 3 * static_cast<std::size_t>(from - left)],
                &bmp_[offsetOf(from, y)], rowBytes);
  }
}

}  // namespace pairlink
