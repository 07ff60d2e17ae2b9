#include "app/text_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace pairlink {
namespace {

TEST(TextFit, ATextFitsWhenItLiesInTheRoomAndIsClearAboveItsLastBaseline) {
  const TextRoom room{100, 30, 24};
  const struct {
    TextBlock text;
    bool fits;
  } cases[] = {
      {{100, 30, 24}, true},   // to the pixel
      {{101, 12, 10}, false},  // a line too wide
      {{60, 31, 20}, false},   // its lines taller than the room
      {{60, 28, 25}, false},   // the last line's glyphs under what paints over it
      {{60, 26, 24}, true},    // only its descent there
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fitsIn(c.text, room), c.fits)
        << c.text.width << " x " << c.text.height << ", baseline " << c.text.lastBaseline;
  }
}

// A text whose lines take `lineHeight` pixels per pixel of size, with one line
// less from 10 pixels down.
std::vector<TextBlock> twoTextsAt(std::int32_t size) {
  const std::int32_t lines = size >= 11 ? 2 : 1;
  const std::int32_t lineHeight = size + size / 4;
  const TextBlock wide{20 * size, lines * lineHeight, lines * lineHeight - size / 4};
  const TextBlock short_{4 * size, lineHeight, size};
  return {short_, wide};
}

TEST(TextFit, TheSizeIsTheLargestFromTheSystemsDownAtWhichEveryTextFits) {
  const struct {
    const char* what;
    std::int32_t systemSize;
    TextRoom room;
    std::int32_t size;
  } cases[] = {
      {"fits at the system's size", 12, {256, 32, 32}, 12},
      {"clear once the lines are lower", 12, {256, 32, 26}, 11},
      {"fits once the text takes a line less", 12, {256, 32, 20}, 10},
      {"the wide text fits nowhere: the smallest", 12, {150, 32, 32}, kSmallestTextSize},
      {"a system size at the smallest is kept", 9, {10, 10, 10}, 9},
      {"a smaller one too", 8, {10, 10, 10}, 8},
  };
  for (const auto& c : cases) {
    std::vector<std::int32_t> measured;
    const std::int32_t size = fittingTextSize(c.systemSize, c.room, [&](std::int32_t size) {
      measured.push_back(size);
      return twoTextsAt(size);
    });
    EXPECT_EQ(size, c.size) << c.what;
    for (const std::int32_t tried : measured) {
      EXPECT_TRUE(tried <= c.systemSize && tried > kSmallestTextSize) << c.what << ": " << tried;
    }
  }
}

}  // namespace
}  // namespace pairlink
