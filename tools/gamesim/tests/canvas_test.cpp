#include "canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace pairlink::gamesim {
namespace {

constexpr std::int32_t kWidth = 7;
constexpr std::int32_t kHeight = 5;
constexpr std::uint32_t kUnder = 0x102030;

// A fill or a picture that lies partly or wholly off the canvas changes the
// pixels it covers on the canvas and nothing else; each pixel of a picture
// lands where its place in the picture says.
TEST(Canvas, DrawingIsClippedAtEveryEdge) {
  const PixelRect cases[] = {
      {2, 1, 3, 2},   {-2, 1, 4, 2}, {5, 1, 4, 3}, {1, -3, 2, 4}, {3, 4, 2, 3},
      {-1, -1, 9, 7}, {-5, 0, 5, 2}, {7, 0, 2, 2}, {0, 5, 3, 1},  {2, 2, 0, 3},
  };
  for (const PixelRect& at : cases) {
    std::vector<std::uint32_t> picture;
    for (std::int32_t i = 0; i < at.width * at.height; ++i) picture.push_back(0x010000u * i + 7);
    Canvas filled(kWidth, kHeight);
    Canvas drawn(kWidth, kHeight);
    filled.fill({0, 0, kWidth, kHeight}, kUnder);
    drawn.fill({0, 0, kWidth, kHeight}, kUnder);
    filled.fill(at, 0xABCDEF);
    drawn.draw(at, picture);
    for (std::int32_t y = 0; y < kHeight; ++y) {
      for (std::int32_t x = 0; x < kWidth; ++x) {
        const bool covered = at.contains({x, y});
        const std::uint32_t fromPicture =
            covered ? picture[static_cast<std::size_t>((y - at.y) * at.width + x - at.x)] : kUnder;
        EXPECT_EQ(filled.rgbAt(x, y), covered ? 0xABCDEFu : kUnder)
            << at.x << "," << at.y << " " << at.width << "x" << at.height << " at " << x << ","
            << y;
        EXPECT_EQ(drawn.rgbAt(x, y), fromPicture) << at.x << "," << at.y << " " << at.width << "x"
                                                  << at.height << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace pairlink::gamesim
