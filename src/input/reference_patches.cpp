/*
 * Holds the reference pixels that identify two game screens, two patches to each, and turns a
 * patch into a complete BMP file in memory. patchMatches loads those bytes, copies the compared
 * rectangle of the window picture over them and exports the result. One differing byte is a
 * mismatch, so the headers and row fill written here must equal what that export writes.
 */
#include "input/reference_patches.h"

#include "board/little_endian.h"
#include "platform/bmp_layout.h"

namespace pairlink {

namespace {

// Colours are written 0xRRGGBB, as the game's screen shows them; rows run top
// to bottom. The last column and the last row are never compared.

constexpr std::uint32_t kReady1[] = {
    0xF8FCF8, 0xF8FCF8, 0xF8FCF8, 0xF8FCF8,  //
    0xC88888, 0xC88880, 0xC88888, 0xF8FCF8,  //
    0x982020, 0x982020, 0x981C20, 0xF8FCF8,  //
};

constexpr std::uint32_t kReady2[] = {
    0x70B8D0, 0x1068A8, 0x1068A8, 0x1068A8,  //
    0xB0F0F0, 0xB0F0F0, 0x58A8C8, 0x1068A8,  //
    0x70B8D0, 0x1068A8, 0x1068A8, 0x58A8C8,  //
};

constexpr std::uint32_t kRound1[] = {
    0xC8A400, 0xF8D000, 0xC8A400, 0xC8A400, 0xB89800,  //
    0xC8A400, 0xF8D000, 0xC8A400, 0xB89800, 0x806C00,  //
    0xC8A400, 0xF8D000, 0x987C00, 0xD8B400, 0xF8D000,  //
    0xC8A400, 0xF8D000, 0x987C00, 0xC8A400, 0x806C00,  //
    0xC8A400, 0xF8D000, 0x987C00, 0xD8B400, 0xF8D000,  //
};

constexpr std::uint32_t kRound2[] = {
    0xF8FCF8, 0x707878, 0x800000, 0xF80000, 0x880000, 0x786060,  //
    0xB0E4E0, 0x701C18, 0xF80000, 0xA82828, 0xF80400, 0x881010,  //
    0xE0FCF8, 0x705050, 0x980000, 0xD81818, 0xA00400, 0x884848,  //
    0xF8FCF8, 0x80B4B0, 0x501C18, 0xF80000, 0x701010, 0x589090,  //
};

}  // namespace

// Width and height are those of the compared rectangle, so 3 by 2 needs 4 x 3 = 12 colours. Array
// and size must change together, since rgbAt derives its index from the width.
const ReferencePatch readyPatch1{647, 563, 3, 2, kReady1};
const ReferencePatch readyPatch2{327, 67, 3, 2, kReady2};
const ReferencePatch roundPatch1{451, 577, 4, 4, kRound1};
const ReferencePatch roundPatch2{627, 199, 5, 3, kRound2};

ByteString ReferencePatch::storedBytes() const {
  const std::int32_t w = storedWidth();
  const std::int32_t h = storedHeight();
  const auto stride = static_cast<std::uint32_t>(bmp::stride(static_cast<std::uint64_t>(w), 24));
  const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(h);
  ByteString out;
  out.reserve(54 + imageSize);
  out.push_back('B');
  out.push_back('M');
  appendU32(out, 54 + imageSize);
  appendU16(out, 0);
  appendU16(out, 0);
  appendU32(out, 54);
  appendU32(out, 40);
  appendU32(out, static_cast<std::uint32_t>(w));
  // A positive height declares the rows bottom first, hence the loop below starting at h - 1.
  appendU32(out, static_cast<std::uint32_t>(h));
  appendU16(out, 1);
  appendU16(out, 24);
  appendU32(out, 0);
  appendU32(out, imageSize);
  appendU32(out, 3780);
  appendU32(out, 3780);
  appendU32(out, 0);
  appendU32(out, 0);
  for (std::int32_t j = h - 1; j >= 0; --j) {
    const std::size_t rowStart = out.size();
    for (std::int32_t i = 0; i < w; ++i) {
      const std::uint32_t rgb = rgbAt(i, j);
      out.push_back(static_cast<std::uint8_t>(rgb));        // blue
      out.push_back(static_cast<std::uint8_t>(rgb >> 8));   // green
      out.push_back(static_cast<std::uint8_t>(rgb >> 16));  // red
    }
    // Fills the row up to its stride: the 6 pixels of roundPatch2 take 18 bytes, and 2 zeros make
    // 20.
    out.resize(rowStart + stride, 0);
  }
  return out;
}

}  // namespace pairlink
