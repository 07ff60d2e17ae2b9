/*
 * Draws into one byte buffer under a clip. fill and draw cut their rectangle down to the clip
 * first, then write three bytes a pixel. The constructor and setClip keep the clip within the
 * canvas, so the writing loops check no bounds themselves.
 */
#include "canvas.h"

#include <algorithm>
#include <cstring>

namespace pairlink::gamesim {

namespace {

void put(std::uint8_t* p, std::uint32_t rgb) {
  p[0] = static_cast<std::uint8_t>(rgb);
  p[1] = static_cast<std::uint8_t>(rgb >> 8);
  p[2] = static_cast<std::uint8_t>(rgb >> 16);
}

// Both rectangles' common part; empty when they have none.
PixelRect intersection(PixelRect a, PixelRect b) {
  const std::int64_t left = std::max(a.x, b.x);
  const std::int64_t top = std::max(a.y, b.y);
  // The far edges are added in 64 bits, so a rectangle reaching past the 32-bit range does not
  // wrap.
  const std::int64_t right = std::min(std::int64_t{a.x} + a.width, std::int64_t{b.x} + b.width);
  const std::int64_t bottom = std::min(std::int64_t{a.y} + a.height, std::int64_t{b.y} + b.height);
  if (left >= right || top >= bottom) return {};
  return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
          static_cast<std::int32_t>(right - left), static_cast<std::int32_t>(bottom - top)};
}

}  // namespace

// Negative sizes become 0. The stride rounds up: width 7 needs 21 bytes and gets 24.
Canvas::Canvas(std::int32_t width, std::int32_t height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      stride_((width_ * 3 + 3) / 4 * 4),
      bytes_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_)),
      clip_{0, 0, width_, height_} {}

std::uint32_t Canvas::rgbAt(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const std::uint8_t* p = &bytes_[static_cast<std::size_t>(y * stride_ + x * 3)];
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16;
}

PixelRect Canvas::visible(PixelRect rect) const { return intersection(rect, clip_); }

// Replaces the former clip instead of narrowing it, so a clip can grow again.
void Canvas::setClip(PixelRect clip) { clip_ = intersection(clip, {0, 0, width_, height_}); }

void Canvas::fill(PixelRect rect, std::uint32_t rgb) {
  const PixelRect r = visible(rect);
  // An empty rectangle must stop here: pixel() would index the buffer even when it holds no bytes.
  if (r.width == 0) return;
  // The first row pixel by pixel, the others as copies of it.
  std::uint8_t* first = pixel(r.x, r.y);
  for (std::int32_t i = 0; i < r.width; ++i) put(first + 3 * i, rgb);
  for (std::int32_t y = r.y + 1; y < r.y + r.height; ++y) {
    std::memcpy(pixel(r.x, y), first, 3 * static_cast<std::size_t>(r.width));
  }
}

void Canvas::draw(PixelRect rect, std::span<const std::uint32_t> rgb) {
  const PixelRect r = visible(rect);
  for (std::int32_t y = r.y; y < r.y + r.height; ++y) {
    // Counted from the unclipped rect: with rect.x = -2 a row starts at its third colour.
    const std::uint32_t* from =
        &rgb[static_cast<std::size_t>(y - rect.y) * static_cast<std::size_t>(rect.width) +
             static_cast<std::size_t>(r.x - rect.x)];
    std::uint8_t* to = pixel(r.x, y);
    for (std::int32_t i = 0; i < r.width; ++i) put(to + 3 * i, from[i]);
  }
}

}  // namespace pairlink::gamesim
