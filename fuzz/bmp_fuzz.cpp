// Loads arbitrary bytes as two pictures and works on them: export, pixel reads
// and writes, rectangle copies. Any read or write outside a picture's block is
// a finding for the sanitizers; a broken round trip aborts.
//
// Input: a 16-bit length of the first picture's bytes, eight 32-bit operation
// parameters, then the first picture's bytes followed by the second's.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "board/image.h"
#include "board/little_endian.h"

namespace {

using pairlink::ByteString;
using pairlink::Image;

constexpr std::size_t kPrefixSize = 2 + 8 * 4;

void check(bool holds) {
  if (!holds) std::abort();
}

// Whatever loads exports to bytes that load again to the same bytes; whatever
// fails to load leaves the image empty.
void checkLoad(Image& image, const ByteString& bytes) {
  if (!image.loadBmp(bytes)) {
    check(image.depth() == -1 && image.exportBmp().empty());
    return;
  }
  const ByteString exported = image.exportBmp();
  check(!exported.empty());
  Image again;
  check(again.loadBmp(exported));
  check(again.exportBmp() == exported);
}

void touchPixels(Image& image, std::int32_t x, std::int32_t y, std::uint32_t colour) {
  const bool inside = x >= 0 && y >= 0 && x < image.width() && y < image.height();
  const bool written = image.setPixel(x, y, colour);
  if (image.depth() == 24 || image.depth() == 32) {
    check(written == inside);
    if (written) check(image.getPixel(x, y) == (colour & 0xFFFFFF));
  } else {
    check(!written && image.getPixel(x, y) == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kPrefixSize) return 0;
  std::int32_t parameter[8];
  for (int i = 0; i < 8; ++i) {
    parameter[i] = static_cast<std::int32_t>(pairlink::readU32(data + 2 + 4 * i));
  }
  const std::size_t rest = size - kPrefixSize;
  const std::size_t firstSize = std::min<std::size_t>(pairlink::readU16(data), rest);
  const std::uint8_t* pictures = data + kPrefixSize;
  const ByteString firstBytes(pictures, pictures + firstSize);
  const ByteString secondBytes(pictures + firstSize, pictures + rest);

  Image first;
  Image second;
  checkLoad(first, firstBytes);
  checkLoad(second, secondBytes);

  touchPixels(first, parameter[0], parameter[1], static_cast<std::uint32_t>(parameter[2]));
  touchPixels(second, parameter[1], parameter[0], static_cast<std::uint32_t>(parameter[3]));
  // Small rectangles from the low bits, so that copies that fit are common.
  const auto small = [](std::int32_t value) { return static_cast<std::int8_t>(value); };
  first.copyRect(small(parameter[4]), small(parameter[4] >> 8), small(parameter[5]),
                 small(parameter[5] >> 8), second, small(parameter[6]), small(parameter[6] >> 8));
  second.copyRect(parameter[4], parameter[5], parameter[6], parameter[7], first, parameter[0],
                  parameter[1]);
  first.copyRect(small(parameter[7]), small(parameter[7] >> 8), small(parameter[7] >> 16),
                 small(parameter[7] >> 24), first, small(parameter[6] >> 16),
                 small(parameter[6] >> 24));

  checkLoad(first, first.exportBmp());
  checkLoad(second, second.exportBmp());
  return 0;
}
