#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pairlink {

// A text as a control lays it out in one font, in pixels.
struct TextBlock {
  // Its widest line.
  std::int32_t width = 0;
  // All its lines, each a full line of the font.
  std::int32_t height = 0;
  // From its top to the baseline of its last line.
  std::int32_t lastBaseline = 0;
};

// The place where a control draws its text.
struct TextRoom {
  std::int32_t width = 0;
  std::int32_t height = 0;
  // From the top, the rows that no other control paints over. One may reach
  // into the last line's descent, the rows below its baseline: the panel's
  // layout has the slider's top edge there, two rows into the note's 12-pixel
  // cells, in the face it was made for.
  std::int32_t clearHeight = 0;
};

// Whether the text shows whole: it lies within the room, and everything above
// its last baseline is clear.
bool fitsIn(const TextBlock& text, const TextRoom& room);

// Below this a Chinese glyph is hard to read.
inline constexpr std::int32_t kSmallestTextSize = 9;

// The size, in pixels, to draw a control's texts at: the system's when every
// text fits there, else the largest smaller one down to kSmallestTextSize at
// which they all fit, and that smallest when none does. A system size at or
// below the smallest is kept as it is. `measure` lays out every text the
// control can show at one size.
std::int32_t fittingTextSize(std::int32_t systemSize, const TextRoom& room,
                             const std::function<std::vector<TextBlock>(std::int32_t)>& measure);

}  // namespace pairlink
