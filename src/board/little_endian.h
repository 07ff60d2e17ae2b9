/*
 * Turns 16- and 32-bit unsigned values into bytes and back, lowest byte first, by shifting, so the
 * processor's own byte order does not matter. The append functions grow a byte string; the others
 * work at a bare pointer and check no length, so the caller must have 2 or 4 bytes there.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "board/byte_string.h"

namespace pairlink {

// Little-endian fields of the BMP byte form.

inline void appendU16(ByteString& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void appendU32(ByteString& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline void writeU16(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void writeU32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline std::uint16_t readU16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

inline std::uint32_t readU32(const std::uint8_t* at) {
  // Each byte is widened before its shift: as an int, 0x80 << 24 would not fit.
  return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
         (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

}  // namespace pairlink
