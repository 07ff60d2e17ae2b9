#pragma once

#include <cstdint>
#include <limits>
#include <vector>

// The layout of the BMP byte form, shared by the pictures of the portable core
// and the captures that the desktops produce.
namespace pairlink::bmp {

inline constexpr std::uint64_t kFileHeaderSize = 14;
inline constexpr std::uint64_t kInfoHeaderSize = 40;
inline constexpr std::uint64_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
// bfSize is 32 bits wide: no byte form is longer.
inline constexpr std::uint64_t kMaxFileSize = std::numeric_limits<std::uint32_t>::max();

// Bytes per pixel row, rounded up to whole 4-byte words. In 64 bits, so that no
// 32-bit width overflows it.
constexpr std::uint64_t stride(std::uint64_t width, std::uint64_t bitCount) {
  return (width * bitCount + 31) / 32 * 4;
}

// Empties `storage` and gives it room for `size` bytes: the pages it holds are
// reused when they are no more than that, else given back, so that a picture
// never keeps the room a larger one before it needed.
inline void fitStorage(std::vector<std::uint8_t>& storage, std::uint64_t size) {
  if (storage.capacity() > size) std::vector<std::uint8_t>().swap(storage);
  storage.clear();
  storage.reserve(size);
}

// Makes `out` the byte form of a 24-bit picture, rows bottom first, every pixel
// byte zero, for the caller to fill in from offset 54, in storage fitted to it
// (fitStorage). False, with `out` empty, when the size is not positive or the
// form would not fit in 32 bits.
inline bool makeBlank24(std::vector<std::uint8_t>& out, std::int32_t width, std::int32_t height) {
  out.clear();
  if (width <= 0 || height <= 0) return false;
  const std::uint64_t rowBytes = stride(static_cast<std::uint64_t>(width), 24);
  if (static_cast<std::uint64_t>(height) > (kMaxFileSize - kHeadersSize) / rowBytes) return false;
  const std::uint64_t imageSize = rowBytes * static_cast<std::uint64_t>(height);
  fitStorage(out, kHeadersSize + imageSize);
  out.resize(kHeadersSize + imageSize, 0);
  const auto put = [&out](std::size_t at, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put(2, out.size(), 4);
  put(10, kHeadersSize, 4);
  put(14, kInfoHeaderSize, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, imageSize, 4);
  return true;
}

// The same in fresh storage; empty when makeBlank24 fails.
inline std::vector<std::uint8_t> blank24(std::int32_t width, std::int32_t height) {
  std::vector<std::uint8_t> out;
  makeBlank24(out, width, height);
  return out;
}

}  // namespace pairlink::bmp
